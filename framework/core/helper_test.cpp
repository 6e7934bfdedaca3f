/*
 * Covers the console helpers and the delayed actions. The fixture captures log lines, so a test
 * writes one and compares the newest line's level, text and source. The routine tests start a
 * helper's routine on the host component and step the engine by hand, which makes the frame on
 * which an action runs exact.
 */
#include "framework/core/helper.h"

#include <gtest/gtest.h>

#include "engine/core/test_support.h"
#include "framework/core/qv_debug.h"

namespace framework {
namespace {

using engine::LogLevel;

// Serves both as the log context, through its object's name "host", and as the owner of the
// routines.
struct Host : engine::Component {};

// InGame has the value 1, which is what the coloured log is expected to print for it.
enum class Track { MainMenu, InGame };

class HelperTest : public ::testing::Test {
 protected:
  engine::test::TestEngine e;
  engine::log::Capture log;
  Host* host = e->CreateObject("host").AddComponent<Host>();

  // Gives a blank line when nothing was captured, so a missing log fails the comparison instead of
  // reading an empty list.
  engine::LogLine Last() {
    auto lines = log.Lines();
    return lines.empty() ? engine::LogLine{} : lines.back();
  }
};

TEST_F(HelperTest, InformationJoinsWithBlanksAndAppendsTheContext) {
  Helper::Log("a", "b");
  EXPECT_EQ(Last().level, LogLevel::Info);
  EXPECT_EQ(Last().text, "a b");
  Helper::Log(1, 2.5f, true, 'x', host);
  EXPECT_EQ(Last().text, "1 2.5 True x host");
  EXPECT_EQ(Last().source, "");
}

TEST_F(HelperTest, WarningsAndErrorsJoinWithCommasAndAttachTheContext) {
  Helper::LogError("a", "b");
  EXPECT_EQ(Last().level, LogLevel::Error);
  EXPECT_EQ(Last().text, "a, b");
  Helper::LogWarning(1, 2, 3, 4, host);
  EXPECT_EQ(Last().level, LogLevel::Warning);
  EXPECT_EQ(Last().text, "1, 2, 3, 4");
  EXPECT_EQ(Last().source, "host");
}

TEST_F(HelperTest, NoValuesWriteADash) {
  Helper::Log();
  EXPECT_EQ(Last().text, "-");
  Helper::LogWarning(host);
  EXPECT_EQ(Last().text, "-");
  EXPECT_EQ(Last().source, "host");
  EXPECT_EQ(Last().level, LogLevel::Warning);
}

TEST_F(HelperTest, QVDebugWrapsValuesInColourTags) {
  QVDebug::Log(5);
  EXPECT_EQ(Last().text, "<color=red>5</color>");
  EXPECT_EQ(Last().level, LogLevel::Info);
  QVDebug::Log("ready", "yellow");
  EXPECT_EQ(Last().text, "<color=yellow>ready</color>");
  QVDebug::Log(7, host, "blue");
  EXPECT_EQ(Last().text, "<color=blue>7</color> host");
  // An int is no colour text, so this picks the two-value form; a string in second place would be
  // taken as the colour.
  QVDebug::Log(1, 2);
  EXPECT_EQ(Last().text, "<color=red>1</color> <color=red>2</color>");
  QVDebug::Log("a", "b", "cyan");
  EXPECT_EQ(Last().text, "<color=cyan>a</color> <color=cyan>b</color>");
  QVDebug::Log(1, 2, host);
  EXPECT_EQ(Last().text, "<color=red>1</color> <color=red>2</color> host");
  // A typed null pointer is still a context. Its name is empty, which leaves the joining blank at
  // the end of the line.
  QVDebug::Log(3, static_cast<engine::Component*>(nullptr));
  EXPECT_EQ(Last().text, "<color=red>3</color> ");
  QVDebug::Log(host);
  EXPECT_EQ(Last().text, "-");
  EXPECT_EQ(Last().source, "host");
  QVDebug::Log(Track::InGame);
  EXPECT_EQ(Last().text, "<color=red>1</color>");
}

TEST_F(HelperTest, InvokeActionWithNoDelayRunsOnTheNextFrameNotAtOnce) {
  int calls = 0;
  host->StartRoutine(Helper::InvokeAction([&] { ++calls; }));
  EXPECT_EQ(calls, 0);
  e->Step();
  EXPECT_EQ(calls, 1);
  // These steps let the routine pass its closing one-frame wait, so it is no longer counted as
  // running below.
  e->Step();
  e->Step();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(host->RunningRoutineCount(), 0u);
}

TEST_F(HelperTest, GameTimeActionWaitsWhilePausedButRealTimeActionRuns) {
  bool scaled = false, real = false;
  e->SetGameTimeScale(0);
  host->StartRoutine(Helper::InvokeAction([&] { scaled = true; }, 0.5f));
  host->StartRoutine(Helper::InvokeActionRealTime([&] { real = true; }, 0.5f));
  e->RunFrames(60);
  EXPECT_TRUE(real);
  EXPECT_FALSE(scaled);
  e->SetGameTimeScale(1);
  // The paused frames added nothing to the game-time wait, so the full half second has to pass
  // here.
  e->RunFrames(31);
  EXPECT_TRUE(scaled);
}

TEST_F(HelperTest, InvokeActionFrameRunsTwoFramesAfterItStarts) {
  std::int64_t startFrame = e->time().frameCount;
  std::int64_t ranAt = -1;
  host->StartRoutine(Helper::InvokeActionFrame([&] { ranAt = e->time().frameCount; }));
  e->RunFrames(4);
  EXPECT_EQ(ranAt, startFrame + 2);
}

TEST_F(HelperTest, DelayedActionEndsWithItsObject) {
  bool ran = false;
  host->StartRoutine(Helper::InvokeAction([&] { ran = true; }, 0.2f));
  e->Destroy(&host->gameObject());
  e->RunFrames(30);
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace framework
