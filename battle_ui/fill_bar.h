#pragma once
// The framework's gradient fill bar: a fill image tweened on game time between a start and
// an end fill, coloured from red to green by the material's four corner colours.
#include <functional>

#include "engine/anim/material.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/animation_curve.h"
#include "engine/ui/image.h"

namespace battle_ui {

class FillBar : public engine::Component {
 public:
  std::function<void()> OnComplete;
  engine::Ref<engine::ui::Image> fillImage;
  engine::MaterialPtr material = std::make_shared<engine::Material>("FillBar");
  float startFillAmount = 0;
  float endFillAmount = 1;
  engine::Color startColor{1, 0, 0, 1};
  engine::Color endColor{0, 1, 0, 1};
  engine::AnimationCurve animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  float maxValue = 1;
  float currentAmount = 0;

  void Awake() override;
  void SetupFillBar(float maxFill, bool isReverse);
  void ChangeFillBar(float value, float time);
  void SetFillBar(float value, float time);
  void Fill();
  void UpdateFillBar(float value, float time);
};

}  // namespace battle_ui
