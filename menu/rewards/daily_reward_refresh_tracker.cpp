/*
 * Runs the refresh button and its countdown text. A press first tries to pay with a ticket and
 * otherwise asks for a rewarded video; both ways end in raising onDailyRewardRefresh, and the
 * strip itself is not touched here. The text is renewed once a second while the component is
 * enabled, and the button's picture follows the ticket events.
 */
#include "menu/rewards/daily_reward_refresh_tracker.h"

#include <chrono>

#include "engine/core/game_object.h"
#include "framework/core/helper.h"
#include "framework/economy/ticket_manager.h"
#include "framework/saving/save_group.h"
#include "services/ads/rewarded_video_request.h"
#include "services/analytics/analytics_manager.h"
#include "services/clock/device_clock.h"

namespace menu {

// Counts to 23:59:59, so each unit is a plain subtraction without a carry: 23:30:10 gives 29m 49s,
// and the last second of the day shows 0s. Seconds are left out while hours remain.
std::string DailyRewardRefreshTracker::RestText(int h, int m, int s) {
  std::string out = "RESETS IN: ";
  if (23 - h > 0) return out + std::to_string(23 - h) + "h " + std::to_string(59 - m) + "m";
  if (59 - m <= 0) return out + std::to_string(59 - s) + "s";
  return out + std::to_string(59 - m) + "m " + std::to_string(59 - s) + "s";
}

void DailyRewardRefreshTracker::Awake() {
  if (!refreshButton) refreshButton = gameObject().GetComponent<engine::ui::Button>();
  if (refreshButton) clickListener_ = refreshButton->onClick.AddListener([this] { OnRefreshClicked(); });
  ticketToken_ = framework::TicketManager::OnTicketValueChange.Subscribe([this] { UpdateTicketImage(); });
}

// The ticket event is static and can outlive this component, and its handler holds this, so it
// must be unsubscribed here.
void DailyRewardRefreshTracker::OnDestroy() {
  if (ticketToken_) framework::TicketManager::OnTicketValueChange.Unsubscribe(ticketToken_);
  ticketToken_ = 0;
}

void DailyRewardRefreshTracker::OnEnable() {
  UpdateTicketImage();
  // Pairs with StopAllRoutines in OnDisable; without that, each new enabling would add another
  // timer loop.
  StartRoutine(TimerRoutine());
}

void DailyRewardRefreshTracker::OnDisable() { StopAllRoutines(); }

engine::Routine DailyRewardRefreshTracker::TimerRoutine() {
  for (;;) {
    UpdateDailyRefreshTimer();
    co_await engine::WaitSeconds(1.f, engine::TimeStream::Real);
  }
}

void DailyRewardRefreshTracker::UpdateDailyRefreshTimer() {
  using namespace std::chrono;
  const services::DateTime now = services::DeviceClock::LocalNow();
  const hh_mm_ss<milliseconds> t{now - floor<days>(now)};
  if (dailyRefreshTimerLabel)
    dailyRefreshTimerLabel->SetText(RestText(static_cast<int>(t.hours().count()), static_cast<int>(t.minutes().count()),
                                             static_cast<int>(t.seconds().count())));
}

void DailyRewardRefreshTracker::OnRefreshClicked() {
  framework::SaveGroup refresh;  // the ticket with the renewal it pays for
  // With a ticket the renewal is raised at once and no video is requested.
  if (framework::TicketManager::TryUsingTicket()) {
    services::AnalyticsManager::CustomEventWithoutLevel("ticket_daily-refresh_claimed");
    onDailyRewardRefresh->Raise();
    return;
  }
  PlayAd();
}

void DailyRewardRefreshTracker::PlayAd() {
  // The press changes nothing before the reward, so a failure leaves the strip and the button
  // as they were and the refresh stays offered.
  auto failure = [] { framework::Helper::Log("daily refresh: no reward, the refresh stays as it was"); };
  services::RequestRewardedVideo(*this, [this] { SuccessfulAd(); }, failure, "rewarded_daily-refresh_claimed",
                                 "rewarded_daily-refresh_failed", "clicked_rewarded-refresh_button");
}

void DailyRewardRefreshTracker::SuccessfulAd() { onDailyRewardRefresh->Raise(); }

// Shows the ticket icon when TicketManager offers one, else the usual reward sprite, so the
// picture tells how the next press is paid.
void DailyRewardRefreshTracker::UpdateTicketImage() {
  if (!rewardImage) return;
  if (auto icon = framework::TicketManager::TryGettingTicketIcon()) rewardImage->SetSprite(*icon);
  else rewardImage->SetSprite(rewardSprite);
}

}  // namespace menu
