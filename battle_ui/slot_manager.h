#pragma once
// The skills obtained in a level, in up to MaxSlot slots. A card's pick hands its skill copy
// here (ObtainSkill): the first pick of a skill makes the manager's own copy, gives it the
// first free slot and activates it at level 1; each later pick of the same skill (same ID)
// deactivates it, raises its level and activates it again.
#include <vector>

#include "battle/skills/skill_slots.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace battle {
class ObtainableSkill;
class Skill;
}  // namespace battle

namespace battle_ui {

class Slot;

class SlotManager : public engine::Component, public battle::ISkillSlots {
 public:
  static constexpr float kSlotAppearDuration = 0.5f;  // game time

  std::vector<engine::Ref<battle::ObtainableSkill>> ObtainedSkills;  // in the order obtained
  int MaxSlot = 3;  // also the number of cards a level-up draw offers
  std::vector<engine::Ref<battle_ui::Slot>> SlotList;  // collected when the manager is created

  // Where skill copies live: the spawner's SlotSpawn, taken on first use.
  engine::GameObject* SkillHolder();

  void ObtainSkill(battle::ObtainableSkill& skill) override;
  // The owned skill with the same ID, or null.
  battle::ObtainableSkill* GetSkill(const battle::Skill& skill) const;
  battle::ObtainableSkill* GetObtainedSkill(const battle::Skill& skill) const { return GetSkill(skill); }
  battle::ObtainableSkill* GetSkill(int id) const;

  void Awake() override;

 private:
  battle_ui::Slot* FirstFreeSlot();
  engine::Ref<engine::GameObject> skillHolder_;
};

}  // namespace battle_ui
