#pragma once
// A test level for the skills without the level screen: BattleLevel with the camp of level 1
// (its spawner, fences, tent and trap spots), stand-in skill slots and a skill picker.
// StartPlay() starts the level so game time runs.
#include <memory>
#include <stdexcept>
#include <vector>

#include "battle/base_enemy.h"
#include "battle/level_builder.h"
#include "battle/skills/obtainable_skill.h"
#include "battle/skills/skill_slots.h"
#include "battle/spawn_manager.h"
#include "battle/testing/battle_level.h"
#include "battle/testing/skill_pick.h"
#include "battle/testing/wave_test_scene.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace battle::testing {

// A slot face that keeps the last cooldown fill it was given.
class SlotIconRecorder : public engine::Component, public ISkillSlotIcon {
 public:
  float fill = -1;
  void SetCooldownFill(float f) override { fill = f; }
};

// Stands in for the level screen's slots, with as many slots as there are skills. As the
// real ones do, the first pick of a skill (by ID) makes the slots' own copy under the skill
// holder, with a face of its own, and activates it at level 1; a later pick deactivates that
// copy, raises its level and activates it again.
class SkillSlotsStandIn : public engine::Component, public ISkillSlotsHolder, public ISkillSlots {
 public:
  std::vector<engine::Ref<ObtainableSkill>> ObtainedSkills;  // in the order obtained

  ISkillSlots* SkillSlots() override { return this; }

  void ObtainSkill(ObtainableSkill& skill) override {
    for (const auto& ref : ObtainedSkills)
      if (ObtainableSkill* owned = ref.Get(); owned && owned->ID == skill.ID) {
        owned->DeactivateSkill();
        owned->SetLevel(owned->Level() + 1);
        owned->ActivateSkill();
        return;
      }
    engine::GameObject* holder = SpawnerSkillHolder();
    auto* copy = dynamic_cast<ObtainableSkill*>(Skill::InstantiateCopy(skill, holder ? *holder : gameObject()));
    if (!copy) throw std::runtime_error("the copy is no obtainable skill");
    copy->SetType(skill.ID);
    ObtainedSkills.emplace_back(copy);
    copy->SlotIcon = gameObject().CreateChild("SlotIcon").AddComponent<SlotIconRecorder>();
    copy->SetLevel(copy->Level() + 1);
    copy->ActivateSkill();
  }
};

struct SkillLevel {
  BattleLevel stage{[](engine::Scene& scene) {
    BuildCamp(scene.CreateObject("Battle"), 1);
    scene.CreateObject("SkillSlots").AddComponent<SkillSlotsStandIn>();
  }};
  SkillPicker picks{*stage.e};

  engine::Engine& E() { return *stage.e; }
  SkillSlotsStandIn& Slots() { return *E().FindObjectOfType<SkillSlotsStandIn>(); }
  SpawnManager& Spawner() { return *SpawnManager::Instance(); }
  Player& ThePlayer() { return stage.ThePlayer(); }
  void StartPlay() {
    stage.e->RunFrames(2);
    stage.Start();
  }
  // Starts the level with no waves, so only the enemies a test places are there.
  void StartQuiet() {
    Spawner().WaveStatsSO = std::make_shared<WaveList>();
    StartPlay();
  }
  void Seconds(float s) { stage.Seconds(s); }
  BaseEnemy* PlaceEnemy(engine::Vector3 at, float health = 10000) { return testing::PlaceEnemy(E(), at, health); }
  BaseEnemy* PlaceBoss(engine::Vector3 at, float health = 10000) { return testing::PlaceBoss(E(), at, health); }
};

}  // namespace battle::testing
