#pragma once
// A test level with the real level screen: a fresh engine, the first scene's managers that
// the screen uses (scene loader, haptics, remote values; kept across loads), and a level
// scene with the player, the patrol and the level screen built by the same builders as the
// game's level scenes. The screen starts paused; Start() starts the level with a tap.
#include <functional>
#include <string>

#include "battle/patrol_builder.h"
#include "battle/patrol_layout.h"
#include "battle/patrol_manager.h"
#include "battle/patrol_movement.h"
#include "battle/player.h"
#include "battle/testing/battle_level.h"
#include "battle_ui/in_game_ui.h"
#include "battle_ui/in_game_ui_manager.h"
#include "battle_ui/level_screen_builder.h"
#include "battle_ui/testing/remote_reader.h"
#include "engine/core/engine.h"
#include "engine/core/test_support.h"
#include "engine/ui/input.h"
#include "framework/flow/game_manager.h"

namespace battle_ui::testing {

// Any object below `root` by name, inactive ones included.
inline engine::GameObject* FindDeep(engine::GameObject& root, const std::string& name) { return root.FindDeep(name); }

// The first scene's managers that a level leans on (scene loads, haptics, the remote values
// with their built-in defaults), on a keep-alive object, unless the scenes already have them.
inline void EnsureRunManagers(engine::Engine& e) {
  engine::GameObject& managers = e.persistentScene().CreateObject("TestManagers");
  if (!framework::GameManager::Instance()) managers.AddComponent<framework::GameManager>();
  if (!e.FindObjectOfType<framework::HapticManager>()) managers.AddComponent<framework::HapticManager>();
  if (!e.FindObjectOfType<services::RemoteConfigManager>()) AddRemoteReader(managers);
}

struct UiLevel {
  static constexpr const char* kSceneName = "TestLevel";

  engine::test::TestEngine e;
  battle::PatrolLayout camp;
  battle::PatrolObjects objects;
  engine::GameObject* uiRoot = nullptr;
  int loads = 0;  // scene loads of the level scene

  // `extra` adds to the scene after the level screen (test doubles).
  explicit UiLevel(std::function<void(engine::Scene&)> extra = nullptr) {
    EnsureRunManagers(*e);
    camp = battle::LoadPatrolLayout(*e);
    auto build = [this, extra](engine::Scene& scene) {
      ++loads;
      objects = {};
      battle::BuildPlayer(scene, objects);
      battle::BuildPatrol(scene, camp, objects);
      uiRoot = &BuildLevelScreen(scene);
      if (extra) extra(scene);
    };
    e->RegisterScene(kSceneName, build);
    // Leaving the level loads the scene the stored level chooses; let it be this one.
    if (auto* gm = framework::GameManager::Instance()) {
      std::string chosen = gm->ChooseCurrentLevelScene();
      if (!chosen.empty() && chosen != kSceneName) e->RegisterScene(chosen, build);
    }
    e->LoadSceneAsync(kSceneName);
    e->RunUntil([] { return InGameUIManager::Instance() != nullptr; }, 30);
    e->Step();
  }

  InGameUIManager& Manager() { return *InGameUIManager::Instance(); }
  InGameUI& Screen() { return *Manager().InGameUI(); }
  battle::PatrolManager& Patrol() { return *battle::PatrolManager::Instance(); }
  battle::Player& ThePlayer() { return *battle::Player::Instance(); }
  engine::ui::Input& In() { return engine::ui::Input::Of(*e); }
  engine::GameObject& Object(const std::string& name) {
    engine::GameObject* g = uiRoot ? FindDeep(*uiRoot, name) : nullptr;
    if (!g) throw std::runtime_error("no object " + name);
    return *g;
  }
  // A click on the named object's centre, delivered in the next frame.
  void Click(const std::string& name) {
    In().ClickObject(Object(name));
    e->Step();
  }
  // A tap in the middle of the screen, where only the tap area is.
  void TapMiddle() {
    In().Click({static_cast<float>(e->screenWidth) / 2, static_cast<float>(e->screenHeight) / 2});
    e->Step();
  }
  void Start() {
    Click(kTapToStartName);
  }
  void RunRealSeconds(float s) { e->RunSeconds(s); }
};

}  // namespace battle_ui::testing
