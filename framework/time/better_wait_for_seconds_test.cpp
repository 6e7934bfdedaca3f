/*
 * Checks the pooled waits from the outside, by running small routines on a test engine and reading
 * how many free objects each stack holds. The counts cover free objects only, so a wait in use
 * shows up as a missing one. Each test builds its own engine, because the exact numbers hold only
 * from freshly reset pools.
 */
#include "framework/time/better_wait_for_seconds.h"

#include <gtest/gtest.h>

#include "engine/core/test_support.h"

namespace framework {
namespace {

struct Host : engine::Component {};

engine::Routine WaitScaled(float s, bool& done) {
  co_await engine::WaitFor(BetterWaitForSeconds::Wait(s));
  done = true;
}

engine::Routine WaitReal(float s, bool& done) {
  co_await engine::WaitFor(BetterWaitForSeconds::WaitRealtime(s));
  done = true;
}

TEST(BetterWaitForSecondsTest, EachStackStartsWithFive) {
  engine::test::TestEngine e;
  EXPECT_EQ(BetterWaitForSeconds::PooledCount(), 5u);
  EXPECT_EQ(BetterWaitForSeconds::PooledRealtimeCount(), 5u);
}

TEST(BetterWaitForSecondsTest, SixWaitsAtOnceGrowTheStackToSix) {
  engine::test::TestEngine e;
  auto* host = e->CreateObject("host").AddComponent<Host>();
  bool done[6] = {};
  for (bool& d : done) host->StartRoutine(WaitScaled(0.1f, d));
  // Each routine runs up to its co_await as soon as it is started, so all six waits are already
  // taken: five from the stack and one newly made.
  EXPECT_EQ(BetterWaitForSeconds::PooledCount(), 0u);
  e->RunFrames(10);
  for (bool d : done) EXPECT_TRUE(d);
  EXPECT_EQ(BetterWaitForSeconds::PooledCount(), 6u);
  // The next engine starts from the start-up stacks again.
  e.Restart();
  EXPECT_EQ(BetterWaitForSeconds::PooledCount(), 5u);
}

TEST(BetterWaitForSecondsTest, ScaledWaitStandsStillAtTimeScaleZeroRealWaitDoesNot) {
  engine::test::TestEngine e;
  auto* host = e->CreateObject("host").AddComponent<Host>();
  bool scaled = false, real = false;
  e->SetGameTimeScale(0);
  host->StartRoutine(WaitScaled(0.25f, scaled));
  host->StartRoutine(WaitReal(0.25f, real));
  // Thirty frames of 1/60 s give 0.5 s of real time, twice the wait, while game time gains
  // nothing.
  e->RunFrames(30);
  EXPECT_FALSE(scaled);
  EXPECT_TRUE(real);
  EXPECT_EQ(BetterWaitForSeconds::PooledRealtimeCount(), 5u);
}

TEST(BetterWaitForSecondsTest, AKilledWaitIsNotReturned) {
  engine::test::TestEngine e;
  auto* host = e->CreateObject("host").AddComponent<Host>();
  bool done = false;
  host->StartRoutine(WaitScaled(1.f, done));
  e->Step();
  host->StopAllRoutines();
  // Ninety frames are 1.5 s, so the 1 s wait would have ended by now had its routine lived; five
  // less the lost one leaves four.
  e->RunFrames(90);
  EXPECT_FALSE(done);
  EXPECT_EQ(BetterWaitForSeconds::PooledCount(), 4u);
}

}  // namespace
}  // namespace framework
