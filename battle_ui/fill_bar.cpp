/*
 * Keeps an amount in the caller's units and shows it as a share of maxValue, mapped onto the range
 * from startFillAmount to endFillAmount. SetupFillBar chooses that range, SetFillBar replaces the
 * amount and ChangeFillBar adds to it, and UpdateFillBar then tweens the image for them.
 */
#include "battle_ui/fill_bar.h"

#include <algorithm>

#include "engine/tween/tweens.h"

namespace battle_ui {

void FillBar::Awake() {
  if (fillImage) fillImage->SetFillAmount(startFillAmount);
  if (material) {
    material->SetColor("_TopLeftColor", startColor);
    material->SetColor("_BottomLeftColor", startColor);
    material->SetColor("_TopRightColor", endColor);
    material->SetColor("_BottomRightColor", endColor);
  }
}

void FillBar::SetupFillBar(float maxFill, bool isReverse) {
  startFillAmount = isReverse ? 1.f : 0.f;
  endFillAmount = isReverse ? 0.f : 1.f;
  maxValue = maxFill;
  if (fillImage) fillImage->SetFillAmount(startFillAmount);
  currentAmount = 0;
}

void FillBar::ChangeFillBar(float value, float time) {
  currentAmount += value;
  UpdateFillBar(currentAmount, time);
}

void FillBar::SetFillBar(float value, float time) {
  currentAmount = value;
  UpdateFillBar(currentAmount, time);
}

void FillBar::Fill() {
  currentAmount = 1;
  UpdateFillBar(currentAmount, 1);
}

void FillBar::UpdateFillBar(float value, float time) {
  if (maxValue == 0) return;
  const float target = value / maxValue;
  if (!fillImage) return;
  engine::CompleteTweens(*fillImage);
  // Reversed, with maxValue 10 and value 4, target is 0.4 and end is 1 + (0 - 1) * 0.4 = 0.6.
  const float end = startFillAmount + (endFillAmount - startFillAmount) * std::clamp(target, 0.f, 1.f);
  engine::Ref<FillBar> self(this);
  engine::FillAmount(*fillImage, end, time).SetEase(animationCurve).OnComplete([self, target] {
    if (self && target >= 1 && self->OnComplete) self->OnComplete();
  });
}

}  // namespace battle_ui
