/*
 * Runs a chest card whose daily form moves through three stages, held in two saved flags: free
 * chest, second claim, then gems. Enabling the card loads the flags and clears them on a new day;
 * UpdateChestCard draws the current stage and OpenChest acts on it. Both work out the stage with
 * the same two conditions, so a change to one must be made in the other. The claim or payment
 * comes before the chest is opened, and only after a check that a screen can open it.
 */
#include "menu/shop/store_chest_card.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/settings.h"
#include "framework/core/qv_debug.h"
#include "framework/economy/currency_ui.h"
#include "framework/economy/game_economy.h"
#include "framework/economy/money_formatter.h"
#include "framework/economy/ticket_manager.h"
#include "framework/effects/haptic_manager.h"
#include "framework/saving/save_group.h"
#include "framework/ui/ui_manager.h"
#include "menu/remote_values.h"
#include "menu/shop/prompt_manager.h"
#include "menu/shop/shop_clock.h"
#include "menu/shop/shop_links.h"
#include "services/ads/rewarded_video_request.h"
#include "services/analytics/analytics_manager.h"
#include "shared_ui/guidance/ftue_manager.h"

namespace menu {

namespace {
engine::Settings& Store() { return engine::Engine::Current().settings(); }
void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
void Event(const std::string& name) { services::AnalyticsManager::CustomEventWithoutLevel(name); }
}  // namespace

std::string StoreChestCard::RarityName(battle::Rarity r) {
  switch (r) {
    case battle::Rarity::Common: return "Common";
    case battle::Rarity::Rare: return "Rare";
    case battle::Rarity::Epic: return "Epic";
    case battle::Rarity::Legendary: return "Legendary";
  }
  // Reached only by a value outside the enumerators. The names become part of analytics event
  // names, so renaming one changes those events.
  return "Common";
}

void StoreChestCard::Awake() {
  if (chestButton) chestButton->onClick.AddListener([this] {
      OpenChest();
      framework::HapticManager::Haptic(framework::HapticType::Selection);
    });
}

void StoreChestCard::Start() {
  const menu::MainMenuRemoteValues& v = menu::RemoteValues::MainMenuRemoteValues();
  // The remote prices are used all together or not at all: with a common price of 800 and a rare
  // price of 0, the cards fall back to 1000, 3000 and 5000.
  const bool known = v.commonChestPrice > 0 && v.rareChestPrice > 0 && v.epicChestPrice > 0;
  if (!known && chestRarity != battle::Rarity::Legendary)
    framework::QVDebug::Log("ERR (REMOTE): Failed to chest price data from remote!");
  switch (chestRarity) {
    case battle::Rarity::Common: price = known ? v.commonChestPrice : 1000; break;
    case battle::Rarity::Rare: price = known ? v.rareChestPrice : 3000; break;
    case battle::Rarity::Epic: price = known ? v.epicChestPrice : 5000; break;
    // No remote price exists for this rarity, so the price field keeps its scene value.
    case battle::Rarity::Legendary: break;
  }
  // The label's text is set only here; UpdateChestCard just shows or hides it.
  if (gemPriceLabel) gemPriceLabel->SetText(framework::MoneyFormatter::FormatMoney(price));
  UpdateChestCard();
}

void StoreChestCard::OnEnable() {
  money_ = engine::Subscription<>(framework::GameEconomy::OnPlayerMoneyUpdate, [this] { UpdateChestCard(); });
  tickets_ = engine::Subscription<>(framework::TicketManager::OnTicketValueChange, [this] { UpdateChestCard(); });
  if (isFreeDaily) {
    LoadClaimFree();
    LoadClaimAd();
    // The claim time matters only after a free claim, since CheckFreeChestRefresh does not look at
    // it otherwise.
    if (claimedFree_) LoadClaimTime();
    TryClaimRefresh();
  }
  UpdateChestCard();
}

void StoreChestCard::OnDisable() {
  money_.Reset();
  tickets_.Reset();
}

bool StoreChestCard::CheckFreeChestRefresh() const {
  // Compares calendar days, not elapsed hours: a claim at 23:50 is renewed at 00:10, while one
  // made at 00:10 is still held at 23:50 that day.
  return claimedFree_ && !ShopClock::SameCalendarDay(lastClaimTime_, ShopClock::CurrentTime());
}

void StoreChestCard::TryClaimRefresh() {
  if (!CheckFreeChestRefresh()) return;
  // Both flags go back together, so the new day starts at the free stage and not at the second
  // claim.
  claimedFree_ = false;
  claimedAd_ = false;
  SaveClaimFree(false);
  SaveClaimAd(false);
  UpdateChestCard();
}

// The keys are the same constants for every card, which is how daily cards share one claim state.
void StoreChestCard::SaveClaimTime(services::DateTime time) { ShopClock::Save(prefKeyClaimTime, time); }
void StoreChestCard::LoadClaimTime() { lastClaimTime_ = ShopClock::Load(prefKeyClaimTime); }
void StoreChestCard::SaveClaimFree(bool claimed) { Store().SetInt(prefKeyClaimedFree, claimed ? 1 : 0); }
void StoreChestCard::LoadClaimFree() { claimedFree_ = Store().GetInt(prefKeyClaimedFree, 0) == 1; }
void StoreChestCard::SaveClaimAd(bool claimed) { Store().SetInt(prefKeyClaimedAd, claimed ? 1 : 0); }
void StoreChestCard::LoadClaimAd() { claimedAd_ = Store().GetInt(prefKeyClaimedAd, 0) == 1; }

// Neither flag set shows the free label, only the free claim made shows the ad image, and both
// made shows the gem price. A card that is not daily has the gem price at all times.
void StoreChestCard::UpdateChestCard() {
  const bool freeOpen = isFreeDaily && !claimedFree_;
  const bool secondOpen = isFreeDaily && claimedFree_ && !claimedAd_;
  if (backgroundImage) backgroundImage->SetSprite(freeOpen || secondOpen ? backgroundClaim : backgroundNormal);
  Show(freeLabel, freeOpen);
  if (gemPriceLabel) gemPriceLabel->gameObject().SetActive(!freeOpen && !secondOpen);
  Show(adImage, secondOpen);
  if (secondOpen && rewardedImage) {
    // The ticket icon takes priority over the video icon when the ticket manager provides one.
    auto icon = framework::TicketManager::TryGettingTicketIcon();
    rewardedImage->SetSprite(icon ? *icon : rewardSprite);
  }
  Show(notificationIcon, freeOpen);
  if (freeOpen) {
    // The shop's notification is raised only after the main-menu guidance. Cards that are not
    // daily never touch it, so they cannot switch off what a daily card has raised.
    if (shared_ui::FTUEManager::IsFTUEOver(framework::FTUEType::MainMenu)) Show(shopNotification, true);
  } else if (isFreeDaily) {
    Show(shopNotification, false);
  }
}

// Needs both a chest screen and its agreement to start, so it is also false while that screen is
// busy.
bool StoreChestCard::CanOpen() const {
  IDailyChestOpening* opener = FindDailyChestOpening(engine());
  return opener && opener->CanStart();
}

bool StoreChestCard::RewardPlayer() {
  IDailyChestOpening* opener = FindDailyChestOpening(engine());
  if (!opener) {
    engine::log::Error("StoreChestCard: no chest screen in the menu; the chest cannot open");
    return false;
  }
  opener->StartDailyReward(chestRarity);
  return true;
}

void StoreChestCard::OpenChest() {
  // Nothing is claimed or spent while no screen can open the chest.
  if (!CanOpen()) {
    engine::log::Error("StoreChestCard: no chest screen in the menu; nothing is spent");
    return;
  }
  // The claim or the price, and the chest's cards, go to the store together.
  framework::SaveGroup claim;
  // Read once, before any flag changes, so the branches below act on the stage the player pressed.
  const bool freeOpen = isFreeDaily && !claimedFree_;
  const bool secondOpen = isFreeDaily && claimedFree_ && !claimedAd_;
  if (secondOpen) {
    if (framework::TicketManager::HasTicket()) {
      // The claim comes before the ticket is used, so a refused opening costs no ticket.
      if (!OnSuccessfulAd()) return;
      framework::TicketManager::UseTicket();
      Event("ticket_claimed-first_" + ChestSuffix());
      UpdateChestCard();
    } else {
      // Only starts the request; the claim itself is made in OnSuccessfulAd when the video has
      // succeeded.
      PlayAd();
    }
    return;
  }
  if (freeOpen) {
    claimedFree_ = true;
    SaveClaimFree(true);
    SaveClaimTime(ShopClock::CurrentTime());
    // Read back from the store, so the time in memory is the same as the one a later OnEnable will
    // load.
    lastClaimTime_ = ShopClock::Load(prefKeyClaimTime);
    Event("free_claimed-first_" + ChestSuffix());
  } else {
    if (!framework::GameEconomy::HasPlayerEnoughMoney(price)) {
      PromptManager::OpenGemPrompt();
      UpdateChestCard();
      return;
    }
    framework::UIManager* hub = framework::UIManager::Instance();
    framework::CurrencyUI* counter = hub ? hub->CurrencyUI() : nullptr;
    // With a counter, the spending goes through it and can fail. Without one, the money is
    // adjusted directly and the comma expression yields true; the balance was already checked
    // above.
    const bool spent = counter ? counter->SpendMoney(price, false)
                               : (framework::GameEconomy::AdjustPlayerMoney(-price), true);
    if (!spent) {
      UpdateChestCard();
      return;
    }
    // A daily common card reports "gem_claimed-first_Common_chest", any other common card
    // "claimed-Common_chest".
    Event((isFreeDaily ? "gem_claimed-first_" : "claimed-") + ChestSuffix());
  }
  UpdateChestCard();
  RewardPlayer();
}

void StoreChestCard::SetInteractable(bool on) {
  if (chestButton) chestButton->SetInteractable(on);
}

void StoreChestCard::PlayAd() {
  // Blocks further presses while the request is pending. Failure enables the button again through
  // the second callback, success through either exit of OnSuccessfulAd.
  SetInteractable(false);
  services::RequestRewardedVideo(*this, [this] { OnSuccessfulAd(); }, [this] { SetInteractable(true); },
                                 "rw_claimed-first_" + ChestSuffix(), "rw_failed-first_" + ChestSuffix(), kClickEvent);
}

bool StoreChestCard::OnSuccessfulAd() {
  if (!CanOpen()) {
    engine::log::Warning("StoreChestCard: another chest is opening; the second claim stays open");
    UpdateChestCard();
    SetInteractable(true);
    return false;
  }
  // After a video, OpenChest's group no longer covers this call, so the claim and the chest need a
  // group of their own.
  framework::SaveGroup claim;
  claimedAd_ = true;
  SaveClaimAd(true);
  UpdateChestCard();
  RewardPlayer();
  SetInteractable(true);
  return true;
}

}  // namespace menu
