#pragma once
// The calendar of the shop's timed claims: the server-corrected clock when the menu has one,
// else the device's local time; claim times are stored as six integers
// ("Year" + suffix, "Month" + suffix, ..., "Second" + suffix).
#include <string>

#include "services/clock/device_clock.h"

namespace menu {

struct ShopClock {
  static services::DateTime CurrentTime();
  static void Save(const std::string& suffix, services::DateTime t);
  // A stored date that is no valid calendar date (a damaged store) reads as the epoch, which
  // lies before any claim wait ends.
  static services::DateTime Load(const std::string& suffix);
  static bool SameCalendarDay(services::DateTime a, services::DateTime b);
};

}  // namespace menu
