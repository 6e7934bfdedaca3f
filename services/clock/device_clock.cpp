/*
 * Answers every time reading from one shared State, which selects a fixed value, a supplied
 * function or the system clock. The setters switch between these sources, and LocalOffset and
 * LocalNow build on the same reading, so a replaced clock also moves local time. FollowEngineSteps
 * installs a function that derives the time from the engine's unscaled seconds.
 */
#include "services/clock/device_clock.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/statics.h"

namespace services {
namespace {

struct State {
  std::function<std::int64_t()> now;  // empty: the device clock
  // When true, `offset` is the answer even if it is empty, which stands for a zone that cannot be
  // read; when false, the system zone is asked.
  bool fixedZone = false;
  std::optional<std::chrono::seconds> offset;
  std::int64_t fixedMs = 0;
  bool fixed = false;
};
State g;

ENGINE_STATIC_RESET([] { g = State{}; });

}  // namespace

std::int64_t DeviceClock::UtcNowMs() {
  // The fixed value wins over the function, so a setter that installs a function has to clear
  // `fixed`.
  if (g.fixed) return g.fixedMs;
  if (g.now) return g.now();
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::optional<std::chrono::seconds> DeviceClock::LocalOffset() {
  if (g.fixedZone) return g.offset;
  // The zone is looked up for the instant this clock reads, so daylight saving follows a replaced
  // clock as well.
  std::time_t t = static_cast<std::time_t>(UtcNowMs() / 1000);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return std::nullopt;
  return std::chrono::seconds(local.tm_gmtoff);
}

DateTime DeviceClock::LocalNow() {
  // The result has the same type as a UTC reading but holds shifted time: 12:00 UTC at +2 h reads
  // 14:00.
  return UtcNow() + std::chrono::duration_cast<std::chrono::milliseconds>(LocalOffset().value_or(std::chrono::seconds(0)));
}

void DeviceClock::SetForTest(std::function<std::int64_t()> utcNowMs, std::optional<std::chrono::seconds> offset) {
  g.fixed = false;
  g.now = std::move(utcNowMs);
  g.fixedZone = true;
  g.offset = offset;
}

void DeviceClock::SetFixed(std::int64_t startMs, std::optional<std::chrono::seconds> offset) {
  g.now = nullptr;
  g.fixed = true;
  g.fixedMs = startMs;
  g.fixedZone = true;
  g.offset = offset;
}

// Has no effect on readings unless SetFixed is active, as the other sources do not look at
// fixedMs.
void DeviceClock::Advance(std::int64_t ms) { g.fixedMs += ms; }

void DeviceClock::UseDevice() { g = State{}; }

void DeviceClock::FollowEngineSteps(std::optional<std::int64_t> startUtcMs) {
  // Start, offset and engine time are read before the state is replaced below, because the first
  // two may depend on the clock in force until then.
  const std::int64_t startMs = startUtcMs ? *startUtcMs : UtcNowMs();
  const std::optional<std::chrono::seconds> offset = startUtcMs ? std::chrono::seconds(0) : LocalOffset();
  const double startReal = engine::Engine::HasCurrent() ? engine::Engine::Current().time().unscaledTime : 0.0;
  // The last reading stands while no engine is current (shutdown), so time never runs back.
  auto last = std::make_shared<std::int64_t>(startMs);
  g = State{};
  // The start is captured by value, so 2.5 engine seconds after the call the clock reads startMs +
  // 2500. The shared pointer lets copies of the function keep one last reading.
  g.now = [startMs, startReal, last] {
    if (engine::Engine::HasCurrent()) {
      const double real = engine::Engine::Current().time().unscaledTime - startReal;
      *last = startMs + static_cast<std::int64_t>(std::llround(real * 1000.0));
    }
    return *last;
  };
  g.fixedZone = true;
  g.offset = offset;
}

}  // namespace services

namespace services {

std::optional<std::int64_t> DeviceClock::ParseInstant(const std::string& text) {
  // Text of digits alone is milliseconds, so "2026" means 2026 ms after 1970, not a year. A number
  // too large for int64 gives nullopt.
  if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos) {
    std::int64_t ms = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), ms);
    if (ec == std::errc() && p == text.data() + text.size()) return ms;
    return std::nullopt;
  }
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
  // %n is not counted among the six conversions; it leaves in `used` the position where the zone
  // text starts, 19 for "2026-06-01T12:00:00Z".
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) != 6) return std::nullopt;
  using namespace std::chrono;
  const year_month_day ymd{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
  // %2d also accepts a minus sign, hence the tests below zero. ok() refuses dates such as 30
  // February.
  if (!ymd.ok() || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) return std::nullopt;
  std::int64_t offsetMin = 0;
  const std::string zone = text.substr(static_cast<std::size_t>(used));
  int oh = 0, om = 0;
  char sign = 0;
  if (zone == "Z") {
  } else if (zone.size() == 6 && std::sscanf(zone.c_str(), "%c%2d:%2d", &sign, &oh, &om) == 3 &&
             (sign == '+' || sign == '-') && oh <= 23 && om <= 59) {
    offsetMin = (sign == '+' ? 1 : -1) * (oh * 60 + om);
  } else {
    return std::nullopt;
  }
  // The offset is subtracted to reach UTC: 14:00 at +02:00 is 120 minutes ahead and becomes 12:00.
  const auto at = sys_days(ymd) + hours(h) + minutes(mi) + seconds(s) - minutes(offsetMin);
  return duration_cast<milliseconds>(at.time_since_epoch()).count();
}

}  // namespace services
