#pragma once
// The two time streams of a frame: scaled (game) time, which stands still at time scale 0,
// and real time. The frame loop owns and advances them.
#include <cstdint>

namespace engine {

enum class TimeStream { Scaled, Real };

struct Time {
  double time = 0;              // scaled seconds since start-up
  double unscaledTime = 0;      // real seconds since start-up
  float deltaTime = 0;          // scaled seconds of this frame
  float unscaledDeltaTime = 0;  // real seconds of this frame
  float timeScale = 1;
  std::int64_t frameCount = 0;

  double Now(TimeStream s) const { return s == TimeStream::Scaled ? time : unscaledTime; }
  float Delta(TimeStream s) const { return s == TimeStream::Scaled ? deltaTime : unscaledDeltaTime; }
};

}  // namespace engine
