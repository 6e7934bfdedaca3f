/*
 * Runs the double-speed button through two countdowns that share one timer: the offer's and, once
 * paid, the effect's. Appear loads the offer time and slides the panel in, Update counts down, and
 * GetReward reloads the timer with EffectDuration and speeds up the patrol. A countdown that runs
 * out goes through OnTimeEnded to TimeEndAction, which stops the speed reward and slides the panel
 * out. IsOpened tells offer from effect, isTimer lets Update count, and paying_ and IsStarted
 * block further presses.
 */
#include "battle_ui/speed_multiply_button.h"

#include <cmath>

#include "battle/patrol_movement.h"
#include "battle/remote_values.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "framework/core/qv_debug.h"
#include "framework/extensions/to_text.h"

namespace battle_ui {

SpeedMultiplyButton::SpeedMultiplyButton() {
  claimRewardTag = "rewarded-double_speed-claimed";
  failRewardTag = "rewarded-double_speed-fail";
}

engine::ui::RectTransform* SpeedMultiplyButton::PanelRect() {
  if (!panelRect_)
    if (engine::GameObject* panel = appearingButtonPanel.Get())
      panelRect_ = panel->GetComponent<engine::ui::RectTransform>();
  return panelRect_.Get();
}

void SpeedMultiplyButton::OnEnable() {
  if (engine::ui::Text* text = timer.CountdownText.Get()) text->gameObject().SetActive(true);
  if (engine::GameObject* radial = radialHolder.Get()) radial->SetActive(false);
  const battle::PromptRemoteValues& remote = battle::RemoteValues::PromptRemoteValues();
  isRewarded = remote.valueDoubleSpeedButtonOn;
  timer.CountdownTime = remote.valueDoubleSpeedButtonRemainTime;
  EffectDuration = remote.valueDoubleSpeedEffectDuration;
  framework::QVDebug::Log("IsRewarded" + framework::ToText(isRewarded), "white");
  framework::QVDebug::Log("CountdownTime" + framework::ToText(timer.CountdownTime), "white");
  framework::QVDebug::Log("EffectDuration" + framework::ToText(EffectDuration), "white");
  AppearingRewardButton::OnEnable();
  endToken_ = OnTimeEnded.Subscribe([this] { TimeEndAction(); });
  endSubscribed_ = true;
  isTimer = false;
  PanelRect();
}

void SpeedMultiplyButton::OnDisable() {
  AppearingRewardButton::OnDisable();
  // The handler captures this, so it must not stay subscribed after a disable; the flag makes a
  // second disable skip the call.
  if (endSubscribed_) OnTimeEnded.Unsubscribe(endToken_);
  endSubscribed_ = false;
}

void SpeedMultiplyButton::Appear(std::function<void()> onComplete, float duration, engine::Ease ease) {
  engine::log::Info("Appear");
  paying_ = false;  // a new showing
  if (engine::GameObject* panel = appearingButtonPanel.Get()) panel->SetActive(true);
  if (engine::GameObject* image = rewardImage.Get()) image->SetActive(true);
  if (engine::ui::Text* text = timer.CountdownText.Get()) {
    text->gameObject().SetActive(true);
    text->SetText(framework::ToText(timer.CountdownTime) + " SEC");
  }
  if (engine::GameObject* radial = radialHolder.Get()) radial->SetActive(false);
  timer.Timer = timer.CountdownTime;
  if (engine::ui::Image* fill = timer.CountdownImage.Get()) fill->SetFillAmount(1);
  engine::ui::RectTransform* rect = PanelRect();
  engine::Ref<SpeedMultiplyButton> self(this);
  auto done = [self, onComplete = std::move(onComplete)] {
    // Paid during the slide-in: the effect's countdown runs and must not be restarted as the
    // offer's.
    if (SpeedMultiplyButton* b = self.Get(); b && b->IsStarted) return;
    if (onComplete) onComplete();
    // Tested again because onComplete may have destroyed the button. The offer starts counting
    // only here, so the slide-in does not use up its time.
    if (SpeedMultiplyButton* b = self.Get()) {
      b->SetCanClick(true);
      b->isTimer = true;
    }
  };
  if (!rect) {
    done();
    return;
  }
  // An earlier slide must stop first, or a slide-out still running would write the same position
  // as this one.
  engine::KillTweens(*rect);
  // IsOpened stays false while only offered, so a later passing wave start restarts the offer.
  engine::AnchorPos(*rect, {0, 0}, duration).SetEase(ease).SetLink(gameObject()).OnComplete(done);
}

void SpeedMultiplyButton::Disappear(std::function<void()> onComplete, float duration, engine::Ease ease) {
  engine::log::Info("------------DISDIS");
  SetCanClick(false);
  SetIsOpened(false);
  // Counting stops before the slide, so the timer cannot end a second time while the panel moves
  // out.
  isTimer = false;
  engine::ui::RectTransform* rect = PanelRect();
  engine::Ref<SpeedMultiplyButton> self(this);
  auto done = [self, onComplete = std::move(onComplete)] {
    if (SpeedMultiplyButton* b = self.Get())
      if (engine::GameObject* panel = b->appearingButtonPanel.Get()) panel->SetActive(false);
    if (onComplete) onComplete();
  };
  if (!rect) {
    done();
    return;
  }
  engine::KillTweens(*rect);
  engine::AnchorPos(*rect, {-kHiddenOffset, 0}, duration).SetEase(ease).SetLink(gameObject()).OnComplete(done);
}

void SpeedMultiplyButton::Update() {
  if (!isTimer) return;
  if (timer.CountdownTime == 0) {
    isTimer = false;
    if (engine::ui::Image* fill = timer.CountdownImage.Get()) fill->gameObject().SetActive(false);
    if (engine::ui::Text* text = timer.CountdownText.Get()) text->gameObject().SetActive(false);
    return;
  }
  // The end is raised just below zero. TimeEndAction leads to Disappear, which clears isTimer;
  // otherwise the countdown would go on and raise it again.
  if (timer.Timer <= -0.01f) {
    if (engine::ui::Text* text = timer.CountdownText.Get()) text->SetText("0 sec");
    timer.Timer = 0;
    engine::log::Info("------------timer.OnTimeEnded");
    RaiseTimeEnded();
  }
  // For the effect, 6 s left of 15 gives a fill of 0.4; the test avoids dividing by a zero
  // duration.
  if (engine::ui::Image* fill = timer.CountdownImage.Get())
    fill->SetFillAmount(EffectDuration > 0 ? timer.Timer / EffectDuration : 0.f);
  // Rounded to the nearest second: 4.6 shows 5 and 0.4 shows 0.
  if (engine::ui::Text* text = timer.CountdownText.Get())
    text->SetText(std::to_string(static_cast<int>(std::lround(timer.Timer))) + " sec");
  timer.Timer -= engine().time().deltaTime;
}

void SpeedMultiplyButton::ClickFunc() {
  // Pressable from the moment it shows, slide-in included; one payment at a time.
  if (IsStarted || paying_) return;
  // Set before the base call, so a failure reported inside that call can clear it again.
  paying_ = true;
  SetCanClick(false);
  RewardButton::ClickFunc();
}

void SpeedMultiplyButton::PaymentFailed() {
  paying_ = false;
  RewardButton::PaymentFailed();
}

void SpeedMultiplyButton::GetReward(std::function<void()> onComplete) {
  if (!IsOpened()) {  // still the offer: the effect's countdown takes over
    timer.Timer = EffectDuration;
    SetIsOpened(true);
    // Payment can arrive before the slide-in ends, when isTimer is still false, so the effect
    // starts counting here.
    isTimer = true;
    if (engine::ui::Text* text = timer.CountdownText.Get()) text->gameObject().SetActive(false);
    if (engine::GameObject* radial = radialHolder.Get()) radial->SetActive(true);
  }
  IsStarted = true;
  SetIsOpened(true);
  if (engine::GameObject* image = rewardImage.Get()) image->SetActive(false);
  if (battle::PatrolMovement* movement = engine().FindObjectOfType<battle::PatrolMovement>())
    movement->ActivateSpeedReward(EffectDuration, nullptr);
  if (onComplete) onComplete();
}

void SpeedMultiplyButton::TimeEndAction() {
  engine::log::Info("------------TimeEndAction");
  if (battle::PatrolMovement* movement = engine().FindObjectOfType<battle::PatrolMovement>()) movement->DeActivateSpeedReward();
  // Left set, this would make the next offer's slide-in skip its callback and ClickFunc ignore
  // presses. After a paid press paying_ stays set until the next Appear, so a press during the
  // slide-out does nothing.
  IsStarted = false;
  Disappear(nullptr, kSlideDuration, engine::Ease::OutCubic);
}

}  // namespace battle_ui
