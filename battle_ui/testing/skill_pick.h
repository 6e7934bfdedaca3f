#pragma once
// Grants skills the way a level-up card's pick does, for tests and the bot until the level-up
// offer exists: each card's own copy of its skill is made once, under the slot manager's
// skill holder, from the skill catalog's template and tagged with the card's ID; a pick calls
// InitializeSkill on that copy (an obtainable skill goes to SlotManager::ObtainSkill, a
// consumable acts at once).
#include <map>
#include <stdexcept>

#include "battle/skills/skill.h"
#include "battle/skills/skill_catalog.h"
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

class SkillPicker {
 public:
  explicit SkillPicker(engine::Engine& e) : e_(e) {}

  // The card's copy of the skill (made on first use); the card's ID is the skill type's
  // number unless given.
  battle::Skill& Card(battle::SkillType type, int id = -1) {
    if (id < 0) id = static_cast<int>(type);
    auto it = cards_.find(id);
    if (it != cards_.end() && it->second) return *it->second.Get();
    SlotManager* slots = LevelSlotManager();
    engine::GameObject* holder = slots ? slots->SkillHolder() : nullptr;
    if (!holder) throw std::runtime_error("no skill holder in the level");
    battle::SkillTemplate t = battle::SkillCatalog::Of(e_, type);
    battle::Skill* skill = battle::Skill::Instantiate(t.Build, t.Name, *holder);
    if (!skill) throw std::runtime_error("no skill template");
    skill->SetType(id);
    cards_[id] = skill;
    return *skill;
  }

  // A pick of the card.
  battle::Skill& Pick(battle::SkillType type, int id = -1) {
    battle::Skill& card = Card(type, id);
    card.InitializeSkill();
    return card;
  }

 private:
  engine::Engine& e_;
  std::map<int, engine::Ref<battle::Skill>> cards_;
};

}  // namespace battle_ui::testing
