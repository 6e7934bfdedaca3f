/*
 * Reads the time from a replaceable source, falling back to the system clock while that source is
 * empty.
 */
#include "framework/core/clock.h"

#include <chrono>

#include "engine/core/statics.h"

namespace framework {
namespace {

Clock::Source& Current() {
  // Built on first use, so it exists even for a call made during static initialisation.
  static Clock::Source s;
  return s;
}

double SystemMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

ENGINE_STATIC_RESET([] { Clock::UseSystemClock(); });

double Clock::NowMs() {
  const Source& s = Current();
  return s ? s() : SystemMs();
}

void Clock::Set(Source source) { Current() = std::move(source); }

}  // namespace framework
