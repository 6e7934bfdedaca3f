#pragma once
// A whole test level (the level screen with its skill slots, the player and patrol, and the
// camp of level 1 with its spawner, fences, tent and trap spots) with a skill picker.
// StartPlay() starts the level so game time runs.
#include "battle/level_builder.h"
#include "battle/spawn_manager.h"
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
};

}  // namespace battle_ui::testing
