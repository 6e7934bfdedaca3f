/*
 * Checks the order in which LevelManager reports, raises its events and moves the stored counters.
 * RecordedReports and the event listeners from SetUp write into one shared list, so a single
 * comparison covers both what happened and in which order. The played level (CurrentLevelSaver)
 * and the current level (PlayerPrefKeys) are stored apart, and several tests give them different
 * values to show which one is used.
 */
#include "framework/flow/level_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/test_support.h"
#include "framework/flow/guidance_progress.h"
#include "framework/flow/level_reports.h"
#include "framework/saving/current_level_saver.h"
#include "framework/saving/player_pref_keys.h"

namespace framework {
namespace {

// Writes every report into the fixture's call list.
class RecordedReports final : public ILevelReports {
 public:
  explicit RecordedReports(std::vector<std::string>& calls) : calls_(calls) {}
  void LogLevelStartEvent(const std::string& l) override { calls_.push_back("start:" + l); }
  void LogLevelCompleteEvent(const std::string& l) override { calls_.push_back("complete:" + l); }
  void LogLevelFailEvent(const std::string& l) override { calls_.push_back("fail:" + l); }
  void StageCompletedAttributionEvent(int c) override { calls_.push_back("stage:" + std::to_string(c)); }
  void LevelSuccessAttributionEvent() override { calls_.push_back("success"); }

 private:
  // Refers to the fixture's list, which must outlive this object; the fixture therefore declares
  // the list first.
  std::vector<std::string>& calls_;
};

class LevelManagerTest : public ::testing::Test {
 protected:
  engine::test::TestEngine e;
  std::vector<std::string> calls;
  RecordedReports reports{calls};

  void SetUp() override {
    // The engine member already exists when SetUp runs. The order matters, because a fresh engine
    // starts with no reports connected.
    ILevelReports::Connect(&reports);
    LevelManager::LevelStart.Subscribe([this] { calls.push_back("LevelStart"); });
    LevelManager::LevelComplete.Subscribe([this] {
      // Notes the stored level at the moment of the event, which shows that the counters advance
      // only after the listeners have run.
      calls.push_back("LevelComplete@" + std::to_string(PlayerPrefKeys::CurrentLevel()));
    });
    LevelManager::LevelFail.Subscribe([this] { calls.push_back("LevelFail"); });
  }
  using Calls = std::vector<std::string>;
};

TEST_F(LevelManagerTest, StartReportsThePlayedLevelRunsTimeAndRaisesLevelStart) {
  CurrentLevelSaver::Save(3);
  // Holds the game for the same reason that StartLevel releases, so the time scale of 1 checked
  // below is the work of StartLevel.
  e->Pause(engine::PauseReason::LevelStart);
  engine::log::Capture log;
  // Starts as true, so the false expected at the end also proves that the listener ran.
  bool playingWhenRaised = true;
  LevelManager::LevelStart.Subscribe([&] { playingWhenRaised = LevelManager::IsLevelPlaying; });
  LevelManager::StartLevel();
  EXPECT_EQ(calls, (Calls{"start:3", "LevelStart"}));
  EXPECT_TRUE(log.Contains("<color=yellow>3_level_Start</color>"));
  EXPECT_FLOAT_EQ(e->timeScale(), 1.f);
  EXPECT_TRUE(LevelManager::IsLevelPlaying);
  EXPECT_FALSE(playingWhenRaised);  // the flag is set after the event
}

TEST_F(LevelManagerTest, StartCompleteAndFailAdvanceTheStoredCounters) {
  CurrentLevelSaver::Save(5);
  PlayerPrefKeys::SetCurrentLevel(5);
  PlayerPrefKeys::SetReachedLevel(5);
  LevelManager::StartLevel();
  LevelManager::InitLevelComplete();
  EXPECT_FALSE(LevelManager::IsLevelPlaying);
  // LevelComplete still sees level 5; the step to 6 comes after it.
  EXPECT_EQ(calls, (Calls{"start:5", "LevelStart", "complete:5", "stage:5", "success", "LevelComplete@5"}));
  EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 6);
  EXPECT_EQ(PlayerPrefKeys::ReachedLevel(), 6);
  // The played map level moves with the success panel, not here.
  EXPECT_EQ(CurrentLevelSaver::Load(), 5);

  calls.clear();
  LevelManager::StartLevel();
  // The score has no effect. The report names level 5, the played level, although the current
  // level is already 6.
  LevelManager::InitLevelFail(120);
  EXPECT_EQ(calls, (Calls{"start:5", "LevelStart", "fail:5", "LevelFail"}));
  EXPECT_FALSE(LevelManager::IsLevelPlaying);
  EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 6);
  EXPECT_EQ(PlayerPrefKeys::ReachedLevel(), 6);
}

TEST_F(LevelManagerTest, ReplayingAnEarlierLevelLeavesTheReachedLevel) {
  struct Case {
    int current, reached, wantCurrent, wantReached;
  };
  // The reached level moves only if the current level is at or past it. With 2 and 5 it stays at 5
  // while the current level goes to 3; with 7 and 3 it jumps to 8, one past the level just
  // completed, not to 4.
  for (Case c : {Case{5, 5, 6, 6}, Case{2, 5, 3, 5}, Case{0, 1, 1, 1}, Case{7, 3, 8, 8}}) {
    PlayerPrefKeys::SetCurrentLevel(c.current);
    PlayerPrefKeys::SetReachedLevel(c.reached);
    LevelManager::InitLevelComplete();
    EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), c.wantCurrent) << c.current << "/" << c.reached;
    EXPECT_EQ(PlayerPrefKeys::ReachedLevel(), c.wantReached) << c.current << "/" << c.reached;
  }
}

TEST_F(LevelManagerTest, DuringTheMenuGuidanceStartAndCompleteAreTutorialButFailCarriesTheLevel) {
  struct UnfinishedGuidance final : IGuidanceProgress {
    std::vector<FTUEType> asked;
    // Answers that no track is over and remembers which were asked for, so the end of the test can
    // check that the level records look at the main menu track alone.
    bool IsFTUEOver(FTUEType t) override {
      asked.push_back(t);
      return false;
    }
  } guidance;
  IGuidanceProgress::Connect(&guidance);
  CurrentLevelSaver::Save(0);
  PlayerPrefKeys::SetCurrentLevel(0);
  engine::log::Capture log;
  LevelManager::StartLevel();
  LevelManager::InitLevelComplete();
  LevelManager::InitLevelFail();
  // The stage milestone keeps its number even during the guidance. The fail record says 0 although
  // completing has moved the current level to 1, because it reads the played level, which is still
  // 0.
  EXPECT_EQ(calls, (Calls{"start:level_tutorial", "LevelStart", "complete:level_tutorial", "stage:0", "success",
                          "LevelComplete@0", "fail:0", "LevelFail"}));
  EXPECT_TRUE(log.Contains("<color=yellow>level_tutorial_start</color>"));
  EXPECT_TRUE(log.Contains("<color=yellow>level_tutorial_complete</color>"));
  // A failed level writes no console line, with or without the guidance.
  EXPECT_FALSE(log.Contains("fail"));
  for (FTUEType t : guidance.asked) EXPECT_EQ(t, FTUEType::MainMenu);
}

TEST_F(LevelManagerTest, WithoutConnectedServicesTheLevelStillRuns) {
  // Undoes the connection made in SetUp; the event listeners remain, so the list still shows the
  // events.
  ILevelReports::Connect(nullptr);
  IGuidanceProgress::Connect(nullptr);
  CurrentLevelSaver::Save(2);
  engine::log::Capture log;
  LevelManager::StartLevel();
  LevelManager::InitLevelComplete();
  LevelManager::InitLevelFail();
  EXPECT_TRUE(log.Contains("<color=yellow>2_level_complete</color>"));
  // No report entries appear, but the events do. The level at completion is 0 because only the
  // played level was set to 2.
  EXPECT_EQ(calls, (Calls{"LevelStart", "LevelComplete@0", "LevelFail"}));
}

}  // namespace
}  // namespace framework
