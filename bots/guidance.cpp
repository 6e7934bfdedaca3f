/*
 * Looks the guidance up afresh on each call and keeps no state: the track's guiding step is found
 * first, then its concrete class decides which buttons are candidates.
 */
#include "bots/guidance.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "framework/flow/ftue_type.h"
#include "menu/guidance/main_menu_ftue_steps.h"
#include "shared_ui/guidance/ftue_manager.h"
#include "shared_ui/guidance/ftue_sequence.h"
#include "shared_ui/guidance/ftue_sequence_data.h"

namespace bots {

shared_ui::FTUESequence* PlayingStep(framework::FTUEType track) {
  shared_ui::FTUEManager* m = shared_ui::FTUEManager::Instance();
  shared_ui::FTUESequenceData* steps = m ? m->GetFTUESequenceData(track) : nullptr;
  if (!steps) return nullptr;
  // The first sequence in list order that is both active and guiding wins; empty references are
  // skipped.
  for (auto& ref : steps->ftueSequences)
    if (shared_ui::FTUESequence* s = ref.Get(); s && s->gameObject().activeInHierarchy() && s->IsGuiding()) return s;
  return nullptr;
}

engine::ui::Button* GuidedCopy() {
  shared_ui::FTUESequence* step = PlayingStep(framework::FTUEType::MainMenu);
  auto shown = [](const engine::Ref<engine::ui::Button>& b) -> engine::ui::Button* {
    engine::ui::Button* button = b.Get();
    return button && button->gameObject().activeInHierarchy() && button->IsInteractable() ? button : nullptr;
  };
  // With no guiding step the pointer is null, each cast of it gives null too, and the function
  // falls through to its last return.
  if (auto* tab = dynamic_cast<menu::MainMenuFtueTouchWeaponTab*>(step)) return shown(tab->weaponTabButton);
  if (auto* equip = dynamic_cast<menu::MainMenuFtueEquipWeapon*>(step)) {
    // Order decides when several copies are pressable: with the card hidden and unlock and equip
    // both shown, unlock is returned.
    for (auto* copy : {&equip->buttonCard, &equip->buttonUnlock, &equip->buttonEquip, &equip->buttonJourneyTab})
      if (engine::ui::Button* b = shown(*copy)) return b;
    return nullptr;
  }
  if (auto* start = dynamic_cast<menu::MainMenuFtueStartMap*>(step)) return shown(start->startMapButton);
  return nullptr;
}

}  // namespace bots
