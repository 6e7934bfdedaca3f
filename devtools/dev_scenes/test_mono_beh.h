#pragma once
// Development records for trying an inspector layout; nothing reads them.
#include "engine/core/component.h"
#include "engine/tween/animation_curve.h"

namespace devtools {

struct TestClassProp {
  bool EnableAutoAim = false;
  float Range = 0;
  bool AimAtClosestTarget = true;
  engine::AnimationCurve AimOffsetCurve;  // empty
};

class TestMonoBeh : public engine::Component {
 public:
  devtools::TestClassProp TestClassProp;
};

}  // namespace devtools
