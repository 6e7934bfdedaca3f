/*
 * Runs the repeating timer of a skill: activation fills it and deploys at once, and each expiry
 * raises TimeEnd, whose subscriber deploys again.
 */
#include "battle/skills/cooldown_skill.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace battle {

void CooldownSkill::ActivateSkill() {
  SetIsActivated(true);
  _remainingTime = duration;
  DeploySkill();
}

void CooldownSkill::DeploySkill() { engine::log::Info("SkillDeployed"); }

void CooldownSkill::CooldownStep() {
  if (!IsActivated()) return;
  _remainingTime -= engine().time().deltaTime;
  SetSlotFill(duration > 0 ? _remainingTime / duration : 0);
  // The timer restarts before the event is raised, so handlers see a full period; the overshoot
  // below zero is dropped.
  if (_remainingTime < 0) {
    _remainingTime = duration;
    TimeEnd().Raise();
  }
}

void CooldownSkill::SetSlotFill(float fill) {
  if (ISkillSlotIcon* icon = SlotIcon.Get()) icon->SetCooldownFill(fill);
}

void CooldownSkill::CopyAuthoredFrom(const CooldownSkill& from) {
  ObtainableSkill::CopyAuthoredFrom(from);
  levelInfo = from.levelInfo;
  duration = from.duration;
}

}  // namespace battle
