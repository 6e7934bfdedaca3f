#pragma once
// An animated fill bar with completion thresholds (the health and experience bars). The shown
// fill follows the target fill frame by frame on game time, so a bar stands still while a
// popup holds the game.
#include <functional>
#include <vector>

#include "battle/level_screen_hooks.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace battle_ui {

class IFillBar {
 public:
  virtual ~IFillBar() = default;
  virtual float FillRate() const = 0;
  virtual void SetFillRate(float v) = 0;
  virtual bool CanFill() const = 0;
  virtual void SetCanFill(bool v) = 0;
  virtual void SetFillRateTo(float fillRate, std::function<void()> onComplete) = 0;
};

class BaseFillBar : public engine::Component, public IFillBar, public virtual battle::IFillBarView {
 public:
  static constexpr float kFollowRate = 4;       // share of the gap closed per game second
  static constexpr float kFollowEpsilon = 0.001f;

  // ---- scene fields
  engine::Ref<engine::ui::Image> FillBar;
  float maxFillRate = 1;
  float minFillRate = 0;
  float minAcceptableFillRate = 0;
  float maxAcceptableFillRate = 0.99f;
  std::vector<std::function<void()>> onFillCompleted, onIncreaseCompleted, onDecreaseCompleted;
  float fillDuration = 0.2f;

  float FillRate() const override { return fillRate_; }
  void SetFillRate(float v) override { fillRate_ = v; }
  bool CanFill() const override { return canFill_; }
  void SetCanFill(bool v) override { canFill_ = v; }
  // The target fill, clamped; a value below 0 reaching the minimum or above 0 reaching the
  // maximum counts as complete (onFillCompleted, then the direction's list).
  void SetFillRateTo(float fillRate, std::function<void()> onComplete) override;
  void SetFillRateTo(float fillRate) override { SetFillRateTo(fillRate, nullptr); }
  // The target and the shown fill at once; no callbacks.
  void SetExactFillRate(float fillRate) override;

  virtual void AddToFillBar(float rate);
  // Tweened on real time, bound to the bar.
  virtual void IncreaseFillBar(float rate, std::function<void()> onComplete);
  // Tweened on game time.
  virtual void DecreaseFillBar(float rate, std::function<void()> onComplete);

  float ShownFill() const;
  void Update() override;

 protected:
  static void Raise(const std::vector<std::function<void()>>& list);
  void SetShownFill(float v);

 private:
  void TweenShownFill(bool realTimeAndBound, std::function<void()> onComplete);
  float fillRate_ = 0;
  bool canFill_ = true;
  float shown_ = 0;  // when there is no image
  engine::Tween fillTween_;
};

// The health bar: pulses while below a fifth.
class HealthFillBar : public BaseFillBar, public battle::IHealthBar {
 public:
  static constexpr float kLowHealth = 0.2f;
  engine::AnimationCurve scaleAnimation = engine::AnimationCurve::Constant(0, 1, 1);
  bool isOut = false;

  void Update() override;
};

}  // namespace battle_ui
