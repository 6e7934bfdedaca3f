/*
 * Runs a camera shake as one routine driven by shakeTimer. Shake sets the gain and timer and
 * starts Run, which counts the timer down each pass, lowers the gain and reports completion.
 * OnDisable cuts the shake short.
 */
#include "framework/effects/camera_shake.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/time/better_wait_for_seconds.h"

namespace framework {

void CameraShake::Awake() {
  perlin = GetComponent<engine::CameraNoise>();
  if (auto* p = perlin.Get()) p->m_AmplitudeGain = 0;
}

void CameraShake::Shake(float intensity, float duration, bool isSmooth) {
  auto* p = perlin.Get();
  if (!p) {
    engine::log::Error("CameraShake: the camera has no noise component", name());
    return;
  }
  p->m_AmplitudeGain = intensity;
  startingIntensity = intensity;
  shakeTimer = shakeTimerTotal = duration;
  // Two live routines would both subtract from shakeTimer and end the shake early, so the old one
  // goes first.
  if (shakeRoutine_) shakeRoutine_.Kill();
  if (isActiveAndEnabled()) shakeRoutine_ = StartRoutine(Run(isSmooth));
}

void CameraShake::Shake(float intensity, float frequency, float duration, bool isSmooth) {
  if (auto* p = perlin.Get()) p->m_FrequencyGain = frequency;
  Shake(intensity, duration, isSmooth);
}

void CameraShake::OnDisable() {
  shakeTimer = 0;
  if (auto* p = perlin.Get()) p->m_AmplitudeGain = 0;
  // The killed routine never reaches its end, so OnComplete does not run for a shake stopped here.
  if (shakeRoutine_) shakeRoutine_.Kill();
}

engine::Routine CameraShake::Run(bool isSmooth) {
  for (;;) {
    engine::CameraNoise* p = perlin.Get();
    if (shakeTimer <= 0) {
      if (p) {
        p->m_AmplitudeGain = 0;
        p->m_FrequencyGain = 1;
      }
      if (OnComplete) OnComplete();
      co_return;
    }
    shakeTimer -= engine().time().deltaTime;
    if (p && (isSmooth || shakeTimer <= 0)) {
      // With intensity 2 and duration 1, 0.25 s in gives t = 0.25 and a gain of 1.5. The last step
      // can take shakeTimer below 0; the clamp keeps t at 1, so the gain ends at 0 and not below.
      float t = shakeTimerTotal > 0 ? std::clamp(1 - shakeTimer / shakeTimerTotal, 0.f, 1.f) : 1.f;
      p->m_AmplitudeGain = startingIntensity * (1 - t);
    }
    co_await engine::WaitFor(BetterWaitForSeconds::Wait(engine().time().deltaTime));
  }
}

}  // namespace framework
