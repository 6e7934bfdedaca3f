#pragma once
// The level's skill slots, as the skills see them. The level screen owns the slots (its slot
// manager and slot icons implement these); a skill finds them through the screen that holds
// them, the first active holder in the loaded scenes, each time it is enabled. With none in
// the scene a skill has no slots: a pick of an obtainable skill is logged and dropped.
namespace engine {
class Engine;
}

namespace battle {

class ObtainableSkill;

// The face of the slot an obtained skill occupies.
class ISkillSlotIcon {
 public:
  virtual ~ISkillSlotIcon() = default;
  // A cooldown skill's share of its period that is left, 0..1.
  virtual void SetCooldownFill(float fill) = 0;
};

// The slot manager. The first pick of a skill (by ID) makes the manager's own copy, gives it
// a free slot (its icon) and activates it at level 1; a later pick of the same skill levels
// that copy up.
class ISkillSlots {
 public:
  virtual ~ISkillSlots() = default;
  virtual void ObtainSkill(ObtainableSkill& skill) = 0;
};

// The level screen that holds the slots; null slots while it has none.
class ISkillSlotsHolder {
 public:
  virtual ~ISkillSlotsHolder() = default;
  virtual ISkillSlots* SkillSlots() = 0;
};

// The slots of the first active holder in the loaded scenes, or null.
ISkillSlots* FindSkillSlots(engine::Engine& engine);

}  // namespace battle
