/*
 * Corrects the device clock with a time fetched from a web service. Start and each gain of focus
 * launch the Fetch coroutine, whose answer goes through ExtractTime into a pair of anchors: the
 * service's time and the device's UTC at that moment. CurrentTime adds the device time passed
 * since then. A failed fetch or a refused answer leaves the earlier anchors in place, and before
 * the first good answer the device's local time is used.
 */
#include "services/clock/world_time_api_handler.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/net/web_request.h"
#include "engine/storage/config.h"
#include "framework/core/qv_debug.h"
#include "services/backend/wexlo_settings.h"
#include "services/clock/world_time_api.h"

namespace services {
namespace {

bool g_saidNoAddress = false;
ENGINE_STATIC_RESET([] { g_saidNoAddress = false; });

struct FetchState {
  bool done = false;
  engine::HttpResponse response;
};

void Red(const std::string& text) { framework::QVDebug::Log(text); }

}  // namespace

DateTime WorldTimeApiHandler::CurrentTime() const {
  DateTime localNow = DeviceClock::LocalNow();
  if (!hasAnswer_) return localNow;
  // focusLocalTime_ holds device UTC, so the difference is the elapsed time plus the zone offset,
  // and the sum is corrected local time. With an answer of 12:00 taken at device UTC 11:58 in a +2
  // h zone, ten minutes later localNow is 14:08, the difference 2:10 and the result 14:10.
  return focusTime_ + (localNow - focusLocalTime_);
}

std::string WorldTimeApiHandler::Format(DateTime t) {
  using namespace std::chrono;
  // floor, unlike a plain cast, rounds down before 1970 too, so the time of day is never negative:
  // -1 ms prints as 1969-12-31 23:59:59.
  auto day = floor<days>(t);
  year_month_day ymd{day};
  hh_mm_ss<milliseconds> hms{t - day};
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02ld:%02ld:%02ld", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<long>(hms.hours().count()), static_cast<long>(hms.minutes().count()),
                static_cast<long>(hms.seconds().count()));
  return buf;
}

// Collects the runs of digits and treats everything else as a separator.
// "2026-06-01T12:00:00.5+00:00" gives 2026, 6, 1, 12, 0, 0 and then 5, 0, 0; the first six are
// used and taken as UTC.
bool WorldTimeApiHandler::ExtractTime(const std::string& timeStr) {
  std::vector<int> numbers;
  for (std::size_t i = 0; i < timeStr.size();) {
    if (!std::isdigit(static_cast<unsigned char>(timeStr[i]))) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < timeStr.size() && std::isdigit(static_cast<unsigned char>(timeStr[end]))) ++end;
    int value = 0;
    auto [p, ec] = std::from_chars(timeStr.data() + i, timeStr.data() + end, value);
    if (ec != std::errc() || p != timeStr.data() + end) {
      Red("ERR: Given time value \"" + timeStr.substr(i, end - i) + "\" cannot be parsed to int!");
      value = 0;
    }
    numbers.push_back(value);
    i = end;
  }
  if (numbers.size() < 6) {
    Red("ERR: world time \"" + timeStr + "\" holds no date and time; the clock is kept");
    return false;
  }
  using namespace std::chrono;
  bool valid = numbers[0] >= 1 && numbers[0] <= 9999 && numbers[1] <= 12 && numbers[2] <= 31 && numbers[3] <= 23 &&
               numbers[4] <= 59 && numbers[5] <= 59;
  // An out-of-range year is replaced by 1, since std::chrono::year leaves the stored value
  // unspecified for numbers it cannot hold. The ranges above let 30 February through; ok() refuses
  // it.
  year_month_day ymd{year(valid ? numbers[0] : 1), month(static_cast<unsigned>(numbers[1])),
                     day(static_cast<unsigned>(numbers[2]))};
  if (!valid || !ymd.ok()) {
    Red("ERR: world time \"" + timeStr + "\" is no valid date and time; the clock is kept");
    return false;
  }
  // Nothing is stored until all checks have passed, so the two anchors and the flag change
  // together.
  focusTime_ = DateTime(sys_days(ymd)) + hours(numbers[3]) + minutes(numbers[4]) + seconds(numbers[5]);
  focusLocalTime_ = DeviceClock::UtcNow();
  hasAnswer_ = true;
  Red("TIME ON FOCUS: " + Format(focusTime_));
  Red("TIME ON FOCUS LOCAL: " + Format(focusLocalTime_));
  return true;
}

void WorldTimeApiHandler::GetWorldTimeData() {
  std::string base = NormaliseBaseUrl(engine().config().Get(kWorldTimeUrlSetting).value_or(""));
  if (base.empty()) {
    // This method runs again at each gain of focus, so the flag keeps the message from repeating.
    if (!g_saidNoAddress)
      engine::log::Info(std::string("(WorldTime) no world-time address (") + kWorldTimeUrlSetting +
                        "): the device clock is used");
    g_saidNoAddress = true;
    return;
  }
  // The earlier fetch is stopped first, so that it cannot overwrite the anchors after the newer
  // one.
  StopRoutine(fetch_);
  fetch_ = StartRoutine(Fetch(base + kPath));
}

// The address is taken by value because the caller's temporary is gone once the coroutine
// suspends.
engine::Routine WorldTimeApiHandler::Fetch(std::string url) {
  // Shared with the callback, which may still run after the routine was stopped and its frame
  // destroyed.
  auto state = std::make_shared<FetchState>();
  engine::HttpRequest request;
  request.method = "GET";
  request.url = std::move(url);
  engine().web().Send(std::move(request), [state](engine::HttpResponse r) {
    state->response = std::move(r);
    state->done = true;
  });
  // By reference: g++ 12 destroys by-value captures of a co_await temporary twice.
  co_await engine::WaitUntil([&state] { return state->done; });
  if (!state->response.ok) {
    engine::log::Warning("(WorldTime) request failed: " + state->response.error + "; the clock is kept");
    co_return;
  }
  // Without exceptions, malformed text gives a discarded value, which is not an object, so the
  // next test covers both cases.
  nlohmann::json j = nlohmann::json::parse(state->response.body, nullptr, /*allow_exceptions=*/false);
  if (!j.is_object()) {
    engine::log::Warning("(WorldTime) the answer is not a JSON object; the clock is kept");
    co_return;
  }
  WorldTimeApi answer;
  from_json(j, answer);
  if (ExtractTime(answer.utc_datetime)) Red("World Time UTC: " + answer.utc_datetime);
}

void WorldTimeApiHandler::Start() { GetWorldTimeData(); }

void WorldTimeApiHandler::OnApplicationFocus(bool focus) {
  if (focus)
    GetWorldTimeData();
  else
    StopRoutine(fetch_);
}

// Reads the device directly, without the correction that CurrentTime applies.
DateTime TimeManager::GetCurrentTime() { return DeviceClock::LocalNow(); }
DateTime TimeManager::GetTimeLeftToNextDay() { return DeviceClock::LocalNow(); }
DateTime TimeManager::GetCurrentTimePST() { return DeviceClock::LocalNow(); }

}  // namespace services
