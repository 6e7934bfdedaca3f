/*
 * Carries out the purchase of the unlock-everything offer and keeps the stored flag that says it
 * was made. BuyUnlockEverything buys on every listed weapon card, stores the flags, raises
 * OnUnlockEverything, adds the tickets and then queues the reveal popup. PlayTicketAnimation is
 * handed to that popup as its callback and is display only, since the tickets have been earned by
 * then.
 */
#include "menu/shop/unlock_everything_granter.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/settings.h"
#include "framework/economy/currency_ui.h"
#include "framework/economy/ticket_manager.h"
#include "framework/economy/ticket_ui.h"
#include "framework/ui/panel_manager.h"
#include "framework/ui/ray_blocker.h"
#include "framework/ui/ui_manager.h"
#include "menu/remote_values.h"
#include "menu/shop/bundle_manager.h"
#include "menu/shop/prompt_manager.h"
#include "menu/shop/shop_builder.h"
#include "menu/weapons/weapon_state_manager.h"
#include "menu/weapons/weapon_store.h"

namespace menu {

// Without a current engine the answer is false, as it is when the key was not stored yet.
bool UnlockEverythingGranter::Granted() {
  return engine::Engine::HasCurrent() && engine::Engine::Current().settings().GetInt(kUnlockEverythingGrantedKey, 0) == 1;
}

void UnlockEverythingGranter::BuyUnlockEverything() {
  WeaponStateManager* weapons = WeaponStateManager::Instance();
  if (!weapons && engine::Engine::HasCurrent()) weapons = engine().FindObjectOfType<WeaponStateManager>(true);
  if (!weapons) {
    engine::log::Error("UnlockEverythingGranter: no weapon cards in the menu; nothing granted");
    return;
  }
  // A repeated call leaves here, before the cards, the channel and the tickets, so the tickets are
  // earned once.
  if (Granted()) {
    engine::log::Warning("UnlockEverythingGranter: everything has been unlocked already");
    return;
  }
  // A copy: a card's state change may touch the list.
  const std::vector<engine::Ref<WeaponStore>> cards = weapons->weaponList;
  for (const auto& ref : cards)
    if (WeaponStore* card = ref.Get()) card->BuyWeapon();
  // The flags, the channel and the tickets with the weapons, before anything is shown.
  engine::Settings& settings = engine().settings();
  settings.SetInt(kUnlockEverythingGrantedKey, 1);
  settings.SetInt(kLegendaryWeaponGrantedKey, 1);
  if (OnUnlockEverything) OnUnlockEverything->Raise();
  const auto& record = menu::RemoteValues::UnlockEverythingBundle();
  // With no bundle record the weapons and flags are still granted, and the ticket count is 0,
  // which skips EarnTicket.
  const int tickets = record ? record->ticketAmount : 0;
  if (tickets > 0) framework::TicketManager::EarnTicket(tickets);
  PromptManager* prompts = PromptManager::Instance();
  shared_ui::GamePanel* reveal = prompts ? prompts->allWeaponsDisplayPanel.Get() : nullptr;
  engine::Ref<UnlockEverythingGranter> self(this);
  // Without the popup the ticket flight is dropped as well, but nothing granted above depends on
  // it.
  if (reveal)
    framework::PanelManager::RequestQueueMainMenu(
        reveal,
        [self] {
          // The popup calls back later, when this granter may be gone, so the callback goes
          // through a Ref instead of a bare this.
          if (self) self->PlayTicketAnimation();
        },
        0.5f, engine::Ease::OutCubic);
  else
    engine::log::Warning("UnlockEverythingGranter: no all-weapons reveal popup in the menu");
  if (BundleManager* bundles = bundleManager.Get()) bundles->RebuildAllLayoutGroups();
}

void UnlockEverythingGranter::PlayTicketAnimation() {
  framework::UIManager* hub = framework::UIManager::Instance();
  framework::CurrencyUI* counter = hub ? hub->CurrencyUI() : nullptr;
  framework::TicketUI* ticketUI = counter ? counter->TicketUI() : nullptr;
  // The icons fly to the third ticket object, index 2, so the list needs at least three entries
  // before it is indexed.
  engine::GameObject* target =
      ticketUI && ticketUI->TicketObjects().size() >= 3 ? ticketUI->TicketObjects()[2].Get() : nullptr;
  if (!target) {
    engine::log::Warning("UnlockEverythingGranter: no ticket display to fly the tickets to");
    return;
  }
  // Blocking starts after the early return above, so a missing target cannot leave input blocked.
  // The callback passed to TicketAnimation lifts the block, and looks the blocker up again because
  // it may have changed by then.
  if (framework::RayBlocker* blocker = framework::RayBlocker::Instance()) blocker->EnableTransparentRay();
  const engine::Vector3 from = bundleManager ? bundleManager->transform().position() : transform().position();
  counter->TicketAnimation(from, target->transform().position(), kTicketIcons, [] {
    if (framework::RayBlocker* blocker = framework::RayBlocker::Instance()) blocker->DisableTransparentRay();
  });
}

}  // namespace menu
