#pragma once
// The user journeys' durations and delays in seconds of real time: journey 1 (store review),
// journey 2 (first interstitial) and journeys 3 and later (regular interstitials, entry n - 3
// of the lists, clamped). Replaced from remote configuration; the journey timer reads them.
#include <vector>

namespace services {

class UserJourneyTimings {
 public:
  static int RateUsTimerDuration();
  static int RateUsDelay();
  static int FirstInterTimerDuration();
  static int FirstInterDelay();
  static const std::vector<int>& RegularInterTimerDuration();
  static const std::vector<int>& RegularInterDelay();

  static void SetRateUsTimerDuration(int seconds);
  static void SetRateUsDelay(int seconds);
  static void SetFirstInterTimerDuration(int seconds);
  static void SetFirstInterDelay(int seconds);
  static void SetRegularInterTimerDuration(std::vector<int> seconds);
  static void SetRegularInterDelay(std::vector<int> seconds);
};

}  // namespace services
