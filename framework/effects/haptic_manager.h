#pragma once
// The one gate for device vibration. A single haptic is dropped while the stored switch
// "Haptic_Activation" is off, while IsOff is set, while a continuous haptic runs, or within
// maxTime (0.1 s of real time) of the previous one; on Android every single haptic plays as
// Selection. The component (kept across scene loads) runs the lock and the continuous timer
// on real time, and opens the device while enabled.
#include "engine/core/component.h"
#include "framework/effects/haptic_type.h"

namespace framework {

class HapticManager : public engine::Component {
 public:
  static inline bool isLocked = false;
  float currentTime = 0;
  float maxTime = 0.1f;
  static inline bool isContinuousHapticContinue = false;
  static inline float continuousDurationTime = 1;

  static bool IsOff() { return isOff_; }
  static void SetIsOff(bool v) { isOff_ = v; }
  // "Haptic_Activation" (int, default 1) read as not zero; written as 1 or 0.
  static bool HapticActivation();
  static void SetHapticActivation(bool on);

  static void Haptic(HapticType hapticType);
  static void Haptic(float intensity, float sharpness, HapticType hapticType = HapticType::Selection);
  // Ignores the stored switch and IsOff.
  static void StartContinuousHaptic(float intensity, float sharpness, float duration = 1);
  static void StopContinuousHaptic();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  static bool Gate();  // the checks and the lock of a single haptic
  static inline bool isOff_ = false;
};

}  // namespace framework
