#include "battle/skills/cooldown_skill.h"

#include "battle_ui/slot_icon.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"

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
  if (_remainingTime < 0) {
    _remainingTime = duration;
    TimeEnd().Raise();
  }
}

void CooldownSkill::SetSlotFill(float fill) {
  if (battle_ui::SlotIcon* icon = SlotIcon.Get())
    if (engine::ui::Image* image = icon->cooldownImage.Get()) image->SetFillAmount(fill);
}

void CooldownSkill::CopyAuthoredFrom(const CooldownSkill& from) {
  ObtainableSkill::CopyAuthoredFrom(from);
  levelInfo = from.levelInfo;
  duration = from.duration;
}

}  // namespace battle
