/*
 * Runs a routine that waits on a WaitUntilWithTimeout and notes the frame in which it resumes, to
 * check the ending by predicate, the ending by timeout, and a stopped game clock. An endedAt of -1
 * means the routine is still waiting.
 */
#include "framework/time/wait_until_with_timeout.h"

#include <gtest/gtest.h>

#include "engine/core/test_support.h"

namespace framework {
namespace {

struct Host : engine::Component {};

engine::Routine Wait(WaitUntilWithTimeout& w, std::int64_t& endedAt, engine::Engine& e) {
  co_await engine::WaitFor(w);
  endedAt = e.time().frameCount;
}

TEST(WaitUntilWithTimeoutTest, EndsWhenThePredicateHolds) {
  engine::test::TestEngine e;
  auto* host = e->CreateObject("host").AddComponent<Host>();
  bool ready = false;
  WaitUntilWithTimeout w([&] { return ready; }, 10.f);
  std::int64_t endedAt = -1;
  host->StartRoutine(Wait(w, endedAt, *e));
  e->RunFrames(5);
  EXPECT_EQ(endedAt, -1);
  ready = true;
  e->Step();
  // The predicate is asked during the step and the routine resumes in that same frame, not one
  // later.
  EXPECT_EQ(endedAt, e->time().frameCount);
}

TEST(WaitUntilWithTimeoutTest, TimesOutOnTheFirstFramePastTheTimeoutWithoutAskingThePredicate) {
  engine::test::TestEngine e;
  auto* host = e->CreateObject("host").AddComponent<Host>();
  int asked = 0;
  // 1/60 s per frame: six frames bring 0.1 s (not past 0.105), the seventh passes it.
  WaitUntilWithTimeout w([&] { ++asked; return false; }, 0.105f);
  std::int64_t endedAt = -1;
  std::int64_t start = e->time().frameCount;
  host->StartRoutine(Wait(w, endedAt, *e));
  e->RunFrames(10);
  // Time is first counted in the frame after the start, and seven frames bring about 0.117 s.
  EXPECT_EQ(endedAt, start + 7);
  EXPECT_EQ(asked, 6);
}

TEST(WaitUntilWithTimeoutTest, NeverTimesOutAtTimeScaleZero) {
  engine::test::TestEngine e;
  auto* host = e->CreateObject("host").AddComponent<Host>();
  e->SetGameTimeScale(0);
  WaitUntilWithTimeout w([] { return false; }, 0.1f);
  std::int64_t endedAt = -1;
  host->StartRoutine(Wait(w, endedAt, *e));
  // At normal speed these frames would make 10 s, a hundred times the timeout.
  e->RunFrames(600);
  EXPECT_EQ(endedAt, -1);
  EXPECT_EQ(w.elapsedTime, 0.f);
}

}  // namespace
}  // namespace framework
