/*
 * Activation sets the activated flag; deactivation logs an error and leaves that flag as it is.
 */
#include "battle/skills/consumable_skill.h"

#include "engine/core/log.h"

namespace battle {

void ConsumableSkill::ActivateSkill() { SetIsActivated(true); }

void ConsumableSkill::DeactivateSkill() {
  engine::log::Error("ConsumableSkill: '" + NameTag + "' cannot be deactivated (not implemented)");
}

}  // namespace battle
