/*
 * Carries out the grant behind each kind of shop offer. Each Grant looks up its receiver when
 * called: a shared instance, a component known to the menu hub, or a bundle card found by product
 * identifier. Gems and tickets can be paid in without their manager, while the other offers log an
 * error and grant nothing when their receiver is missing. Gems and tickets are stored before their
 * animation starts, and packs, the weapon and the unlock-everything offer are granted inside a
 * SaveGroup.
 */
#include "menu/shop/offer_product_so.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/economy/currency_ui.h"
#include "framework/economy/game_economy.h"
#include "framework/economy/ticket_manager.h"
#include "framework/saving/save_group.h"
#include "framework/ui/panel_manager.h"
#include "framework/ui/ray_blocker.h"
#include "framework/ui/ui_manager.h"
#include "menu/shop/bundle.h"
#include "menu/shop/bundle_manager.h"
#include "menu/shop/legendary_weapon_granter.h"
#include "menu/shop/offer_manager.h"
#include "menu/shop/piggy_bank.h"
#include "menu/shop/shop_links.h"
#include "menu/shop/store_ticket_card.h"
#include "menu/shop/unlock_everything_granter.h"

namespace menu {

namespace {
framework::CurrencyUI* Counter() {
  framework::UIManager* hub = framework::UIManager::Instance();
  return hub ? hub->CurrencyUI() : nullptr;
}
}  // namespace

void GemOfferSO::Grant() {
  if (OfferManager* offers = OfferManager::Instance()) {
    offers->GrantGems(gemAmount);
  } else {
    engine::log::Warning("GemOfferSO: no offer manager; the gems go straight to the store");
    if (gemAmount > 0) framework::GameEconomy::AdjustPlayerMoney(gemAmount);
  }
  framework::RayBlocker* blocker = framework::RayBlocker::Instance();
  // From here on each path has to run lower or pass it on, or the transparent ray stays enabled.
  if (blocker) blocker->EnableTransparentRay();
  // Menu rules: the level's close would restart game time and mark a level as playing.
  framework::PanelManager::CleanPanelQueue(nullptr);
  framework::PanelManager::ClosePanelMainMenu(nullptr, nullptr, 0.5f, engine::Ease::OutCubic);
  auto lower = [] {
    // Looks the blocker up again, since the one found above may be gone when the animation ends.
    if (auto* b = framework::RayBlocker::Instance()) b->DisableTransparentRay();
  };
  framework::CurrencyUI* counter = Counter();
  if (!counter) {
    lower();
    return;
  }
  const engine::Transform* target = counter->Target();
  // Only the presentation is limited to 1 to 30, as the full amount was granted above: 12 gems
  // pass 12, 500 pass 30, and 0 passes 1. A counter without a target lends its own position.
  counter->MoneyAnimation(10, GemAnimStartPosition, target ? target->position() : counter->transform().position(),
                          std::clamp(gemAmount, 1, 30), lower);
}

void TicketOfferSO::SetCard(StoreTicketCard* card) { card_ = engine::Ref<engine::Component>(card); }
// The unchecked cast relies on card_ holding nothing but what SetCard stored; a null reference
// stays null.
StoreTicketCard* TicketOfferSO::Card() const { return static_cast<StoreTicketCard*>(card_.Get()); }

void TicketOfferSO::Grant() {
  // Stored first: the flight is only the presentation.
  if (OfferManager* offers = OfferManager::Instance()) {
    offers->GrantTickets(ticketAmount, onTicketChange);
  } else {
    engine::log::Warning("TicketOfferSO: no offer manager; the tickets go straight to the wallet");
    if (ticketAmount > 0) framework::TicketManager::EarnTicket(ticketAmount);
    if (onTicketChange) onTicketChange->Raise();
  }
  if (StoreTicketCard* card = Card()) card->PlayTicketAnimation();
}

// The card found by the latest Grant, or null if that found none.
menu::Bundle* PackOfferSO::Bundle() const { return static_cast<menu::Bundle*>(bundle_.Get()); }

void PackOfferSO::Grant() {
  if (!engine::Engine::HasCurrent()) return;
  engine::Engine& e = engine::Engine::Current();
  framework::UIManager* hub = framework::UIManager::Instance();
  BundleManager* manager = hub ? hub->BundleManager() : nullptr;
  // Searches the scene when the hub is absent or has no bundle manager.
  if (!manager) manager = e.FindObjectOfType<BundleManager>();
  menu::Bundle* card = manager ? manager->GetBundle(ProductId()) : nullptr;
  bundle_ = engine::Ref<engine::Component>(card);
  if (!card) {
    engine::log::Error("PackOfferSO: no bundle card \"" + ProductId() + "\"; nothing granted");
    return;
  }
  if (card->IsGranted()) {
    engine::log::Warning("PackOfferSO: \"" + ProductId() + "\" is a one-time bundle already granted");
    return;
  }
  // This check and the next come before anything is stored, so with no chest screen, or a busy
  // one, the one-time mark stays unset and the bundle can still be granted later.
  IBundleChestOpening* opener = FindBundleChestOpening(e);
  if (!opener) {
    engine::log::Error("PackOfferSO: no bundle chest screen in the menu; \"" + ProductId() + "\" is not granted");
    return;
  }
  if (!opener->CanStart()) {
    engine::log::Warning("PackOfferSO: a chest is being opened; \"" + ProductId() + "\" is not granted now");
    return;
  }
  BundleData = card->BundleData;
  // Every chest's cards, the gems, the tickets and the one-time mark go to the store together.
  framework::SaveGroup grant;
  opener->StartBundleChestReward(*card);
  card->ProcessOneTimeGrant();
}

void LegendWeaponOfferSO::Grant() {
  if (LegendaryWeaponGranter* granter = LegendaryWeaponGranter::Instance()) {
    framework::SaveGroup grant;  // the weapon with its mark
    // BuyLegendaryWeapon itself turns down a missing card or a repeated grant, so neither is
    // tested here.
    granter->BuyLegendaryWeapon();
  } else {
    engine::log::Error("LegendWeaponOfferSO: no legendary weapon granter in the menu; \"" + ProductId() +
                       "\" is not granted");
  }
}

void UnlockEverythingOfferSO::Grant() {
  if (UnlockEverythingGranter* granter = UnlockEverythingGranter::Instance()) {
    framework::SaveGroup grant;  // every weapon, the marks and the tickets
    granter->BuyUnlockEverything();
  } else {
    engine::log::Error("UnlockEverythingOfferSO: no unlock-everything granter in the menu; \"" + ProductId() +
                       "\" is not granted");
  }
}

void PiggyBankOfferSO::Grant() {
  framework::UIManager* hub = framework::UIManager::Instance();
  PiggyBank* bank = hub ? hub->PiggyBank() : nullptr;
  // The search needs a current engine; without one the bank stays null and the error below is
  // logged.
  if (!bank && engine::Engine::HasCurrent()) bank = engine::Engine::Current().FindObjectOfType<PiggyBank>();
  if (!bank) {
    engine::log::Error("PiggyBankOfferSO: no piggy bank in the menu");
    return;
  }
  // What breaking the bank gives is left to the bank, and no SaveGroup is opened around it here.
  bank->OnBreak();
}

}  // namespace menu
