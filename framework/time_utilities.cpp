/*
 * Passes the request on to Clock and keeps no time of its own.
 */
#include "framework/time_utilities.h"

#include "framework/clock.h"

namespace framework {

double TimeUtilities::Timestamp() { return Clock::NowMs(); }

}  // namespace framework
