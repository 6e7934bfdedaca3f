#pragma once
// A test level without the level screen: a fresh engine, the first scene's managers that a
// level leans on (scene loader, haptics, remote values; kept across loads), and a level scene
// with the player, the patrol, the camp as one piece (EnvironmentObjects) and the level
// screen recorder in the screen's place. Like the level screen, it holds game time stopped
// until Start() starts the level.
#include <functional>

#include "battle/environment_objects.h"
#include "battle/patrol_builder.h"
#include "battle/patrol_layout.h"
#include "battle/player.h"
#include "battle/remote_keys.h"
#include "battle/testing/level_screen_recorder.h"
#include "engine/core/engine.h"
#include "engine/core/test_support.h"
#include "framework/effects/haptic_manager.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "services/remote/remote_config_manager.h"

namespace battle::testing {

// The first scene's managers that a level leans on (scene loads, haptics, the remote values
// with their built-in defaults), on a keep-alive object, unless the scenes already have them.
inline void EnsureRunManagers(engine::Engine& e) {
  engine::GameObject& managers = e.persistentScene().CreateObject("TestManagers");
  if (!framework::GameManager::Instance()) managers.AddComponent<framework::GameManager>();
  if (!e.FindObjectOfType<framework::HapticManager>()) managers.AddComponent<framework::HapticManager>();
  if (!e.FindObjectOfType<services::RemoteConfigManager>()) {
    services::RemoteKeyRegistry keys;  // battle's own keys: the rooms above are not built here
    battle::RegisterRemoteKeys(keys);
    managers.AddComponent<services::RemoteConfigManager>(std::move(keys));
  }
}

struct BattleLevel {
  static constexpr const char* kSceneName = "TestLevel";

  engine::test::TestEngine e;
  PatrolLayout camp;
  PatrolObjects objects;
  LevelScreenRecorder* screen = nullptr;
  HealthBarRecorder* health = nullptr;

  // `extra` adds to the scene after the rest (the camp, test doubles).
  explicit BattleLevel(std::function<void(engine::Scene&)> extra = nullptr) {
    EnsureRunManagers(*e);
    camp = LoadPatrolLayout(*e);
    e->RegisterScene(kSceneName, [this, extra](engine::Scene& scene) {
      BuildPlayer(scene, objects);
      BuildPatrol(scene, camp, objects);
      scene.CreateObject("EnvironmentObjects").AddComponent<EnvironmentObjects>();
      engine::GameObject& ui = scene.CreateObject("LevelScreen");
      screen = ui.AddComponent<LevelScreenRecorder>();
      health = ui.AddComponent<HealthBarRecorder>();
      if (extra) extra(scene);
    });
    e->LoadSceneAsync(kSceneName);
    e->RunUntil([this] { return screen != nullptr; }, 30);
    e->Pause(engine::PauseReason::LevelStart);
    e->Step();
  }

  Player& ThePlayer() { return *Player::Instance(); }
  // The level starts as the screen's first tap starts it, in the next frame.
  void Start() {
    framework::LevelManager::StartLevel();
    screen->levelStart.Raise();
    e->Step();
  }
  void Seconds(float s) { e->RunFrames(static_cast<int>(s * 60.f + 0.5f)); }
  void RunRealSeconds(float s) { e->RunSeconds(s); }
};

}  // namespace battle::testing
