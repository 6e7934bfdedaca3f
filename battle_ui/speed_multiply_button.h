#pragma once
// The double-speed offer: under its reward rule it slides in at a wave start with a countdown
// of "double-speed-button-rw_remain-time" game seconds; paid (ticket, video, or free when the
// remote switch says so), the patrol rides at double speed for "double-speed-effect-duration"
// seconds with a radial countdown, then the button slides out. A press pays also while the
// offer still slides in; presses during a payment or the effect do nothing.
#include "battle_ui/reward_button.h"
#include "engine/ui/rect_transform.h"

namespace battle_ui {

class SpeedMultiplyButton : public TaggedRewardButton<AppearingRewardButton> {
 public:
  static constexpr float kHiddenOffset = 190;  // slid out to the left by this much

  // ---- scene fields
  engine::Ref<engine::GameObject> rewardImage;   // the offer's picture, hidden while the effect runs
  engine::Ref<engine::GameObject> radialHolder;  // the effect's radial countdown

  float EffectDuration = 15;
  bool IsStarted = false;  // the effect runs

  SpeedMultiplyButton();
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void ClickFunc() override;
  void GetReward(std::function<void()> onComplete) override;
  void Appear(std::function<void()> onComplete, float duration, engine::Ease ease) override;
  void Disappear(std::function<void()> onComplete, float duration, engine::Ease ease) override;
  void StopReward() override {}  // the timer end is TimeEndAction's
  // The offer ran out or the effect ended.
  void TimeEndAction();
  bool Paying() const { return paying_; }

 protected:
  void PaymentFailed() override;

 private:
  bool paying_ = false;  // a payment was asked for this showing and has not failed
  engine::ui::RectTransform* PanelRect();
  engine::Ref<engine::ui::RectTransform> panelRect_;
  engine::EventToken endToken_ = 0;
  bool endSubscribed_ = false;
};

}  // namespace battle_ui
