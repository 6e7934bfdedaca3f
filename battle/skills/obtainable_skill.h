#pragma once
// A skill that takes one of the level's skill slots and gains a level each time it is picked
// again. The slot manager holds its own copy of it; the card's copy only asks for it.
#include <string>

#include "battle/skills/skill.h"
#include "battle/skills/skill_slots.h"
#include "engine/core/object.h"

namespace battle {

class ObtainableSkill : public Skill, public IObtainable {
 public:
  // ---- fields
  engine::Ref<ISkillSlots> SlotManager;  // the level's slots (found when enabled)
  std::string slotIconSprite;            // data: shown in the slot
  engine::Ref<ISkillSlotIcon> SlotIcon;  // the slot icon it occupies (set by the slots)

  // ---- IObtainable
  bool IsPermanent() const override { return isPermanent_; }
  void SetIsPermanent(bool value) override { isPermanent_ = value; }
  ObtainableSkill* GetSkill() override { return this; }

  void ActivateSkill() override;
  void InitializeSkill() override;
  virtual void OnTimeEnded() = 0;

  void OnEnable() override;
  void OnDisable() override;

  void CopyAuthoredFrom(const ObtainableSkill& from);

 private:
  bool isPermanent_ = false;
  engine::EventToken timeEndToken_ = 0;
  bool subscribed_ = false;
};

}  // namespace battle
