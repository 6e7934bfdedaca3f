/*
 * Turns presses on reward buttons into grants and runs the offers that come and go during a level.
 * A press goes through ClickFunc to Pay, which ends in GetReward or, after a video that did not
 * pay, in PaymentFailed. For appearing offers a wave start leads through InitReward to Appear,
 * Update then counts down, and the timeout reaches StopReward through OnTimeEnded. The pressable
 * flag ties the two together: an appearing offer clears it before paying and PaymentFailed sets it
 * again. Subscriptions made in OnEnable are undone in OnDisable.
 */
#include "battle_ui/reward_button.h"

#include <cmath>

#include "battle/level_screen_hooks.h"
#include "battle/spawn_timer.h"
#include "battle_ui/in_game_ui_manager.h"
#include "battle_ui/reward_choice_manager.h"
#include "battle_ui/rewarded_video.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/economy/currency_ui.h"
#include "framework/economy/game_economy.h"
#include "framework/economy/ticket_manager.h"
#include "services/analytics/analytics_manager.h"

namespace battle_ui {

// ---------------------------------------------------------------- RewardButton

void RewardButton::GetReward(std::function<void()> onComplete) {
  // Pay passes nullptr here, and calling an empty std::function would throw
  // std::bad_function_call.
  if (onComplete) onComplete();
}

// The gems go through the counter or straight to the economy, not both. The piggy bank is told the
// same count on top: earning 20 reports 20 there as well, without reducing what the player gets.
void RewardButton::EarnGem(int count) {
  framework::CurrencyUI* counter = nullptr;
  if (InGameUIManager* manager = InGameUIManager::Instance()) counter = manager->CurrencyUI();
  if (counter)
    counter->AddMoneyDirectly(count);
  else
    framework::GameEconomy::AdjustPlayerMoney(count);  // no counter on this screen: the gems still count
  if (battle::IPiggyBankEarning* piggy = battle::IPiggyBankEarning::Connected()) piggy->AddPiggyBankEarning(count);
}

void RewardButton::OnEnable() {
  if (!rewardIcon)
    if (auto* marker = GetComponentInChildren<RWButtonIcon>(true))
      rewardIcon = marker->gameObject().GetComponent<engine::ui::Image>();
  // Taken once: later enables may find the ticket icon showing.
  if (DefaultRwSprite.empty() && rewardIcon) DefaultRwSprite = rewardIcon->sprite();
  engine::log::Info("Ticket" + std::to_string(framework::TicketManager::TicketCount()));
  if (engine::ui::Button* b = B()) {
    // Kept so that OnDisable removes the listener from the button that received it.
    listened_ = b;
    listener_ = b->onClick.AddListener([this] { ClickFunc(); });
  }
  ticketToken_ = framework::TicketManager::OnTicketValueChange.Subscribe([this] { SetRewardIcon(); });
  ticketSubscribed_ = true;
  // Ticket changes are not heard while the button is disabled, so the icon is brought up to date
  // on each enable.
  SetRewardIcon();
}

void RewardButton::OnDisable() {
  if (engine::ui::Button* b = listened_.Get()) b->onClick.RemoveListener(listener_);
  listened_.Reset();
  if (ticketSubscribed_) framework::TicketManager::OnTicketValueChange.Unsubscribe(ticketToken_);
  ticketSubscribed_ = false;
}

void RewardButton::SetRewardIcon() {
  engine::ui::Image* icon = rewardIcon.Get();
  if (!icon) return;
  if (std::optional<std::string> ticket = framework::TicketManager::TryGettingTicketIcon())
    icon->SetSprite(*ticket);
  else
    icon->SetSprite(DefaultRwSprite);
}

// Does not look at CanClick(); the override in AppearingRewardButton adds that check before it
// gets here.
void RewardButton::ClickFunc() {
  ButtonHandler::ClickFunc();
  Pay();
}

void RewardButton::Pay() {
  if (!isRewarded) {
    GetReward(nullptr);
    return;
  }
  // A ticket that is used up ends the payment here, so no video is requested. With the claim tag
  // "rewarded-double_speed-claimed" the event is "ticket_rewarded-double_speed-claimed".
  if (framework::TicketManager::TryUsingTicket()) {
    services::AnalyticsManager::CustomEventWithoutLevel("ticket_" + ClaimRewardTag());
    GetReward(nullptr);
    return;
  }
  // The video can outlast the button, so both callbacks look it up again and do nothing when it is
  // gone.
  engine::Ref<RewardButton> self(this);
  RewardedVideo::Show(
      [self] {
        engine::log::Info("SuccessfullReward");
        if (RewardButton* b = self.Get()) b->GetReward(nullptr);
      },
      [self] {
        if (RewardButton* b = self.Get()) b->PaymentFailed();
      },
      ClaimRewardTag(), FailRewardTag());
}

// ---------------------------------------------------------------- AppearingRewardButton

void AppearingRewardButton::Start() { SetCanClick(false); }

void AppearingRewardButton::OnEnable() {
  RewardButton::OnEnable();
  // The rule check first, then the count: an offer shown at a wave start ends it at 1.
  initToken_ = battle::SpawnTimer::OnTimeStarted.Subscribe([this] { InitReward(); });
  increaseToken_ = battle::SpawnTimer::OnTimeStarted.Subscribe([this] { IncreaseAppearance(); });
  waveSubscribed_ = true;
  isTimer = false;
  // A CountdownTime of 0 means an offer without a time limit: it does not subscribe StopReward,
  // and its countdown display is hidden.
  if (timer.CountdownTime != 0) {
    stopToken_ = OnTimeEnded.Subscribe([this] { StopReward(); });
    stopSubscribed_ = true;
    timer.Timer = timer.CountdownTime;
    ShowCountdown();
  } else {
    if (engine::ui::Image* image = timer.CountdownImage.Get()) {
      engine::GameObject* holder = image->gameObject().parent();
      // Hides the image's grandparent when there is one, otherwise its parent.
      if (holder && holder->parent()) holder = holder->parent();
      if (holder) holder->SetActive(false);
    }
    if (engine::ui::Text* text = timer.CountdownText.Get()) text->gameObject().SetActive(false);
  }
}

void AppearingRewardButton::OnDisable() {
  RewardButton::OnDisable();
  if (waveSubscribed_) {
    battle::SpawnTimer::OnTimeStarted.Unsubscribe(initToken_);
    battle::SpawnTimer::OnTimeStarted.Unsubscribe(increaseToken_);
  }
  waveSubscribed_ = false;
  // Has its own flag because an offer without a time limit never took this subscription.
  if (stopSubscribed_) OnTimeEnded.Unsubscribe(stopToken_);
  stopSubscribed_ = false;
}

void AppearingRewardButton::ShowCountdown() {
  if (engine::ui::Text* text = timer.CountdownText.Get())
    text->SetText(std::to_string(static_cast<int>(std::lround(timer.Timer))));
  // The reader refuses a zero duration; a scene value of 0 must still not divide.
  if (engine::ui::Image* image = timer.CountdownImage.Get())
    image->SetFillAmount(timer.CountdownTime > 0 ? timer.Timer / timer.CountdownTime : 0.f);
}

void AppearingRewardButton::RestartCountdown() {
  timer.Timer = timer.CountdownTime;
  isTimer = true;
  engine::log::Info("TİMER TRUE");
}

void AppearingRewardButton::RaiseTimeEnded() {
  // The callback set on the timer runs before the event, so it still sees the offer up, ahead of
  // StopReward.
  if (timer.OnTimeEnded) timer.OnTimeEnded();
  OnTimeEnded.Raise();
}

void AppearingRewardButton::InitReward() {
  if (!rewardChoiceSo) {
    engine::log::Info(gameObject().name() + "is null");
    return;
  }
  if (!RewardChoiceManager::CheckIfRewardAppears(rewardChoiceSo.get())) return;
  engine::log::Info(gameObject().name() + "REWARD APPEARS");
  // The rule is checked even while the offer is up; a pass then leaves the offer and its running
  // countdown as they are.
  if (IsOpened()) return;
  engine::Ref<AppearingRewardButton> self(this);
  Appear(
      [self] {
        if (AppearingRewardButton* b = self.Get()) b->RestartCountdown();
      },
      kSlideDuration, engine::Ease::OutCubic);
}

void AppearingRewardButton::IncreaseAppearance() {
  if (rewardChoiceSo) ++rewardChoiceSo->NotAppearedCount;
}

// This version ignores the duration and the easing. The completion runs before the last three
// assignments, so whatever it does to those flags is overwritten.
void AppearingRewardButton::Appear(std::function<void()> onComplete, float, engine::Ease) {
  if (engine::GameObject* panel = appearingButtonPanel.Get()) panel->SetActive(true);
  if (onComplete) onComplete();
  SetCanClick(true);
  isTimer = true;
  isOpened_ = true;
}

void AppearingRewardButton::Disappear(std::function<void()> onComplete, float, engine::Ease) {
  if (onComplete) onComplete();
  if (engine::GameObject* panel = appearingButtonPanel.Get()) panel->SetActive(false);
  isOpened_ = false;
  isTimer = false;
}

void AppearingRewardButton::StopReward() {
  // Stopped before Disappear, which is virtual: an override that takes time to slide out then has
  // no running countdown behind it.
  isTimer = false;
  Disappear(nullptr, kSlideDuration, engine::Ease::OutCubic);
}

void AppearingRewardButton::Update() {
  if (!isTimer) return;
  // Appear switches isTimer on for every offer, so one without a time limit is switched off again
  // here instead of expiring at once.
  if (timer.CountdownTime == 0) {
    isTimer = false;
    return;
  }
  if (timer.Timer <= -0.01f) {
    if (engine::ui::Text* text = timer.CountdownText.Get()) text->SetText("0");
    timer.Timer = 0;
    RaiseTimeEnded();
  }
  ShowCountdown();
  // Scaled game time, so the offer waits while the game is paused, unlike the revive countdown.
  timer.Timer -= engine().time().deltaTime;
}

void AppearingRewardButton::ClickFunc() {
  if (!CanClick()) return;  // sliding in or out, or already paying
  // Must come before the payment: a video request can fail at once, and clearing the flag
  // afterwards would undo the one PaymentFailed has just set.
  SetCanClick(false);
  RewardButton::ClickFunc();
}

}  // namespace battle_ui
