/*
 * Gives the legendary weapon unless its flag is already stored, then presents it.
 * BuyLegendaryWeapon goes in a fixed order: level, flag, channel, and last the queued reveal
 * popup, whose callback leads to GoToLegendaryWeapon. Without the popup only the presentation is
 * lost, as the grant is stored by then.
 */
#include "menu/shop/legendary_weapon_granter.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/settings.h"
#include "framework/ui/panel_manager.h"
#include "menu/shop/prompt_manager.h"
#include "menu/shop/shop_builder.h"
#include "menu/tabs/tab_switching.h"
#include "menu/weapons/weapon_state_handler.h"
#include "menu/weapons/weapon_store.h"

namespace menu {

bool LegendaryWeaponGranter::Granted() {
  // Without a current engine there are no settings to read and the answer is false; a key never
  // written reads as 0, which is false too.
  return engine::Engine::HasCurrent() && engine::Engine::Current().settings().GetInt(kLegendaryWeaponGrantedKey, 0) == 1;
}

void LegendaryWeaponGranter::BuyLegendaryWeapon() {
  WeaponStore* card = weaponCard.Get();
  // Checked before anything is stored, so the flag is not set for a weapon that no card could
  // receive.
  if (!card) {
    engine::log::Error("LegendaryWeaponGranter: no legendary weapon card; nothing granted");
    return;
  }
  if (Granted()) {
    engine::log::Warning("LegendaryWeaponGranter: the legendary weapon has been granted already");
    return;
  }
  card->BuyLegendary();  // the weapon's level is stored here
  // The flag with the weapon, before anything is shown: the reveal's action may switch tabs
  // at once, and a kill during the presentation must find the offer granted.
  engine().settings().SetInt(kLegendaryWeaponGrantedKey, 1);
  if (OnLegendaryWeaponGranted) OnLegendaryWeaponGranted->Raise();
  PromptManager* prompts = PromptManager::Instance();
  shared_ui::GamePanel* reveal = prompts ? prompts->legendaryWeaponDisplayPanel.Get() : nullptr;
  engine::Ref<LegendaryWeaponGranter> self(this);
  if (reveal)
    framework::PanelManager::RequestQueueMainMenu(
        reveal,
        [self] {
          if (self) self->GoToLegendaryWeapon();
        },
        0.5f, engine::Ease::OutCubic);
  else
    engine::log::Warning("LegendaryWeaponGranter: no legendary reveal popup in the menu");
}

void LegendaryWeaponGranter::GoToLegendaryWeapon() {
  // A switcher set in the scene wins over the shared instance.
  TabSwitching* tabs = tabSwitcher ? tabSwitcher.Get() : TabSwitching::Instance();
  if (tabs) tabs->SwitchToWeaponsTab();
  WeaponStore* card = weaponCard.Get();
  if (!card) return;
  card->SetScrollPosition(2, nullptr, 0.3f, true, false);
  if (WeaponStateHandler* handler = card->StateHandler()) handler->OnButtonMainPressed();
}

}  // namespace menu
