/*
 * Turns a picked skill into an owned one. ObtainSkill finds it by ID and restarts it one level
 * higher, or copies it into the first free slot. ObtainedSkills and the icons' IsOccupied flags
 * are the shared state, and for a new skill both change only after the last early return.
 */
#include "battle_ui/slot_manager.h"

#include <string>

#include "battle/skills/obtainable_skill.h"
#include "battle/spawn_manager.h"
#include "battle_ui/slot.h"
#include "battle_ui/slot_icon.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"

namespace battle_ui {

void SlotManager::Awake() {
  // Clearing first keeps a repeated call from listing slots twice; the order found here is the
  // order in which slots fill.
  SlotList.clear();
  for (Slot* slot : gameObject().GetComponentsInChildren<Slot>(true)) SlotList.emplace_back(slot);
}

engine::GameObject* SlotManager::SkillHolder() {
  if (!skillHolder_)
    if (auto* spawner = battle::SpawnManager::Instance()) skillHolder_ = spawner->SlotSpawn.Get();
  return skillHolder_.Get();
}

battle::ObtainableSkill* SlotManager::GetSkill(int id) const {
  for (const auto& owned : ObtainedSkills)
    if (battle::ObtainableSkill* s = owned.Get())
      if (s->ID == id) return s;
  return nullptr;
}

battle::ObtainableSkill* SlotManager::GetSkill(const battle::Skill& skill) const { return GetSkill(skill.ID); }

Slot* SlotManager::FirstFreeSlot() {
  for (const auto& ref : SlotList)
    if (Slot* slot = ref.Get())
      if (SlotIcon* icon = slot->SlotIcon(); icon && !icon->IsOccupied) return slot;
  return nullptr;
}

void SlotManager::ObtainSkill(battle::ObtainableSkill& skill) {
  // Checked before the free slot, so an owned skill can still level up when all slots are taken.
  if (battle::ObtainableSkill* owned = GetSkill(skill)) {
    // The level changes only while the skill is off, so ActivateSkill starts with the new level.
    owned->DeactivateSkill();
    owned->SetLevel(owned->Level() + 1);
    owned->ActivateSkill();
    return;
  }
  Slot* slot = FirstFreeSlot();
  if (!slot) {
    engine::log::Error("SlotManager: no free slot for '" + skill.NameTag + "' (ID " + std::to_string(skill.ID) +
                       "); not obtained");
    return;
  }
  engine::GameObject* holder = SkillHolder();
  if (!holder) {
    engine::log::Warning("SlotManager: the spawner has no skill holder; the copy sits under the slots");
    holder = &gameObject();
  }
  battle::Skill* made = battle::Skill::InstantiateCopy(skill, *holder);
  auto* copy = dynamic_cast<battle::ObtainableSkill*>(made);
  // A failed cast returns before the slot or the list is touched, so the slot stays free.
  if (!copy) {
    engine::log::Error("SlotManager: the copy of '" + skill.NameTag + "' is no obtainable skill");
    return;
  }
  copy->SetType(skill.ID);
  ObtainedSkills.emplace_back(copy);
  SlotIcon* icon = slot->SlotIcon();
  copy->SlotIcon = icon;
  // Marks the slot taken for FirstFreeSlot, and keeps SlotIcon::Start from wiping the sprite set
  // below.
  icon->IsOccupied = true;
  if (engine::ui::Image* image = icon->skillIcon.Get()) {
    image->SetSprite(copy->slotIconSprite);
    image->SetAlpha(1);
  }
  slot->Appear(nullptr, kSlotAppearDuration, engine::Ease::OutCubic);
  copy->SetLevel(copy->Level() + 1);
  copy->ActivateSkill();
}

}  // namespace battle_ui
