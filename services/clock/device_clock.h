#pragma once
// The device's wall clock: the one place the game reads the calendar time (backend
// timestamps, the server-corrected clock). Tests replace it to step time by hand.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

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

  // Fixed-step runs: from this call on the clock reads its start plus the current engine's
  // real (unscaled) seconds. Timers on the calendar then move with the frames. Without a start
  // it is the device's time and zone at the call; with one (a seeded run), that instant in UTC,
  // so the run is the same at any hour on any machine.
  static void FollowEngineSteps(std::optional<std::int64_t> startUtcMs = std::nullopt);
  // The instant a seeded run's calendar starts at unless a setting names another:
  // 2026-06-01 12:00 UTC.
  static constexpr std::int64_t kSeededStartUtcMs = 1'780'315'200'000;
  // "2026-06-01T12:00:00Z" (or with a +hh:mm offset), or milliseconds since 1970; nullopt otherwise.
  static std::optional<std::int64_t> ParseInstant(const std::string& text);
};

}  // namespace services
