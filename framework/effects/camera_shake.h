#pragma once
// Shakes a rig camera through its noise component: the amplitude gain starts at the given
// intensity and, when smooth, fades to 0 over the duration (game time); a shake that is not
// smooth holds full strength to the end. At the end the gains return to 0 and 1 and
// OnComplete runs.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/path/camera_noise.h"
#include "engine/time/routine.h"

namespace framework {

class CameraShake : public engine::Component {
 public:
  engine::Ref<engine::CameraNoise> perlin;
  float startingIntensity = 0;
  float shakeTimer = 0;
  float shakeTimerTotal = 0;
  std::function<void()> OnComplete;

  void Awake() override;
  void Shake(float intensity, float duration, bool isSmooth);
  void Shake(float intensity, float frequency, float duration, bool isSmooth);
  void OnDisable() override;

 private:
  engine::Routine Run(bool isSmooth);
  engine::RoutineHandle shakeRoutine_;
};

}  // namespace framework
