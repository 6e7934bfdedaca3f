#include "services/clock/device_clock.h"

#include <cmath>
#include <ctime>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/statics.h"

namespace services {
namespace {

struct State {
  std::function<std::int64_t()> now;  // empty: the device clock
  bool fixedZone = false;
  std::optional<std::chrono::seconds> offset;
  std::int64_t fixedMs = 0;
  bool fixed = false;
};
State g;

ENGINE_STATIC_RESET([] { g = State{}; });

}  // namespace

std::int64_t DeviceClock::UtcNowMs() {
  if (g.fixed) return g.fixedMs;
  if (g.now) return g.now();
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::optional<std::chrono::seconds> DeviceClock::LocalOffset() {
  if (g.fixedZone) return g.offset;
  std::time_t t = static_cast<std::time_t>(UtcNowMs() / 1000);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return std::nullopt;
  return std::chrono::seconds(local.tm_gmtoff);
}

DateTime DeviceClock::LocalNow() {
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

void DeviceClock::Advance(std::int64_t ms) { g.fixedMs += ms; }

void DeviceClock::UseDevice() { g = State{}; }

void DeviceClock::FollowEngineSteps() {
  const std::int64_t startMs = UtcNowMs();
  const std::optional<std::chrono::seconds> offset = LocalOffset();
  const double startReal = engine::Engine::HasCurrent() ? engine::Engine::Current().time().unscaledTime : 0.0;
  // The last reading stands while no engine is current (shutdown), so time never runs back.
  auto last = std::make_shared<std::int64_t>(startMs);
  g = State{};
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
