/*
 * Ties a slot skill to the level's slot manager and to its own timer: enabling finds the slots and
 * routes TimeEnd to OnTimeEnded, and InitializeSkill asks the slots for the skill instead of
 * activating this object.
 */
#include "battle/skills/obtainable_skill.h"

#include "engine/core/log.h"

namespace battle {

void ObtainableSkill::OnEnable() {
  if (ISkillSlots* slots = FindSkillSlots(engine())) SlotManager = slots;
  // Guards against a second subscription, which would run OnTimeEnded twice per expiry.
  if (!subscribed_) {
    timeEndToken_ = TimeEnd().Subscribe([this] { OnTimeEnded(); });
    subscribed_ = true;
  }
}

void ObtainableSkill::OnDisable() {
  if (subscribed_) TimeEnd().Unsubscribe(timeEndToken_);
  subscribed_ = false;
}

void ObtainableSkill::ActivateSkill() { SetIsActivated(true); }

void ObtainableSkill::InitializeSkill() {
  ISkillSlots* slots = SlotManager.Get();
  if (!slots) {
    engine::log::Error("ObtainableSkill: no skill slots in the level; '" + NameTag + "' is not obtained");
    return;
  }
  slots->ObtainSkill(*this);
}

void ObtainableSkill::CopyAuthoredFrom(const ObtainableSkill& from) {
  CopySkillFrom(from);
  slotIconSprite = from.slotIconSprite;
  isPermanent_ = from.isPermanent_;
}

}  // namespace battle
