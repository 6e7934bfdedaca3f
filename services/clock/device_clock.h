#pragma once
// The device's wall clock: the one place the game reads the calendar time (backend
// timestamps, the server-corrected clock). Tests replace it to step time by hand.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace services {

// A wall-clock reading in milliseconds; whether it is UTC or local is said where it is made.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

class DeviceClock {
 public:
  // UTC now, in milliseconds since 1970-01-01 00:00 UTC.
  static std::int64_t UtcNowMs();
  static DateTime UtcNow() { return DateTime(std::chrono::milliseconds(UtcNowMs())); }
  // The local zone's offset from UTC at this moment; nullopt when the zone cannot be read.
  static std::optional<std::chrono::seconds> LocalOffset();
  // Local wall-clock time now (UTC when the zone cannot be read).
  static DateTime LocalNow();

  // Tests: a clock of their own and a fixed zone offset (nullopt: the zone fails to read).
  static void SetForTest(std::function<std::int64_t()> utcNowMs,
                         std::optional<std::chrono::seconds> offset = std::chrono::seconds(0));
  // Tests: a settable clock at `startMs`; Advance moves it.
  static void SetFixed(std::int64_t startMs, std::optional<std::chrono::seconds> offset = std::chrono::seconds(0));
  static void Advance(std::int64_t ms);
  static void UseDevice();

  // Fixed-step runs: from this call on the clock reads the device's time at the call plus the
  // current engine's real (unscaled) seconds, and the zone offset read now. Timers on the
  // calendar then move with the frames, so a seeded run gives the same result on any machine.
  static void FollowEngineSteps();
};

}  // namespace services
