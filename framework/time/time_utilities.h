#pragma once
namespace framework {

class TimeUtilities {
 public:
  // Milliseconds (with fraction) since 1970-01-01 00:00 UTC, from the game's wall clock.
  static double Timestamp();
};

}  // namespace framework
