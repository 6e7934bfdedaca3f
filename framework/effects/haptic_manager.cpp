/*
 * Filters haptic requests through static state and passes the accepted ones to the current
 * engine's device. Single haptics go through Gate, which takes a lock; continuous ones set a flag
 * that makes Gate refuse singles. The static calls need no component, but Update on an enabled one
 * is what releases the lock and times out the flag. With no current engine the device lookup gives
 * null and nothing plays.
 */
#include "framework/effects/haptic_manager.h"

#include "engine/core/engine.h"
#include "engine/core/statics.h"
#include "engine/platform/haptics.h"
#include "engine/platform/runtime_platform.h"
#include "engine/storage/settings.h"

namespace framework {

namespace {
constexpr const char* kActivationKey = "Haptic_Activation";

// Static members outlive an engine, so they are put back to their defaults here; otherwise a lock
// left by one engine would carry over into the next.
ENGINE_STATIC_RESET([] {
  HapticManager::isLocked = false;
  HapticManager::isContinuousHapticContinue = false;
  HapticManager::continuousDurationTime = 1;
  HapticManager::SetIsOff(false);
});

engine::platform::Haptics* Device() {
  return engine::Engine::HasCurrent() ? &engine::platform::Haptics::Of(engine::Engine::Current()) : nullptr;
}

bool OnAndroid() {
  return engine::Engine::HasCurrent() && engine::platform::PlatformInfo::Of(engine::Engine::Current()).platform ==
                                             engine::platform::RuntimePlatform::Android;
}
}  // namespace

bool HapticManager::HapticActivation() {
  if (!engine::Engine::HasCurrent()) return true;
  return engine::Engine::Current().settings().GetInt(kActivationKey, 1) != 0;
}

void HapticManager::SetHapticActivation(bool on) {
  if (engine::Engine::HasCurrent()) engine::Engine::Current().settings().SetInt(kActivationKey, on ? 1 : 0);
}

// The lock is taken after all checks pass, so a refused request neither sets it nor lengthens the
// wait.
bool HapticManager::Gate() {
  if (!HapticActivation()) return false;
  if (IsOff() || isContinuousHapticContinue || isLocked) return false;  // dropped, not queued
  isLocked = true;
  return true;
}

void HapticManager::Haptic(HapticType hapticType) {
  if (!Gate()) return;
  auto* device = Device();
  if (!device) return;
  // The cast relies on HapticType and HapticPattern using the same numbers; changing one list
  // alone would play the wrong pattern.
  auto kind = OnAndroid() ? engine::platform::HapticPattern::Selection
                          : static_cast<engine::platform::HapticPattern>(static_cast<int>(hapticType));
  device->PlayPreset(kind);
}

void HapticManager::Haptic(float intensity, float sharpness, HapticType) {
  if (!Gate()) return;
  auto* device = Device();
  if (!device) return;
  if (OnAndroid())
    device->PlayPreset(engine::platform::HapticPattern::Selection);
  else
    device->PlayTransient(intensity, sharpness);
}

void HapticManager::StartContinuousHaptic(float intensity, float sharpness, float duration) {
  // A second start is ignored while one runs, so the first call's strength and duration stand.
  if (isContinuousHapticContinue) return;
  continuousDurationTime = duration;
  isContinuousHapticContinue = true;
  if (auto* device = Device()) device->PlayContinuous(intensity, sharpness, duration);
}

void HapticManager::StopContinuousHaptic() {
  if (!isContinuousHapticContinue) return;
  isContinuousHapticContinue = false;
  if (auto* device = Device()) device->StopContinuous();
}

void HapticManager::Awake() { engine().DontDestroyOnLoad(&gameObject()); }

void HapticManager::OnEnable() { engine::platform::Haptics::Of(engine()).Initialize(); }

void HapticManager::OnDisable() {
  if (auto* h = engine().GetSystem<engine::platform::Haptics>()) h->Release();
}

void HapticManager::Update() {
  float dt = engine().time().unscaledDeltaTime;  // runs while the game is paused
  // currentTime grows only under the lock and is cleared on release, so each lock is timed from 0.
  // With maxTime 0.1 and frames of 0.04 s, the third update reaches 0.12 and opens it.
  if (isLocked) {
    currentTime += dt;
    if (currentTime >= maxTime) {
      currentTime = 0;
      isLocked = false;
    }
  }
  // After the flag drops here, a later StopContinuousHaptic returns early and sends the device
  // nothing.
  if (isContinuousHapticContinue) {
    continuousDurationTime -= dt;
    if (continuousDurationTime <= 0) isContinuousHapticContinue = false;  // the device ends it itself
  }
}

}  // namespace framework
