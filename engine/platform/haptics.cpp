/*
 * Records haptic requests as events stamped with real time. Play calls are dropped unless the
 * device is ready, and Tick ends a continuous haptic once its time is up.
 */
#include "engine/platform/haptics.h"

#include <algorithm>

namespace engine::platform {

namespace {
void Keep(std::vector<HapticEvent>& events, HapticEvent e) {
  events.push_back(e);
  // The 1024th event drops the oldest 512, so trimming is rare and 512 remain.
  if (events.size() >= 2 * Haptics::kKeptEvents)
    events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(Haptics::kKeptEvents));
}
}  // namespace

double Haptics::Now() const { return engine_ ? engine_->time().unscaledTime : 0.0; }

void Haptics::Release() {
  StopContinuous();
  initialized_ = false;
}

void Haptics::PlayPreset(HapticPattern pattern) {
  if (!Ready()) return;
  Keep(events_, {HapticEventKind::Preset, pattern, 0, 0, 0, Now()});
}

void Haptics::PlayTransient(float intensity, float sharpness) {
  if (!Ready()) return;
  Keep(events_, {HapticEventKind::Transient, HapticPattern::None, std::clamp(intensity, 0.f, 1.f),
                     std::clamp(sharpness, 0.f, 1.f), 0, Now()});
}

void Haptics::PlayContinuous(float intensity, float sharpness, float duration) {
  if (!Ready()) return;
  continuous_ = true;
  // A negative duration counts as 0 here, though the event keeps the raw value. Started at 2.0 for
  // 0.5, it ends at the first tick at or after 2.5. A second call replaces the end time.
  continuousEnds_ = Now() + std::max(0.f, duration);
  Keep(events_, {HapticEventKind::ContinuousStart, HapticPattern::None, std::clamp(intensity, 0.f, 1.f),
                     std::clamp(sharpness, 0.f, 1.f), duration, Now()});
}

void Haptics::StopContinuous() {
  if (!continuous_) return;
  continuous_ = false;
  Keep(events_, {HapticEventKind::ContinuousStop, HapticPattern::None, 0, 0, 0, Now()});
}

void Haptics::Tick(Engine& engine) {
  engine_ = &engine;
  // No ContinuousStop event is recorded here; only StopContinuous adds one.
  if (continuous_ && engine.time().unscaledTime >= continuousEnds_) continuous_ = false;  // ends by itself
}

}  // namespace engine::platform
