#pragma once
// A test level: a fresh engine with the level screen stand-in, the player and the patrol
// built by the level builder from the camp layout (the real asset unless one is given).
#include <functional>
#include <string>

#include "battle/dolly_cart.h"
#include "battle/dolly_manager.h"
#include "battle/guardian.h"
#include "battle/patrol_builder.h"
#include "battle/patrol_layout.h"
#include "battle/patrol_manager.h"
#include "battle/patrol_movement.h"
#include "battle/player.h"
#include "battle/testing/level_screen_recorder.h"
#include "engine/core/engine.h"
#include "engine/core/test_support.h"

namespace battle::testing {

struct PatrolLevel {
  engine::test::TestEngine e;
  battle::PatrolLayout camp;
  battle::PatrolObjects objects;
  LevelScreenRecorder* screen = nullptr;
  HealthBarRecorder* health = nullptr;

  // `adjust` may change the layout before the scene is built.
  explicit PatrolLevel(std::function<void(battle::PatrolLayout&)> adjust = nullptr) {
    camp = battle::LoadPatrolLayout(*e);
    if (adjust) adjust(camp);
    e->RegisterScene("TestLevel", [this](engine::Scene& scene) {
      engine::GameObject& ui = scene.CreateObject("LevelScreen");
      screen = ui.AddComponent<LevelScreenRecorder>();
      health = ui.AddComponent<HealthBarRecorder>();
      battle::BuildPlayer(scene, objects);
      battle::BuildPatrol(scene, camp, objects);
    });
    e->LoadSceneAsync("TestLevel");
    e->RunUntil([this] { return objects.patrol != nullptr && Dolly() && Dolly()->DollyCount() >= 1; }, 30);
    e->Step();
  }

  PatrolManager& Patrol() { return *PatrolManager::Instance(); }
  DollyManager* Dolly() { return DollyManager::Instance(); }
  PatrolMovement& Movement() { return *Dolly()->PatrolMovement(); }
  Player& ThePlayer() { return *Player::Instance(); }
  int Carts() { return static_cast<int>(Dolly()->DollyCount()); }
  DollyCart& Cart(int i) { return *Dolly()->CartAt(i); }
  Guardian* Rider(int i) { return Dolly()->CartAt(i) ? Dolly()->CartAt(i)->AttachedGuardian.Get() : nullptr; }

  // Buys a fellow and lets it board (the pit stop is made reachable at once).
  void AddFellow() {
    Patrol().pitStopDistance = 200;
    Patrol().SetCurrentState(PatrolState::Adding);
    e->RunUntil([this] { return Patrol().CurrentState() == PatrolState::Running; }, 60 * 30);
  }
  void RunSeconds(float s) { e->RunSeconds(s); }
};

}  // namespace battle::testing
