#include "framework/time/time_utilities.h"

#include <gtest/gtest.h>

#include "engine/core/test_support.h"
#include "framework/core/clock.h"

namespace framework {
namespace {

TEST(TimeUtilitiesTest, TimestampComesFromTheReplaceableClock) {
  engine::test::TestEngine e;
  // The system clock: some time after 2020-01-01.
  EXPECT_GT(TimeUtilities::Timestamp(), 1577836800000.0);
  Clock::Set([] { return 1700000000123.5; });
  EXPECT_DOUBLE_EQ(TimeUtilities::Timestamp(), 1700000000123.5);
  // A fresh engine is back on the system clock.
  e.Restart();
  EXPECT_NE(TimeUtilities::Timestamp(), 1700000000123.5);
}

}  // namespace
}  // namespace framework
