#include "framework/flow/level_manager.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/statics.h"
#include "framework/core/hooks.h"
#include "framework/core/qv_debug.h"
#include "framework/saving/current_level_saver.h"
#include "framework/saving/player_pref_keys.h"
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

// Until the guidance runner connects its hook every track counts as over, so the level
// records carry the played level number.
bool MainMenuGuidanceOver() { return !Hooks::IsFTUEOver || Hooks::IsFTUEOver(FTUEType::MainMenu); }

void Send(const std::function<void(const std::string&)>& hook, const std::string& level) {
  if (hook) hook(level);
}

// The record names the played level, or "level_tutorial" while the menu guidance runs.
// The console lines differ in case: "3_level_Start" but "level_tutorial_start".
void ReportProgress(const std::function<void(const std::string&)>& hook, const char* levelSuffix,
                    const char* tutorialLine) {
  if (MainMenuGuidanceOver()) {
    std::string level = std::to_string(CurrentLevelSaver::Load());
    Send(hook, level);
    QVDebug::Log(level + levelSuffix, "yellow");
  } else {
    Send(hook, "level_tutorial");
    QVDebug::Log(tutorialLine, "yellow");
  }
}

}  // namespace

void LevelManager::StartLevel() {
  ReportProgress(Hooks::LogLevelStartEvent, "_level_Start", "level_tutorial_start");
  engine::Engine::Current().Resume(engine::PauseReason::LevelStart);
  LevelStart.Raise();
  IsLevelPlaying = true;
}

void LevelManager::InitLevelComplete(std::optional<int> /*score*/) {
  IsLevelPlaying = false;
  const int c = PlayerPrefKeys::CurrentLevel();
  ReportProgress(Hooks::LogLevelCompleteEvent, "_level_complete", "level_tutorial_complete");
  if (Hooks::StageCompletedAttributionEvent) Hooks::StageCompletedAttributionEvent(c);
  if (Hooks::LevelSuccessAttributionEvent) Hooks::LevelSuccessAttributionEvent();
  LevelComplete.Raise();
  // Replaying an earlier level from the level list leaves the reached level where it was.
  if (PlayerPrefKeys::CurrentLevel() >= PlayerPrefKeys::ReachedLevel()) PlayerPrefKeys::SetReachedLevel(SaturatingAdd(c, 1));
  PlayerPrefKeys::SetCurrentLevel(SaturatingAdd(c, 1));
}

void LevelManager::InitLevelFail(std::optional<int> /*score*/) {
  IsLevelPlaying = false;
  Send(Hooks::LogLevelFailEvent, std::to_string(CurrentLevelSaver::Load()));
  LevelFail.Raise();
}

}  // namespace framework
