/*
 * Splits a claim time into six integers in the settings, puts it together again and compares two
 * times by date. A time saved under a suffix must be loaded under the same one. Saving and loading
 * use the current engine's settings, so an engine has to exist.
 */
#include "menu/shop/shop_clock.h"

#include <chrono>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/settings.h"
#include "services/clock/world_time_api_handler.h"

namespace menu {

namespace {
engine::Settings& Store() { return engine::Engine::Current().settings(); }
}  // namespace

services::DateTime ShopClock::CurrentTime() {
  if (auto* clock = services::WorldTimeApiHandler::Instance()) return clock->CurrentTime();
  return services::TimeManager::GetCurrentTime();
}

void ShopClock::Save(const std::string& suffix, services::DateTime t) {
  using namespace std::chrono;
  // floor gives the midnight at or before t, so the remainder is a time of day from 0 to under 24
  // h. Fractions of a second are dropped on storing.
  auto day = floor<days>(t);
  year_month_day ymd{day};
  hh_mm_ss<milliseconds> time{t - day};
  Store().SetInt("Year" + suffix, static_cast<int>(ymd.year()));
  Store().SetInt("Month" + suffix, static_cast<int>(static_cast<unsigned>(ymd.month())));
  Store().SetInt("Day" + suffix, static_cast<int>(static_cast<unsigned>(ymd.day())));
  Store().SetInt("Hour" + suffix, static_cast<int>(time.hours().count()));
  Store().SetInt("Minute" + suffix, static_cast<int>(time.minutes().count()));
  Store().SetInt("Second" + suffix, static_cast<int>(time.seconds().count()));
}

services::DateTime ShopClock::Load(const std::string& suffix) {
  using namespace std::chrono;
  const int y = Store().GetInt("Year" + suffix, 0), mo = Store().GetInt("Month" + suffix, 0),
            d = Store().GetInt("Day" + suffix, 0), h = Store().GetInt("Hour" + suffix, 0),
            mi = Store().GetInt("Minute" + suffix, 0), s = Store().GetInt("Second" + suffix, 0);
  year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // Keys that were never stored read as 0, and month 0 makes ok() false, so a first visit ends
  // here too; the warning is kept for dates that were stored.
  if (!ymd.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) {
    if (y != 0 || mo != 0 || d != 0)
      engine::log::Warning("shop: the stored claim time" + suffix + " is no valid date; it counts as long past");
    return services::DateTime{};
  }
  return services::DateTime{sys_days{ymd}.time_since_epoch() + hours{h} + minutes{mi} + seconds{s}};
}

bool ShopClock::SameCalendarDay(services::DateTime a, services::DateTime b) {
  using namespace std::chrono;
  // Dates are compared, not distances: 23:59 and 00:01 differ though only two minutes apart.
  return floor<days>(a) == floor<days>(b);
}

}  // namespace menu
