#pragma once
// The one wall clock of the game: milliseconds since 1970-01-01 00:00 UTC. Only the calendar
// and backend timestamps read it; tests replace it. Every fresh engine starts on the
// system clock again.
#include <functional>

namespace framework {

class Clock {
 public:
  using Source = std::function<double()>;

  static double NowMs();
  // An empty source puts the system clock back.
  static void Set(Source source);
  static void UseSystemClock() { Set(nullptr); }
};

}  // namespace framework
