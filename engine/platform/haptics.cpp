#include "engine/platform/haptics.h"

#include <algorithm>

namespace engine::platform {

double Haptics::Now() const { return engine_ ? engine_->time().unscaledTime : 0.0; }

void Haptics::Release() {
  StopContinuous();
  initialized_ = false;
}

void Haptics::PlayPreset(HapticPattern pattern) {
  if (!Ready()) return;
  events_.push_back({HapticEventKind::Preset, pattern, 0, 0, 0, Now()});
}

void Haptics::PlayTransient(float intensity, float sharpness) {
  if (!Ready()) return;
  events_.push_back({HapticEventKind::Transient, HapticPattern::None, std::clamp(intensity, 0.f, 1.f),
                     std::clamp(sharpness, 0.f, 1.f), 0, Now()});
}

void Haptics::PlayContinuous(float intensity, float sharpness, float duration) {
  if (!Ready()) return;
  continuous_ = true;
  continuousEnds_ = Now() + std::max(0.f, duration);
  events_.push_back({HapticEventKind::ContinuousStart, HapticPattern::None, std::clamp(intensity, 0.f, 1.f),
                     std::clamp(sharpness, 0.f, 1.f), duration, Now()});
}

void Haptics::StopContinuous() {
  if (!continuous_) return;
  continuous_ = false;
  events_.push_back({HapticEventKind::ContinuousStop, HapticPattern::None, 0, 0, 0, Now()});
}

void Haptics::Tick(Engine& engine) {
  engine_ = &engine;
  if (continuous_ && engine.time().unscaledTime >= continuousEnds_) continuous_ = false;  // ends by itself
}

}  // namespace engine::platform
