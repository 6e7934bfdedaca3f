#include "battle/skills/obtainable_skill.h"

#include "battle_ui/in_game_ui.h"
#include "battle_ui/in_game_ui_manager.h"
#include "battle_ui/slot_manager.h"
#include "battle_ui/slot_ui.h"
#include "engine/core/log.h"

namespace battle {

void ObtainableSkill::OnEnable() {
  if (auto* manager = battle_ui::InGameUIManager::Instance())
    if (auto* screen = manager->InGameUI())
      if (auto* slots = screen->SlotUI()) SlotManager = slots->SlotManager;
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
  battle_ui::SlotManager* slots = SlotManager.Get();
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
