/*
 * Keeps a target fill and a shown fill apart and raises the completion lists when a request brings
 * the target to an end of its range. SetFillRateTo moves only the target, and Update then closes
 * the gap a little each frame. IncreaseFillBar and DecreaseFillBar also start a tween towards the
 * target. HealthFillBar adds a pulse on top of the same Update.
 */
#include "battle_ui/base_fill_bar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/tween/tweens.h"

namespace battle_ui {

void BaseFillBar::Raise(const std::vector<std::function<void()>>& list) {
  auto copy = list;  // a callback may change the list
  for (auto& fn : copy)
    if (fn) fn();
}

float BaseFillBar::ShownFill() const { return FillBar ? FillBar->fillAmount() : shown_; }

void BaseFillBar::SetShownFill(float v) {
  shown_ = v;
  if (FillBar) FillBar->SetFillAmount(v);
}

// The sign of the raw request picks the direction, while the clamped value is held against the
// threshold. A request of exactly 0 therefore empties the bar without raising anything.
void BaseFillBar::SetFillRateTo(float fillRate, std::function<void()>) {
  fillRate_ = std::clamp(fillRate, minFillRate, maxFillRate);
  if (fillRate < 0 && fillRate_ <= minAcceptableFillRate) {
    Raise(onFillCompleted);
    Raise(onDecreaseCompleted);
  } else if (fillRate > 0 && fillRate_ >= maxAcceptableFillRate) {
    Raise(onFillCompleted);
    Raise(onIncreaseCompleted);
  }
}

void BaseFillBar::SetExactFillRate(float fillRate) {
  fillRate_ = std::clamp(fillRate, minFillRate, maxFillRate);
  SetShownFill(fillRate_);
}

void BaseFillBar::AddToFillBar(float rate) {
  // canFill_ blocks only this route; the other setters do not look at it.
  if (canFill_) SetFillRateTo(fillRate_ + rate, nullptr);
}

void BaseFillBar::TweenShownFill(bool realTimeAndBound, std::function<void()> onComplete) {
  fillTween_.Kill();
  // The id contains the instance id, so this stops tweens on this bar's fill and not on other
  // bars. Two running at once would both write the shown fill.
  engine::TweenSystem::Of(engine()).Kill(engine::TweenId("scale" + std::to_string(gameObject().InstanceId())));
  // Only the real-time tween is linked to the object, so the callback checks that the bar still
  // exists.
  engine::Ref<BaseFillBar> self(this);
  fillTween_ = engine::Value(*this, ShownFill(), fillRate_, fillDuration,
                             [self](float v) {
                               if (self) self->SetShownFill(v);
                             })
                   .SetId(engine::TweenId("scale" + std::to_string(gameObject().InstanceId())));
  if (realTimeAndBound) fillTween_.SetUpdate(engine::TimeStream::Real).SetLink(gameObject());
  if (onComplete) fillTween_.OnComplete(std::move(onComplete));
}

void BaseFillBar::IncreaseFillBar(float rate, std::function<void()> onComplete) {
  fillRate_ = std::clamp(fillRate_ + rate, 0.f, maxFillRate);
  TweenShownFill(true, std::move(onComplete));
  // The target is tested, not the shown fill, so these lists run at once, while onComplete waits
  // for the tween.
  if (fillRate_ >= maxAcceptableFillRate) {
    Raise(onFillCompleted);
    Raise(onIncreaseCompleted);
  }
}

void BaseFillBar::DecreaseFillBar(float rate, std::function<void()> onComplete) {
  // The upper bound is 1, not maxFillRate.
  fillRate_ = std::clamp(fillRate_ - rate, minFillRate, 1.f);
  TweenShownFill(false, std::move(onComplete));
  if (fillRate_ <= minAcceptableFillRate) {
    Raise(onFillCompleted);
    Raise(onDecreaseCompleted);
  }
}

void BaseFillBar::Update() {
  const float shown = ShownFill();
  if (std::fabs(shown - fillRate_) > kFollowEpsilon) {
    // The cap of 1 prevents overshoot on a long frame: half a second would otherwise give a factor
    // of 2.
    const float k = std::clamp(kFollowRate * engine().time().deltaTime, 0.f, 1.f);
    SetShownFill(shown + (fillRate_ - shown) * k);
  }
}

void HealthFillBar::Update() {
  BaseFillBar::Update();
  if (FillRate() < kLowHealth) {
    // The remainder keeps the curve input between 0 and 1, so the pulse repeats every second of
    // game time.
    const float s = scaleAnimation.Evaluate(std::fmod(static_cast<float>(engine().time().time), 1.f));
    transform().SetLocalScale(engine::Vector3{s, s, s});
    isOut = false;
  } else if (!isOut) {
    transform().SetLocalScale(engine::Vector3{1, 1, 1});
    // Remembers that the scale was put back, so it is written once and not on every healthy frame.
    isOut = true;
  }
}

}  // namespace battle_ui
