/*
 * Drives timers frame by frame on a test engine and compares the game times at which they fire and
 * end with the expected ones. The fixture supplies the engine and the recording lists, and Record
 * gives an action that notes the current time. Further tests cover identifiers, changes to the
 * list during a walk, and a scene change.
 */
#include "framework/time/timer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/test_support.h"
#include "framework/time/timer_manager.h"

namespace framework {
namespace {

struct TimerTest : ::testing::Test {
  engine::test::TestEngine e;
  std::vector<double> fires, ends;
  double now() const { return e.engine->time().time; }
  std::function<void()> Record() {
    return [this] { fires.push_back(now()); };
  }
};

void ExpectTimes(const std::vector<double>& got, std::vector<double> want) {
  ASSERT_EQ(got.size(), want.size());
  // Firings land on frame boundaries, so the tolerance is slightly more than one frame of 1/60 s
  // (about 0.0167).
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.02) << i;
}

TEST_F(TimerTest, CountedTimerFiresThenEndsOnePeriodLater) {
  auto t = Timer::Create(Record(), 1, 3);
  t->OnTimerEnds = [this] { ends.push_back(now()); };
  e->RunFrames(60 * 5);
  ExpectTimes(fires, {1, 2, 3});
  ExpectTimes(ends, {4});
  EXPECT_TRUE(TimerManager::Instance().timers().empty());
}

TEST_F(TimerTest, TriggerImmediatelyCountsTheFirstFiring) {
  auto t = Timer::Create(Record(), 1, 3, true);
  t->OnTimerEnds = [this] { ends.push_back(now()); };
  e->RunFrames(60 * 5);
  // The immediate firing at 0 uses one of the three, leaving those at 1 and 2 s, and the end
  // follows a period later at 3 s.
  ExpectTimes(fires, {0, 1, 2});
  ExpectTimes(ends, {3});
}

TEST_F(TimerTest, TriggerImmediatelyWithNoIterationsFiresOnceNotForEver) {
  auto t = Timer::Create(Record(), 0.5f, 0, true);
  e->RunFrames(60 * 5);
  ExpectTimes(fires, {0});
  // With iteration 0 the timer still sits in the list for one interval of 0.5 s before it is
  // removed, well within the 5 s run.
  EXPECT_FALSE(Timer::IsFuncActive(""));
}

TEST_F(TimerTest, AtMostOneFiringPerFrameAndEndlessByDefault) {
  Timer::Create(Record(), 0.01f);
  e->Step(1.f / 30);
  e->Step(1.f / 30);
  // Each frame of 1/30 s spans more than three periods of 0.01 s, yet gives a single firing; the
  // hundred frames below add exactly one hundred.
  EXPECT_EQ(fires.size(), 2u);
  e->RunFrames(100);
  EXPECT_EQ(fires.size(), 102u);
}

TEST_F(TimerTest, RealTimeTimersRunWhileThePauseHoldsGameTime) {
  int scaled = 0, real = 0;
  Timer::Create([&] { ++scaled; }, 0.5f);
  Timer::Create([&] { ++real; }, 0.5f, true, "ui");
  e->SetGameTimeScale(0);
  // The periods end at 0.5 and 1 s of real time; the 61st frame leaves room for rounding in the
  // sum.
  e->RunFrames(61);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(real, 2);
}

TEST_F(TimerTest, IdentifiersQueryStopAndReplace) {
  int a = 0, b = 0;
  auto first = Timer::Create([&] { ++a; }, 1, "spawn");
  Timer::Create([&] { ++a; }, 1, "spawn");
  EXPECT_EQ(Timer::GetTimer("spawn"), first);
  Timer::StopTimer("spawn");  // the first only
  EXPECT_TRUE(Timer::IsFuncActive("spawn"));
  EXPECT_TRUE(first->removed());
  Timer::Create([&] { ++b; }, 1, "spawn", true);  // removes the older ones first
  EXPECT_EQ(TimerManager::Instance().timers().size(), 1u);
  e->RunFrames(61);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  Timer::StopAllTimers("spawn");
  EXPECT_FALSE(Timer::IsFuncActive("spawn"));
  EXPECT_FALSE(Timer::IsFuncActive("Spawn"));  // exact text
}

TEST_F(TimerTest, ActionsMayCreateStopOrRemoveTimersWhileTheListIsWalked) {
  int later = 0, victim = 0, made = 0;
  // Declared before the lambda and captured by reference, because the pointer is assigned only
  // once Create has returned.
  std::shared_ptr<Timer> self;
  // Removes itself and the next timer, and makes a new one, all from its action.
  self = Timer::Create(
      [&] {
        self->DestroySelf();
        Timer::StopAllTimers("victim");
        Timer::Create([&] { ++made; }, 1.f / 60);
      },
      1.f / 60);
  Timer::Create([&] { ++victim; }, 1.f / 60, "victim");
  Timer::Create([&] { ++later; }, 1.f / 60);
  e->Step();
  EXPECT_EQ(victim, 0);  // removed before its turn
  EXPECT_EQ(later, 1);   // the walk went on past the changes
  EXPECT_EQ(made, 0);    // a timer made during the walk waits for the next frame
  e->Step();
  // The first timer removed itself, so its action made just one new timer, which fires in this
  // frame.
  EXPECT_EQ(made, 1);
  EXPECT_EQ(later, 2);
}

TEST_F(TimerTest, SkipIntervalAndBaseInterval) {
  auto t = Timer::Create(Record(), 1);
  t->SkipIntervalTo(0.25f);
  t->SetBaseInterval(2);
  EXPECT_EQ(t->GetBaseInterval(), 2);
  e->RunFrames(60 * 3);
  // The skip shortens only the running period; the firing at 0.25 s then adds the new base of 2 s,
  // and the next one, at 4.25 s, lies beyond the run.
  ExpectTimes(fires, {0.25, 2.25});
}

TEST_F(TimerTest, ASceneChangeStartsWithAnEmptyList) {
  int n = 0;
  e->RegisterScene("Next", [](engine::Scene&) {});
  Timer::Create([&] { ++n; }, 0.1f);
  auto op = e->LoadSceneAsync("Next");
  e->RunUntil([&] { return op->isDone(); }, 10);
  int before = n;  // the old timer went with its manager
  // Half a second covers several periods of 0.1 s, so a surviving timer would have raised n.
  e->RunFrames(30);
  EXPECT_EQ(n, before);
  EXPECT_TRUE(TimerManager::Instance().timers().empty());
}

}  // namespace
}  // namespace framework
