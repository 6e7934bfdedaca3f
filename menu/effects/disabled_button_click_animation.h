#pragma once
// Shakes a locked button when it is pressed: a punch rotation about the forward axis, after
// which the button's world rotation is put back exactly, however often it is pressed.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "framework/effects/haptic_type.h"

namespace menu {

class DisabledButtonClickAnimation : public engine::Component {
 public:
  // ---- scene fields
  engine::Ref<engine::GameObject> buttonTransform;  // the object whose transform shakes
  float duration = 0.5f;
  float strength = 20.f;  // degrees
  int vibrato = 10;
  bool hapticToggle = true;
  framework::HapticType hapticType = framework::HapticType::Warning;

  engine::Vector3 buttonInitialRotation{};  // world Euler angles at creation

  void Awake() override;
  void OnButtonClick();
  void DisabledClickAnimation();
  void PlayHaptic();
};

}  // namespace menu
