/*
 * Takes the timestamp from Clock, so replacing the clock changes it too.
 */
#include "framework/time/time_utilities.h"

#include "framework/core/clock.h"

namespace framework {

double TimeUtilities::Timestamp() { return Clock::NowMs(); }

}  // namespace framework
