#pragma once
// The card picks of battle::testing::SkillPicker, with the card copies under the level
// screen's slot manager's skill holder.
#include "battle/testing/skill_pick.h"
#include "battle_ui/in_game_ui.h"
#include "battle_ui/in_game_ui_manager.h"
#include "battle_ui/slot_manager.h"
#include "battle_ui/slot_ui.h"
#include "engine/core/engine.h"

namespace battle_ui::testing {

inline SlotManager* LevelSlotManager() {
  auto* manager = InGameUIManager::Instance();
  InGameUI* screen = manager ? manager->InGameUI() : nullptr;
  battle_ui::SlotUI* slots = screen ? screen->SlotUI() : nullptr;
  return slots ? slots->SlotManager.Get() : nullptr;
}

class SkillPicker : public battle::testing::SkillPicker {
 public:
  explicit SkillPicker(engine::Engine& e)
      : battle::testing::SkillPicker(e, [] {
          SlotManager* slots = LevelSlotManager();
          return slots ? slots->SkillHolder() : nullptr;
        }) {}
};

}  // namespace battle_ui::testing
