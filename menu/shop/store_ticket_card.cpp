/*
 * Runs a ticket card through its two ways of paying out. Init binds the record and sets the texts,
 * UpdateTicketCard picks the look from the card kind and the claimed flag, and OpenTicket either
 * grants the offer asset or starts a rewarded video. A successful video saves the flag and the
 * claim time, grants the tickets and starts the countdown, which ends by clearing the flag. Flag
 * and time live in the settings, so OnEnable reloads them and a cooldown carries on after the card
 * was hidden or the game closed.
 */
#include "menu/shop/store_ticket_card.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/settings.h"
#include "framework/core/qv_debug.h"
#include "framework/economy/currency_ui.h"
#include "framework/economy/ticket_manager.h"
#include "framework/effects/haptic_manager.h"
#include "framework/saving/save_group.h"
#include "framework/ui/ray_blocker.h"
#include "framework/ui/ui_manager.h"
#include "menu/remote_values.h"
#include "menu/shop/offer_product_so.h"
#include "menu/shop/shop_clock.h"
#include "menu/shop/shop_prices.h"
#include "menu/shop/store_ticket_data_list.h"
#include "services/ads/rewarded_video_request.h"

namespace menu {

using namespace std::chrono;

namespace {
engine::Settings& Store() { return engine::Engine::Current().settings(); }
void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
// Show for a component: it switches the component's whole object, and an unset reference is
// ignored.
template <class T>
void ShowOf(const engine::Ref<T>& c, bool on) {
  if (c) c->gameObject().SetActive(on);
}
}  // namespace

void StoreTicketCard::Awake() {
  if (ticketButton) ticketButton->onClick.AddListener([this] {
      OpenTicket();
      framework::HapticManager::Haptic(framework::HapticType::Selection);
    });
  // Gives the asset this card before Init fills in the asset's amount and product id.
  if (ticketOfferSo) ticketOfferSo->SetCard(this);
  Init();
}

void StoreTicketCard::Init() {
  const auto& holder = menu::RemoteValues::TicketDataList();
  // An id outside the list, negative ones included, falls to the defaults below just like a
  // missing list.
  if (holder && ticketId >= 0 && ticketId < static_cast<int>(holder->storeTicketDataList.size())) {
    ticketData_ = holder->storeTicketDataList[static_cast<std::size_t>(ticketId)];
  } else {
    ticketData_ = {};
    ticketData_.productKey = "store_ticket_" + std::to_string(ticketId);
    // Cards 0 and 1 have no discount, the others 20 percent: id 3 becomes "store_ticket_3" with a
    // 20 percent badge.
    ticketData_.percentage = ticketId == 0 || ticketId == 1 ? 0 : 20;
    ticketData_.ticketAmount = ticketCount;
    // Read as 0 days, 0 hours, 15 minutes, 0 seconds.
    ticketData_.timeString = "0,0,15,0";
    framework::QVDebug::Log("ERR (REMOTES): Ticket \"" + ticketData_.productKey + "\" could not be retrieved from remotes!");
  }
  framework::QVDebug::Log("Ticket Product Id: " + ticketData_.productKey, "orange");
  framework::QVDebug::Log("Ticket Amount: " + std::to_string(ticketData_.ticketAmount), "orange");
  framework::QVDebug::Log("Ticket Percentage: " + std::to_string(ticketData_.percentage), "orange");
  framework::QVDebug::Log("Ticket Cooldown Time String: " + ticketData_.timeString, "orange");

  // From here on the field holds the record's amount, so the video grant and the animation use the
  // same number as the label.
  ticketCount = ticketData_.ticketAmount;
  if (ticketOfferSo) {
    ticketOfferSo->ticketAmount = ticketData_.ticketAmount;
    if (ticketOfferSo->ProductId().empty()) ticketOfferSo->SetProductId(ticketData_.productKey);
  }
  if (labelTicketAmount) labelTicketAmount->SetText(ShopPrices::Amount(ticketData_.ticketAmount));

  // A video card has no price to show, so it takes its cooldown from the record and leaves before
  // the price texts.
  if (canBeClaimedWithAd) {
    rewardRefreshTimeSpan_ = ExtractTimeSpan(ticketData_.timeString);
    Show(percentageTransform, false);
    Show(priceBeforeDiscountTransform, false);
    return;
  }
  if (textTicketPrice) textTicketPrice->SetText(ShopPrices::DisplayPrice(price));
  const bool discounted = ticketData_.percentage != 0;
  if (discounted) {
    if (labelPercentage) labelPercentage->SetText(ShopPrices::Percent(ticketData_.percentage));
    if (textTicketPriceBeforeDiscount)
      textTicketPriceBeforeDiscount->SetText(ShopPrices::OldPrice(price, ticketData_.percentage));
  }
  Show(percentageTransform, discounted);
  Show(priceBeforeDiscountTransform, discounted);
}

// Whatever is not a digit only separates, so "0,0,15,0" and "0d 0h 15m 0s" both give 900 seconds.
// A minus sign is skipped as well, and "1.5" counts as two numbers.
seconds StoreTicketCard::ExtractTimeSpan(const std::string& text) {
  std::vector<long long> numbers;
  for (std::size_t i = 0; i < text.size();) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
    int value = 0;
    auto [end, err] = std::from_chars(text.data() + i, text.data() + j, value);
    if (err != std::errc() || end != text.data() + j) {
      framework::QVDebug::Log("ERR: Given time value \"" + text.substr(i, j - i) + "\" cannot be parsed to int!");
      // A number too large for int becomes 0 but still takes its place, so the other three keep
      // their units.
      value = 0;
    }
    numbers.push_back(value);
    i = j;
  }
  if (numbers.size() != 4) return minutes(15);
  return days(numbers[0]) + hours(numbers[1]) + minutes(numbers[2]) + seconds(numbers[3]);
}

// Shows the largest nonzero unit and the one below it, dropping the remainder: 93784 seconds are 1
// day, 2 hours, 3 minutes and 4 seconds and give "1d 2h". A negative rest gives "0s".
std::string StoreTicketCard::FormatRest(seconds rest) {
  if (rest < seconds(0)) rest = seconds(0);
  const long long d = duration_cast<days>(rest).count();
  const long long h = duration_cast<hours>(rest % days(1)).count();
  const long long m = duration_cast<minutes>(rest % hours(1)).count();
  const long long s = (rest % minutes(1)).count();
  if (d > 0) return std::to_string(d) + "d " + std::to_string(h) + "h";
  if (h > 0) return std::to_string(h) + "h " + std::to_string(m) + "m";
  if (m > 0) return std::to_string(m) + "m " + std::to_string(s) + "s";
  return std::to_string(s) + "s";
}

// The order matters: the flag decides whether the claim time is loaded, and the refresh check
// needs both. A cooldown that ran out while the card was disabled is thus cleared before the card
// is drawn.
void StoreTicketCard::OnEnable() {
  if (canBeClaimedWithAd) {
    LoadClaimAd();
    if (claimedAd_) LoadClaimTime();
    TryClaimAdRefresh();
  }
  UpdateTicketCard();
  if (claimedAd_) RunRefreshTimer();
}

void StoreTicketCard::Start() {
  UpdateTicketCard();
  // The countdown already runs from the enable; a second one would tick twice a second.
  if (claimedAd_ && !countdown_.Running()) RunRefreshTimer();
}

// False without a claim. The end itself counts as over: a claim at 12:00:00 with 15 minutes can be
// renewed from 12:15:00 on.
bool StoreTicketCard::CheckAdRefresh() const {
  return claimedAd_ && lastClaimTime_ + rewardRefreshTimeSpan_ <= ShopClock::CurrentTime();
}

void StoreTicketCard::TryClaimAdRefresh() {
  if (CheckAdRefresh()) RefreshClaimAd();
}

void StoreTicketCard::RefreshClaimAd() {
  claimedAd_ = false;
  // Saved as well, or the next OnEnable would load the old claim again. The stored claim time may
  // stay, since it is not read while the flag is off.
  SaveClaimAd(false);
  UpdateTicketCard();
}

void StoreTicketCard::SaveClaimTime(services::DateTime time) { ShopClock::Save(prefKeyTicketTime, time); }
void StoreTicketCard::LoadClaimTime() { lastClaimTime_ = ShopClock::Load(prefKeyTicketTime); }
void StoreTicketCard::SaveClaimAd(bool claimed) { Store().SetInt(prefKeyTicketAd, claimed ? 1 : 0); }
void StoreTicketCard::LoadClaimAd() { claimedAd_ = Store().GetInt(prefKeyTicketAd, 0) == 1; }

void StoreTicketCard::SetButtonInteractable(bool on) {
  if (ticketButton) ticketButton->SetInteractable(on);
}

// Sets one of three looks: a video ready to claim, a video cooling down, or a priced offer. The
// first returns early; the other two share the normal background.
void StoreTicketCard::UpdateTicketCard() {
  if (canBeClaimedWithAd && !claimedAd_) {
    SetButtonInteractable(true);
    if (imageBackground) imageBackground->SetSprite(spriteBackgroundAd);
    ShowOf(discountImage, false);
    ShowOf(labelTicketAmount, true);
    ShowOf(textTicketPrice, false);
    Show(priceBeforeDiscountTransform, false);
    Show(rwClaim, true);
    Show(timerTransform, false);
    return;
  }
  // A video card that gets here has been claimed, so its button stays off and the timer shows.
  if (canBeClaimedWithAd) {
    SetButtonInteractable(false);
    Show(timerTransform, true);
  } else {
    SetButtonInteractable(true);
  }
  if (imageBackground) imageBackground->SetSprite(spriteBackgroundNormal);
  ShowOf(labelTicketAmount, true);
  ShowOf(textTicketPrice, true);
  Show(rwClaim, false);
  if (ticketData_.percentage != 0) {
    ShowOf(discountImage, true);
    Show(priceBeforeDiscountTransform, true);
  }
}

void StoreTicketCard::OpenTicket() {
  if (canBeClaimedWithAd) {
    // A press during the cooldown does nothing.
    if (!claimedAd_) PlayAd();
    return;
  }
  if (ticketOfferSo) {
    // Lives until the end of this block, so it spans the whole grant.
    framework::SaveGroup grant;
    ticketOfferSo->Grant();
  } else {
    engine::log::Error("StoreTicketCard: no ticket offer asset; nothing granted", gameObject().name());
  }
  UpdateTicketCard();
}

void StoreTicketCard::PlayAd() {
  // Off while the request runs, so a second press cannot start another video. The failure callback
  // turns it on again; success leaves it off for the cooldown.
  SetButtonInteractable(false);
  services::RequestRewardedVideo(*this, [this] { OnSuccessfulAd(); }, [this] { SetButtonInteractable(true); },
                                 GetClaimTicketRwString(), GetFailTicketRwString(), kClickEvent);
}

void StoreTicketCard::OnSuccessfulAd() {
  // The claim and its tickets go to the store together.
  framework::SaveGroup claim;
  // Set before UpdateTicketCard, which would otherwise draw the card as still claimable.
  claimedAd_ = true;
  SaveClaimAd(true);
  SaveClaimTime(ShopClock::CurrentTime());
  UpdateTicketCard();
  framework::TicketManager::EarnTicket(ticketCount);
  if (onTicketChange) onTicketChange->Raise();
  SetButtonInteractable(false);
  // Brings the time just saved into lastClaimTime_. It must precede the countdown, whose first
  // check would otherwise use the previous claim time and could end the cooldown at once.
  LoadClaimTime();
  RunRefreshTimer();
  PlayTicketAnimation();
}

void StoreTicketCard::RunRefreshTimer() {
  // No routine is started on an inactive card; OnEnable starts the countdown when the card shows
  // again.
  if (!gameObject().activeInHierarchy()) return;
  StopRoutine(countdown_);
  countdown_ = StartRoutine(Countdown());
}

// Checks before it draws, so a finished cooldown turns straight into the claimable look. The rest
// is worked out from the clock on every pass, so late or uneven waits do not add up to an error.
engine::Routine StoreTicketCard::Countdown() {
  while (true) {
    if (CheckAdRefresh()) {
      RefreshClaimAd();
      co_return;
    }
    UpdateRefreshTimer();
    co_await engine::WaitSeconds(1.f, engine::TimeStream::Scaled);
  }
}

void StoreTicketCard::UpdateRefreshTimer() {
  const auto rest = duration_cast<seconds>(lastClaimTime_ + rewardRefreshTimeSpan_ - ShopClock::CurrentTime());
  if (timerText) timerText->SetText(FormatRest(rest > seconds(0) ? rest : seconds(0)));
}

void StoreTicketCard::PlayTicketAnimation() {
  framework::UIManager* hub = framework::UIManager::Instance();
  framework::CurrencyUI* counter = hub ? hub->CurrencyUI() : nullptr;
  framework::TicketUI* tickets = counter ? counter->TicketUI() : nullptr;
  // All of this is checked before the blocker goes on, so the early return cannot leave input
  // blocked.
  if (!counter || !tickets || tickets->TicketObjects().size() < 3 || !tickets->TicketObjects()[2]) {
    engine::log::Warning("StoreTicketCard: no ticket display to fly the tickets to");
    return;
  }
  framework::RayBlocker* blocker = framework::RayBlocker::Instance();
  if (blocker) blocker->EnableTransparentRay();
  const engine::Vector3 from = imageBackground ? imageBackground->transform().position() : transform().position();
  const engine::Vector3 to = tickets->TicketObjects()[2]->transform().position();
  // At least 1 and at most 30 icons fly, whatever the amount: 50 tickets show 30. This limits the
  // animation, not the grant.
  counter->TicketAnimation(from, to, std::clamp(ticketCount, 1, 30), [] {
    // Fetched again instead of captured, because the blocker may be gone by the time the flight
    // ends.
    if (auto* b = framework::RayBlocker::Instance()) b->DisableTransparentRay();
  });
}

// For ticketId 2 this gives "rewarded-ticket_(2)-claimed"; PlayAd passes it along with the failure
// name.
std::string StoreTicketCard::GetClaimTicketRwString() const {
  return "rewarded-ticket_(" + std::to_string(ticketId) + ")-claimed";
}
std::string StoreTicketCard::GetFailTicketRwString() const {
  return "rewarded-ticket_(" + std::to_string(ticketId) + ")-failed";
}

}  // namespace menu
