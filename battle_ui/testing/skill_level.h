#pragma once
// A whole test level (the level screen with its skill slots, the player and patrol, and the
// camp of level 1 with its spawner, fences, tent and trap spots) with a skill picker.
// StartPlay() starts the level so game time runs. battle::testing::SkillLevel is the same
// level without the screen, for the skills alone.
#include <memory>

#include "battle/base_enemy.h"
#include "battle/level_builder.h"
#include "battle/spawn_manager.h"
#include "battle/testing/wave_test_scene.h"
#include "battle_ui/testing/skill_pick.h"
#include "battle_ui/testing/ui_level.h"

namespace battle_ui::testing {

struct SkillLevel {
  UiLevel ui{[](engine::Scene& scene) { battle::BuildCamp(scene.CreateObject("Battle"), 1); }};
  SkillPicker picks{*ui.e};

  engine::Engine& E() { return *ui.e; }
  SlotManager& Slots() { return *LevelSlotManager(); }
  battle::SpawnManager& Spawner() { return *battle::SpawnManager::Instance(); }
  battle::Player& ThePlayer() { return ui.ThePlayer(); }
  void StartPlay() {
    ui.e->RunFrames(2);
    ui.Start();
  }
  // Starts the level with no waves, so only the enemies a test places are there.
  void StartQuiet() {
    Spawner().WaveStatsSO = std::make_shared<battle::WaveList>();
    StartPlay();
  }
  void Seconds(float s) { ui.e->RunFrames(static_cast<int>(s * 60.f + 0.5f)); }
  battle::BaseEnemy* PlaceEnemy(engine::Vector3 at, float health = 10000) {
    return battle::testing::PlaceEnemy(E(), at, health);
  }
  battle::BaseEnemy* PlaceBoss(engine::Vector3 at, float health = 10000) {
    return battle::testing::PlaceBoss(E(), at, health);
  }
};

}  // namespace battle_ui::testing
