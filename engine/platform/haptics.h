#pragma once
// The haptics device stand-in: it records every vibration asked of it (preset kinds,
// transient pulses of an intensity and sharpness, continuous haptics) so tests and the
// headless program can see them. A continuous haptic ends by itself after its duration of
// real time. Nothing plays until Initialize (the game's haptic manager does it when enabled).
#include <vector>

#include "engine/core/engine.h"

namespace engine::platform {

// The device library's kinds, in its own order.
enum class HapticPattern {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
  None
};

enum class HapticEventKind { Preset, Transient, ContinuousStart, ContinuousStop };

struct HapticEvent {
  HapticEventKind kind = HapticEventKind::Preset;
  HapticPattern pattern = HapticPattern::None;
  float intensity = 0;
  float sharpness = 0;
  float duration = 0;
  double realTime = 0;  // when it was asked for
};

class Haptics : public System {
 public:
  static Haptics& Of(Engine& engine) {
    Haptics& h = engine.EnsureSystem<Haptics>(Phase::EndOfFrame);
    h.engine_ = &engine;
    return h;
  }

  void Initialize() { initialized_ = true; }
  void Release();  // stops a continuous haptic
  bool initialized() const { return initialized_; }
  bool supported = true;  // a device without a vibration motor plays nothing

  // Each is recorded when the device is initialised and supported, and ignored otherwise.
  void PlayPreset(HapticPattern pattern);
  void PlayTransient(float intensity, float sharpness);
  void PlayContinuous(float intensity, float sharpness, float duration);
  void StopContinuous();
  bool continuousPlaying() const { return continuous_; }

  // The latest events (at least kKeptEvents; older ones are dropped so a long run does not
  // grow with every tap).
  static constexpr std::size_t kKeptEvents = 512;
  const std::vector<HapticEvent>& events() const { return events_; }
  void ClearEvents() { events_.clear(); }

  void Tick(Engine& engine) override;

 private:
  bool Ready() const { return initialized_ && supported; }
  double Now() const;
  bool initialized_ = false;
  bool continuous_ = false;
  double continuousEnds_ = 0;
  std::vector<HapticEvent> events_;
  Engine* engine_ = nullptr;
};

}  // namespace engine::platform
