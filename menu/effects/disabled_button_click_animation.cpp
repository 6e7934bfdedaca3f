/*
 * A click shakes the button and, if switched on, plays a haptic. The resting rotation is recorded
 * once in Awake and restored whenever a shake completes.
 */
#include "menu/effects/disabled_button_click_animation.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "framework/effects/haptic_manager.h"

namespace menu {

void DisabledButtonClickAnimation::Awake() {
  if (!buttonTransform) buttonTransform = engine::Ref<engine::GameObject>(&gameObject());
  buttonInitialRotation = buttonTransform->transform().eulerAngles();
}

void DisabledButtonClickAnimation::OnButtonClick() {
  DisabledClickAnimation();
  PlayHaptic();
}

void DisabledButtonClickAnimation::DisabledClickAnimation() {
  engine::GameObject* g = buttonTransform.Get();
  if (!g) return;
  // A second press can catch the button tilted. The new punch then starts from that tilt, and the
  // recorded rotation, not the current one, is what completion puts back.
  engine::KillTweens(g->transform());
  // The callback holds a Ref and checks it, since the object may be gone by the time the shake
  // completes.
  engine::Ref<engine::GameObject> target(g);
  const engine::Vector3 initial = buttonInitialRotation;
  // A menu shake: real time, so it plays the same whatever the game's time scale.
  engine::PunchRotation(g->transform(), {0, 0, strength}, duration, vibrato, 1.f)
      .SetUpdate(engine::TimeStream::Real)
      .OnComplete([target, initial] {
        if (engine::GameObject* o = target.Get()) o->transform().SetEulerAngles(initial);
      });
}

void DisabledButtonClickAnimation::PlayHaptic() {
  if (hapticToggle) framework::HapticManager::Haptic(hapticType);
}

}  // namespace menu
