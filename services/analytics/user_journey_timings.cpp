/*
 * Holds the journey timings in one file-wide struct that starts with built-in defaults; the
 * setters overwrite single fields and the getters read the current value. Values are stored as
 * given, with no range check, so readers must cope with an empty list.
 */
#include "services/analytics/user_journey_timings.h"

#include <utility>

#include "engine/core/statics.h"

namespace services {
namespace {

struct Timings {
  int rateUsTimerDuration = 60;
  // With a delay of 0 the reset limit equals the full 60 s, so a journey that is due stays due.
  int rateUsDelay = 0;
  int firstInterTimerDuration = 60;
  // Equal to the duration, so a reset takes the second journey back to a count of 0.
  int firstInterDelay = 60;
  std::vector<int> regularInterTimerDuration{90, 90, 90};
  std::vector<int> regularInterDelay{60, 60, 60};
};

Timings g_timings;

}  // namespace

ENGINE_STATIC_RESET([] { g_timings = Timings{}; });

int UserJourneyTimings::RateUsTimerDuration() { return g_timings.rateUsTimerDuration; }
int UserJourneyTimings::RateUsDelay() { return g_timings.rateUsDelay; }
int UserJourneyTimings::FirstInterTimerDuration() { return g_timings.firstInterTimerDuration; }
int UserJourneyTimings::FirstInterDelay() { return g_timings.firstInterDelay; }
// Refers to the live list, whose elements a later set or static reset replaces; copy it to keep
// the values.
const std::vector<int>& UserJourneyTimings::RegularInterTimerDuration() { return g_timings.regularInterTimerDuration; }
const std::vector<int>& UserJourneyTimings::RegularInterDelay() { return g_timings.regularInterDelay; }

void UserJourneyTimings::SetRateUsTimerDuration(int seconds) { g_timings.rateUsTimerDuration = seconds; }
void UserJourneyTimings::SetRateUsDelay(int seconds) { g_timings.rateUsDelay = seconds; }
void UserJourneyTimings::SetFirstInterTimerDuration(int seconds) { g_timings.firstInterTimerDuration = seconds; }
void UserJourneyTimings::SetFirstInterDelay(int seconds) { g_timings.firstInterDelay = seconds; }
void UserJourneyTimings::SetRegularInterTimerDuration(std::vector<int> seconds) {
  g_timings.regularInterTimerDuration = std::move(seconds);
}
void UserJourneyTimings::SetRegularInterDelay(std::vector<int> seconds) { g_timings.regularInterDelay = std::move(seconds); }

}  // namespace services
