#pragma once
// Reward buttons pay out a reward for a ticket, for a rewarded video or for free.
//
// RewardButton holds the payment (a held ticket first, else a rewarded video; free buttons
// grant at once) and the payment icon (the ticket icon while a ticket is held, else the
// scene's video icon). AppearingRewardButton adds an offer that shows itself at wave starts
// under its reward rule (RewardChoiceManager) and slides away when its game-time countdown
// runs out. RWButtonIcon marks the image that shows the payment means.
#include <functional>
#include <memory>
#include <string>

#include "battle_ui/button_handler.h"
#include "battle_ui/reward_choice_so.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_event.h"
#include "framework/time/timer_utility.h"
#include "framework/ui/i_panel.h"

namespace battle_ui {

class RWButtonIcon : public engine::Component {};

class RewardButton : public ButtonHandler {
 public:
  // ---- scene fields
  bool isRewarded = true;  // paid by ticket or video; false: free
  engine::Ref<engine::ui::Image> rewardIcon;
  std::string DefaultRwSprite;  // the icon's scene sprite (the video icon)

  virtual bool CanClick() const { return canClick_; }
  virtual void SetCanClick(bool v) { canClick_ = v; }
  virtual std::string ClaimRewardTag() const = 0;
  virtual void SetClaimRewardTag(const std::string& tag) = 0;
  virtual std::string FailRewardTag() const = 0;
  virtual void SetFailRewardTag(const std::string& tag) = 0;

  // The grant; the base only runs onComplete.
  virtual void GetReward(std::function<void()> onComplete);
  // Gems at once through the level's gem counter, and into the piggy bank's level earnings.
  virtual void EarnGem(int count);
  void OnEnable() override;
  void OnDisable() override;
  // The ticket icon while a ticket is held, else the scene's sprite.
  virtual void SetRewardIcon();
  // The press: the haptic, then the payment.
  void ClickFunc() override;

 protected:
  // A ticket ("ticket_" + claim tag, grant at once), else a rewarded video (grant on success,
  // PaymentFailed otherwise); free buttons grant at once.
  void Pay();
  // A video that did not pay: pressable again.
  virtual void PaymentFailed() { SetCanClick(true); }

 private:
  bool canClick_ = false;
  engine::Ref<engine::ui::Button> listened_;
  engine::ui::ListenerId listener_ = 0;
  engine::EventToken ticketToken_ = 0;
  bool ticketSubscribed_ = false;
};

// A reward button with the claim and fail tags as plain values.
template <class Base>
class TaggedRewardButton : public Base {
 public:
  std::string claimRewardTag;
  std::string failRewardTag;
  std::string ClaimRewardTag() const override { return claimRewardTag; }
  void SetClaimRewardTag(const std::string& tag) override { claimRewardTag = tag; }
  std::string FailRewardTag() const override { return failRewardTag; }
  void SetFailRewardTag(const std::string& tag) override { failRewardTag = tag; }
};

class AppearingRewardButton : public RewardButton, public framework::IPanel {
 public:
  static constexpr float kSlideDuration = 0.5f;

  // ---- scene fields
  std::shared_ptr<RewardChoiceSO> rewardChoiceSo;    // the offer's rule; may be none
  engine::Ref<engine::GameObject> appearingButtonPanel;  // shown while the offer is up
  framework::TimerUtility timer;
  bool isTimer = false;

  // Raised when the countdown has run out (after timer.OnTimeEnded, when that is set).
  engine::Event<> OnTimeEnded;

  // ---- IPanel
  bool CanClick() const override { return RewardButton::CanClick(); }
  void SetCanClick(bool v) override { RewardButton::SetCanClick(v); }
  bool IsOpened() const override { return isOpened_; }
  void SetIsOpened(bool v) override { isOpened_ = v; }
  framework::IPanel* PanelType() const override { return nullptr; }
  void Exit() override {}
  // Shown at once: the completion, then pressable with the countdown on.
  void Appear(std::function<void()> onComplete, float duration, engine::Ease ease) override;
  // The completion, then hidden, countdown off.
  void Disappear(std::function<void()> onComplete, float duration, engine::Ease ease) override;

  virtual void StopReward();
  // The wave start's rule check: with a pass, the offer appears (when not already up) and its
  // countdown restarts.
  virtual void InitReward();
  void IncreaseAppearance();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // Not pressable: nothing; else no more presses, then the payment.
  void ClickFunc() override;

 protected:
  void RestartCountdown();
  void RaiseTimeEnded();
  void ShowCountdown();  // the text and fill from the timer

 private:
  bool isOpened_ = false;
  engine::EventToken initToken_ = 0, increaseToken_ = 0, stopToken_ = 0;
  bool waveSubscribed_ = false, stopSubscribed_ = false;
};

}  // namespace battle_ui
