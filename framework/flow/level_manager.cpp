#include "framework/flow/level_manager.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/statics.h"
#include "framework/core/qv_debug.h"
#include "framework/flow/guidance_progress.h"
#include "framework/flow/level_reports.h"
#include "framework/saving/current_level_saver.h"
#include "framework/saving/player_pref_keys.h"
#include "framework/saving/save_group.h"
#include "framework/saving/stored_values.h"

namespace framework {

engine::Event<> LevelManager::LevelStart;
engine::Event<> LevelManager::LevelComplete;
engine::Event<> LevelManager::LevelFail;
bool LevelManager::IsLevelPlaying = false;

ENGINE_STATIC_RESET([] {
  LevelManager::LevelStart.Clear();
  LevelManager::LevelComplete.Clear();
  LevelManager::LevelFail.Clear();
  LevelManager::IsLevelPlaying = false;
});

namespace {

// Until the guidance runner is connected every track counts as over, so the level records
// carry the played level number.
bool MainMenuGuidanceOver() {
  IGuidanceProgress* guidance = IGuidanceProgress::Connected();
  return !guidance || guidance->IsFTUEOver(FTUEType::MainMenu);
}

using Report = void (ILevelReports::*)(const std::string&);

void Send(Report report, const std::string& level) {
  if (ILevelReports* reports = ILevelReports::Connected()) (reports->*report)(level);
}

// The record names the played level, or "level_tutorial" while the menu guidance runs.
// The console lines differ in case: "3_level_Start" but "level_tutorial_start".
void ReportProgress(Report report, const char* levelSuffix, const char* tutorialLine) {
  if (MainMenuGuidanceOver()) {
    std::string level = std::to_string(CurrentLevelSaver::Load());
    Send(report, level);
    QVDebug::Log(level + levelSuffix, "yellow");
  } else {
    Send(report, "level_tutorial");
    QVDebug::Log(tutorialLine, "yellow");
  }
}

}  // namespace

void LevelManager::StartLevel() {
  ReportProgress(&ILevelReports::LogLevelStartEvent, "_level_Start", "level_tutorial_start");
  engine::Engine::Current().Resume(engine::PauseReason::LevelStart);
  LevelStart.Raise();
  IsLevelPlaying = true;
}

void LevelManager::InitLevelComplete(std::optional<int> /*score*/) {
  IsLevelPlaying = false;
  // The counters a win raises (the challenge's too, from LevelComplete) go to the store together.
  SaveGroup won;
  const int c = PlayerPrefKeys::CurrentLevel();
  ReportProgress(&ILevelReports::LogLevelCompleteEvent, "_level_complete", "level_tutorial_complete");
  if (ILevelReports* reports = ILevelReports::Connected()) {
    reports->StageCompletedAttributionEvent(c);
    reports->LevelSuccessAttributionEvent();
  }
  LevelComplete.Raise();
  // Replaying an earlier level from the level list leaves the reached level where it was.
  if (PlayerPrefKeys::CurrentLevel() >= PlayerPrefKeys::ReachedLevel()) PlayerPrefKeys::SetReachedLevel(SaturatingAdd(c, 1));
  PlayerPrefKeys::SetCurrentLevel(SaturatingAdd(c, 1));
}

void LevelManager::InitLevelFail(std::optional<int> /*score*/) {
  IsLevelPlaying = false;
  Send(&ILevelReports::LogLevelFailEvent, std::to_string(CurrentLevelSaver::Load()));
  LevelFail.Raise();
}

}  // namespace framework
