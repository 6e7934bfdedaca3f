#pragma once
// The persistent scene loader and time-scale switch of the whole run. It stands in the
// first scene and keeps its object across loads.
//
// One load at a time: a load asked for while another is running is ignored (logged), so the
// first one is never left held. A scene that is not registered is logged and nothing loads.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/scene.h"
#include "engine/time/pause.h"
#include "engine/time/routine.h"
#include "engine/tween/ease.h"
#include "framework/core/singleton.h"
#include "framework/flow/scene_load_settings_so.h"

namespace framework {

class GameManager : public Singleton<GameManager> {
 public:
  // Raised when a scene whose name contains "GameScene" has loaded.
  static engine::Event<> OnGameSceneLoaded;

  std::shared_ptr<SceneLoadSettingsSO> sceneLoadSettingsSo;

  void Awake() override;
  void OnDestroy() override;

  // The scene for the stored level counter (PlayerPrefKeys::CurrentLevel): the tutorial
  // list while the counter is within it, then the game list, each repeating cyclically.
  void LoadCurrentLevelScene(bool showLoadingScene = false);
  // Stores levelNo as PlayerPrefKeys::CurrentLevel, then LoadCurrentLevelScene.
  void LoadLevelSceneByLevelNo(int levelNo, bool showLoadingScene = false);
  void LoadLevelSelectScene(bool showLoadingScene = false);
  // By name, without a loading scene ("B_LevelScene_3").
  void LoadSelectedScene(const std::string& sceneName);

  // The two load routines (the operations above start them on this component).
  engine::Routine StartLoadSceneProcess(std::string sceneName);
  engine::Routine StartLoadSceneProcessWithLoadingScene(std::string sceneName);

  // The scene name the stored level counter chooses; empty (logged) when the chosen list is
  // empty or the scene lists are missing.
  std::string ChooseCurrentLevelScene() const;
  bool IsLoading() const { return loading_.Running(); }
  const std::shared_ptr<engine::AsyncOperation>& asyncOperation() const { return _asyncOperation; }

  // Holds the game still for the reason / releases that reason (the engine owns the scale).
  static void StopGameScene(engine::PauseReason reason);
  static void StartGameScene(engine::PauseReason reason);
  // Tweens the game's own time scale from its current value to val over duration real
  // seconds, then calls onComp.
  static void SetTimeScaleTo(float val, float duration, engine::Ease ease, std::function<void()> onComp = nullptr);
  // Completes every running tween (their completion callbacks run), then kills them all.
  static void CompleteAndKillAllTweens();
  // Where the store-review request belongs; nothing to do on this platform.
  static void RequestStoreReviewPrompt() {}

 private:
  bool CanStartLoad(const std::string& sceneName) const;
  void StartLoad(const std::string& sceneName, bool showLoadingScene);

  std::shared_ptr<engine::AsyncOperation> _asyncOperation;
  engine::RoutineHandle loading_;
  engine::Subscription<engine::Scene&> sceneLoadedSub_;
};

}  // namespace framework
