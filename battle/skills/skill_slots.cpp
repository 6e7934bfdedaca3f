/*
 * Searches afresh on every call, so callers get null whenever holder or slots are missing.
 */
#include "battle/skills/skill_slots.h"

#include "engine/core/engine.h"

namespace battle {

ISkillSlots* FindSkillSlots(engine::Engine& engine) {
  ISkillSlotsHolder* holder = engine.FindObjectOfType<ISkillSlotsHolder>();
  return holder ? holder->SkillSlots() : nullptr;
}

}  // namespace battle
