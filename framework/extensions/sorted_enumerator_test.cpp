/*
 * Checks that a taken order moves to the next free one and that SetNull empties the list.
 */
#include "framework/extensions/sorted_enumerator.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

engine::Routine Nothing() { co_return; }

TEST(SortedEnumeratorTest, ATakenOrderMovesUp) {
  SortedEnumerator s;
  EXPECT_TRUE(s.IsNull());
  s.AddListener(Nothing, 5);
  s.AddListener(Nothing, 5);
  // The second 5 already took 6, so this one goes on to 7.
  s.AddListener(Nothing, 6);
  EXPECT_FALSE(s.IsNull());
  EXPECT_EQ(s.Orders(), (std::vector<int>{5, 6, 7}));
  EXPECT_EQ(s.GetInvocationList().size(), 3u);
  s.SetNull();
  EXPECT_TRUE(s.IsNull());
  EXPECT_TRUE(s.GetInvocationList().empty());
}

}  // namespace
}  // namespace framework
