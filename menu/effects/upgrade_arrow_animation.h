#pragma once
// Bobs an arrow up by animMoveY and back, for ever: each loop starts again from the bottom,
// so the curve shapes the whole bob (0 at both ends gives a smooth up and down).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/animation_curve.h"

namespace menu {

class UpgradeArrowAnimation : public engine::Component {
 public:
  engine::Ref<engine::GameObject> upgradeArrow;  // default: this object
  // Up and back down within each loop.
  engine::AnimationCurve animCurve{std::vector<engine::Keyframe>{{0, 0}, {0.5f, 1}, {1, 0}}};
  float animDuration = 1.f;  // seconds
  float animMoveY = 10.f;

  void Start() override;
};

}  // namespace menu
