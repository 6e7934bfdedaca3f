/*
 * Chooses scenes from the stored level counter and loads them one at a time through coroutines.
 * The public load calls end in StartLoad, which checks the request and keeps the running routine
 * in loading_; IsLoading reads that handle, so it blocks further requests until the routine ends.
 * Each routine holds back scene activation, then releases it from its frame loop. Awake must run
 * first, because it fetches the scene lists and subscribes to scene loads.
 */
#include "framework/flow/game_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"
#include "framework/flow/game_settings.h"
#include "framework/saving/player_pref_keys.h"

namespace framework {

engine::Event<> GameManager::OnGameSceneLoaded;

// The event is static and so outlives any single GameManager; this reset drops its subscribers.
ENGINE_STATIC_RESET([] { GameManager::OnGameSceneLoaded.Clear(); });

void GameManager::Awake() {
  engine().DontDestroyOnLoad(&gameObject());
  sceneLoadSettingsSo = GameSettings::SelectedSceneLoadSettings();
  engine().targetFrameRate = 60;
  engine().neverSleep = true;
  // The match is on part of the name, so "B_LevelScene_3" does not raise the event. The handler
  // captures nothing and touches only the static event; OnDestroy ends the subscription.
  sceneLoadedSub_ = engine::Subscription<engine::Scene&>(engine().sceneLoaded, [](engine::Scene& scene) {
    if (scene.name().find("GameScene") != std::string::npos && OnGameSceneLoaded.HasSubscribers())
      OnGameSceneLoaded.Raise();
  });
}

void GameManager::OnDestroy() { sceneLoadedSub_.Reset(); }

// Levels count from 1. With 3 tutorial and 5 game scenes, level 3 is the last tutorial scene,
// level 4 the first game scene, level 8 the last, and level 9 wraps to the first game scene again.
std::string GameManager::ChooseCurrentLevelScene() const {
  if (!sceneLoadSettingsSo) {
    engine::log::Error("GameManager: no scene lists (the \"GameSettings\" asset is missing); no scene loaded");
    return {};
  }
  const auto& tutorial = sceneLoadSettingsSo->tutorialScenes;
  const auto& game = sceneLoadSettingsSo->gameSceneList;
  const int n = PlayerPrefKeys::CurrentLevel();
  const int t = static_cast<int>(tutorial.size());
  const bool inGameList = n > t;
  const auto& list = inGameList ? game : tutorial;
  const int size = static_cast<int>(list.size());
  if (size == 0) {
    engine::log::Error(std::string("GameManager: the ") + (inGameList ? "game" : "tutorial") +
                       " scene list is empty; no scene for level " + std::to_string(n));
    return {};
  }
  const int m = inGameList ? n - t : n;
  // A negative stored counter would leave a negative remainder: count it from the end too.
  int r = m % size;
  if (r < 0) r += size;
  // A remainder of 0 means the last entry, so level 0 picks the end of the tutorial list; with 3
  // scenes, level -1 becomes 2 and picks index 1.
  const int index = (r == 0 ? size : r) - 1;
  return list[static_cast<std::size_t>(index)].Name();
}

void GameManager::LoadCurrentLevelScene(bool showLoadingScene) {
  // Tested before the tweens are touched, so an ignored request does not cut short running
  // animations.
  if (IsLoading()) {
    engine::log::Warning("GameManager: a scene is already loading; the level scene load is ignored");
    return;
  }
  CompleteAndKillAllTweens();
  // Chosen after the tweens complete, so a counter changed by one of their callbacks is respected.
  // StartLoad then tests IsLoading again, which also covers a load begun by such a callback.
  std::string scene = ChooseCurrentLevelScene();
  if (scene.empty()) return;
  StartLoad(scene, showLoadingScene);
}

void GameManager::LoadLevelSceneByLevelNo(int levelNo, bool showLoadingScene) {
  if (IsLoading()) {
    engine::log::Warning("GameManager: a scene is already loading; level " + std::to_string(levelNo) +
                         " is ignored");
    return;
  }
  // Stored only after the loading check, so an ignored request leaves the player's level as it
  // was.
  PlayerPrefKeys::SetCurrentLevel(levelNo);
  LoadCurrentLevelScene(showLoadingScene);
}

void GameManager::LoadLevelSelectScene(bool showLoadingScene) {
  if (!sceneLoadSettingsSo) {
    engine::log::Error("GameManager: no scene lists (the \"GameSettings\" asset is missing); no scene loaded");
    return;
  }
  StartLoad(sceneLoadSettingsSo->levelSelectScene.Name(), showLoadingScene);
}

void GameManager::LoadSelectedScene(const std::string& sceneName) { StartLoad(sceneName, false); }

bool GameManager::CanStartLoad(const std::string& sceneName) const {
  if (IsLoading()) {
    engine::log::Warning("GameManager: a scene is already loading; '" + sceneName + "' is ignored");
    return false;
  }
  if (!engine().HasScene(sceneName)) {
    engine::log::Error("GameManager: scene '" + sceneName + "' is not registered; nothing loaded");
    return false;
  }
  return true;
}

void GameManager::StartLoad(const std::string& sceneName, bool showLoadingScene) {
  if (!CanStartLoad(sceneName)) return;
  loading_ = StartRoutine(showLoadingScene ? StartLoadSceneProcessWithLoadingScene(sceneName)
                                           : StartLoadSceneProcess(sceneName));
}

// The name is taken by value because the coroutine outlives the call; a reference could dangle
// after the first co_await.
engine::Routine GameManager::StartLoadSceneProcess(std::string sceneName) {
  co_await engine::NextFrame();
  // A frame has passed since the request, so this also finishes tweens started in the meantime.
  CompleteAndKillAllTweens();
  float minimumTime = 0;
  _asyncOperation = engine().LoadSceneAsync(sceneName);
  auto op = _asyncOperation;
  if (!op) co_return;  // not registered: the engine has logged it
  // Activation stays held until the loop sees progress of 0.9 and minimumTime used up. With a
  // start value of 0 the time condition is met on the first pass; a positive value would delay the
  // switch by that long.
  op->SetAllowSceneActivation(false);
  while (!(op->isDone() && minimumTime <= 0)) {
    minimumTime -= engine().time().deltaTime;
    if (op->progress() >= 0.9f && minimumTime <= 0) op->SetAllowSceneActivation(true);
    co_await engine::NextFrame();
  }
}

engine::Routine GameManager::StartLoadSceneProcessWithLoadingScene(std::string sceneName) {
  co_await engine::NextFrame();
  float minimumTime = 0;
  const std::string loadingScene = sceneLoadSettingsSo ? sceneLoadSettingsSo->loadingScene.Name() : std::string();
  // Requested before the target and its operation is not kept, so asyncOperation() reports the
  // target's progress. Without scene lists or a loading scene name, the target loads without one.
  if (!loadingScene.empty()) engine().LoadSceneAsync(loadingScene);
  _asyncOperation = engine().LoadSceneAsync(sceneName);
  auto op = _asyncOperation;
  if (!op) co_return;
  op->SetAllowSceneActivation(false);
  bool unloadAsked = false;
  while (!(op->isDone() && minimumTime <= 0)) {
    minimumTime -= engine().time().deltaTime;
    if (op->progress() >= 0.9f && minimumTime <= 0) {
      op->SetAllowSceneActivation(true);
      // Once is enough: the engine runs the unload after the target has loaded.
      if (!unloadAsked && !loadingScene.empty() && engine().GetSceneByName(loadingScene)) {
        engine().UnloadSceneAsync(loadingScene);
        unloadAsked = true;
      }
    }
    co_await engine::NextFrame();
  }
}

void GameManager::StopGameScene(engine::PauseReason reason) { engine::Engine::Current().Pause(reason); }
void GameManager::StartGameScene(engine::PauseReason reason) { engine::Engine::Current().Resume(reason); }

void GameManager::SetTimeScaleTo(float val, float duration, engine::Ease ease, std::function<void()> onComp) {
  engine::Tween t = engine::TimeScale(engine::Engine::Current(), val, duration).SetEase(ease);
  // An empty onComp is not attached, so the tween never calls an empty std::function.
  if (onComp) t.OnComplete(std::move(onComp));
}

void GameManager::CompleteAndKillAllTweens() {
  auto& tweens = engine::TweenSystem::Of(engine::Engine::Current());
  // Completing must come first: killing first would remove the tweens before their completion
  // callbacks could run.
  tweens.CompleteAll();
  tweens.KillAll();
}

}  // namespace framework
