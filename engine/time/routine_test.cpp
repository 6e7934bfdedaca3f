/*
 * Checks the routine scheduler through a test engine: when waits end, how nested routines hand
 * over, and how stopping, destroying or throwing ends them. The small coroutines before the tests
 * report progress through references to the test's locals, so each test can compare what ran after
 * a given number of frames. Expected counts rest on StartRoutine running the body to its first
 * wait at once and on frames of 1/60 s.
 */
#include "engine/time/routine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/test_support.h"

using namespace engine;

namespace {

struct Host : Component {};

class RoutineTest : public ::testing::Test {
 protected:
  test::TestEngine e;
  Host* host = nullptr;
  void SetUp() override { host = e->CreateObject("host").AddComponent<Host>(); }
};

Routine Count(int& n) {
  for (;;) {
    ++n;
    co_await NextFrame();
  }
}

TEST_F(RoutineTest, RunsToFirstWaitThenOncePerFrame) {
  int n = 0;
  host->StartRoutine(Count(n));
  // The first increment happens inside StartRoutine; the three frames then add one each.
  EXPECT_EQ(n, 1);
  e->RunFrames(3);
  EXPECT_EQ(n, 4);
}

Routine After(float s, TimeStream ts, bool& done) {
  co_await WaitSeconds(s, ts);
  done = true;
}

TEST_F(RoutineTest, ScaledWaitStandsStillAtTimeScaleZeroRealDoesNot) {
  bool scaled = false, real = false;
  e->SetGameTimeScale(0);
  host->StartRoutine(After(0.5f, TimeStream::Scaled, scaled));
  host->StartRoutine(After(0.5f, TimeStream::Real, real));
  // Sixty frames are one real second, well past the 0.5 s wait, while scaled time has not moved.
  e->RunFrames(60);
  EXPECT_FALSE(scaled);
  EXPECT_TRUE(real);
  e->SetGameTimeScale(1);
  // The scaled deadline was fixed at the start and none of it was used up during the pause, so it
  // still takes the full 30 frames.
  e->RunFrames(29);
  EXPECT_FALSE(scaled);
  e->RunFrames(1);
  EXPECT_TRUE(scaled);
}

// The deadline equals the current time, yet WaitSeconds always suspends, so the body goes on in
// the next step and not inside StartRoutine.
TEST_F(RoutineTest, ZeroWaitStillTakesAFrame) {
  bool done = false;
  host->StartRoutine(After(0, TimeStream::Scaled, done));
  EXPECT_FALSE(done);
  e->Step();
  EXPECT_TRUE(done);
}

Routine UntilWithTimeout(std::function<bool()> p, float t, TimeStream ts, int& result) {
  bool ok = co_await WaitUntil(std::move(p), t, ts);
  result = ok ? 1 : 0;
}

TEST_F(RoutineTest, WaitUntilTimeoutCountsOnTheStreamNamedAtTheCall) {
  int result = -1, real = -1;
  host->StartRoutine(UntilWithTimeout([] { return false; }, 0.1f, TimeStream::Scaled, result));
  host->StartRoutine(UntilWithTimeout([] { return false; }, 0.1f, TimeStream::Real, real));
  e->SetGameTimeScale(0);
  e->RunFrames(100);
  EXPECT_EQ(result, -1);
  EXPECT_EQ(real, 0) << "a real-time timeout runs out while the game is paused";
  e->SetGameTimeScale(1);
  e->RunFrames(6);  // 6/60 = 0.1, not yet beyond it
  EXPECT_EQ(result, -1);
  // The seventh frame brings the elapsed time to about 0.117 s, and Tick asks for strictly more
  // than the timeout.
  e->Step();
  EXPECT_EQ(result, 0);

  bool flag = false;
  int r2 = -1;
  host->StartRoutine(UntilWithTimeout([&] { return flag; }, 10, TimeStream::Scaled, r2));
  e->Step();
  flag = true;
  e->Step();
  EXPECT_EQ(r2, 1);
}

Routine Child(std::vector<int>& log) {
  log.push_back(1);
  co_await NextFrame();
  log.push_back(2);
}
Routine Parent(std::vector<int>& log) {
  log.push_back(0);
  co_await Child(log);
  log.push_back(3);
  co_await Child(log);
  log.push_back(4);
}

// When a child ends, control passes straight to its parent within the same resume. One step
// therefore logs 2 from the first child, 3 from the parent and 1 from the second child.
TEST_F(RoutineTest, NestedRoutinesRunInOrder) {
  std::vector<int> log;
  host->StartRoutine(Parent(log));
  EXPECT_EQ(log, (std::vector<int>{0, 1}));
  e->Step();
  EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 3, 1}));
  e->Step();
  EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 3, 1, 2, 4}));
  EXPECT_EQ(host->RunningRoutineCount(), 0u);
}

// Its destructor runs when the coroutine frame holding it is destroyed, which shows that the frame
// is really gone and not merely left suspended.
struct Tracker {
  bool* destroyed;
  ~Tracker() { *destroyed = true; }
};
Routine Holds(bool& destroyed, int& n) {
  Tracker t{&destroyed};
  for (;;) {
    ++n;
    co_await NextFrame();
  }
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheObjectEndsItsRoutines) {
  bool d1 = false, d2 = false;
  int n1 = 0, n2 = 0;
  host->StartRoutine(Holds(d1, n1));
  host->gameObject().SetActive(false);
  // No step in between: deactivating destroys the frame within the call. Destroying the object,
  // further down, is checked only after a step.
  EXPECT_TRUE(d1);
  host->gameObject().SetActive(true);
  host->StartRoutine(Holds(d2, n2));
  e->Destroy(&host->gameObject());
  e->Step();
  EXPECT_TRUE(d2);
  EXPECT_EQ(n1, 1);
}

// The stop arrives while the body is running, so it only marks the routine. The body carries on to
// its next wait and is destroyed there, which is why the second increment is never reached.
Routine StopsItself(Component& c, int& n) {
  ++n;
  c.StopAllRoutines();
  co_await NextFrame();
  ++n;
}

TEST_F(RoutineTest, RoutineStoppingItselfIsSafe) {
  int n = 0;
  auto h = host->StartRoutine(StopsItself(*host, n));
  e->RunFrames(2);
  EXPECT_EQ(n, 1);
  EXPECT_FALSE(h.Running());
}

// The body must not run even to its first wait, so n stays 0.
TEST_F(RoutineTest, RefusedOnInactiveObject) {
  log::Capture cap;
  int n = 0;
  host->gameObject().SetActive(false);
  auto h = host->StartRoutine(Count(n));
  EXPECT_FALSE(h.Running());
  EXPECT_EQ(n, 0);
  EXPECT_TRUE(cap.Contains(LogLevel::Error, "inactive"));
}

struct Countdown : YieldInstruction {
  int left;
  explicit Countdown(int n) : left(n) {}
  // Counts its own calls: starting from 3 it answers true, true, false, so the routine goes on in
  // the third frame. Asking twice in a frame would end the wait early and fail the test.
  bool KeepWaiting() override { return --left > 0; }
};
Routine Custom(Countdown& c, bool& done) {
  co_await WaitFor(c);
  done = true;
}

TEST_F(RoutineTest, CustomWaitIsAskedOncePerFrame) {
  Countdown c(3);
  bool done = false;
  host->StartRoutine(Custom(c, done));
  e->RunFrames(2);
  EXPECT_FALSE(done);
  e->Step();
  EXPECT_TRUE(done);
}

Routine Throws() {
  co_await NextFrame();
  throw std::runtime_error("boom");
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndEnds) {
  log::Capture cap;
  auto h = host->StartRoutine(Throws());
  e->Step();
  EXPECT_FALSE(h.Running());
  EXPECT_TRUE(cap.Contains(LogLevel::Error, "boom"));
}

Routine ThrowsNow(std::string what) {
  throw std::runtime_error(what);
  // Never reached, but it makes the function a coroutine. Without it the throw would happen in the
  // plain call, before there was a child to await.
  co_return;
}
Routine Middle(std::vector<std::string>& log, bool throwAtOnce) {
  log.push_back("middle");
  if (throwAtOnce) co_await ThrowsNow("inner failed at once");
  else co_await Throws();
  log.push_back("middle went on");
}
Routine Outer(std::vector<std::string>& log, bool throwAtOnce) {
  co_await Middle(log, throwAtOnce);
  log.push_back("outer went on");
  co_await NextFrame();
  log.push_back("outer later");
}

// The first pass throws while StartRoutine is still running the body, the second from a later
// Tick. In both, neither parent may log another line, and the error must appear once rather than
// once per nesting level.
TEST_F(RoutineTest, ANestedFailureEndsTheWholeChainLoggedOnce) {
  for (bool atOnce : {true, false}) {
    SCOPED_TRACE(atOnce ? "thrown before the first wait" : "thrown after a wait");
    log::Capture cap;
    std::vector<std::string> log;
    auto h = host->StartRoutine(Outer(log, atOnce));
    e->RunFrames(4);
    EXPECT_FALSE(h.Running());
    EXPECT_EQ(log, std::vector<std::string>{"middle"});
    int errors = 0;
    for (const LogLine& l : cap.Lines())
      if (l.level == LogLevel::Error) ++errors;
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(host->RunningRoutineCount(), 0u);
  }
}

}  // namespace
