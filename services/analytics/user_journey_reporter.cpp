/*
 * Runs one journey at a time through a single Timer coroutine, which counts seconds until the time
 * is up and TryShowInter has set canInterShow, completes the journey and hands over to a prompt
 * that leads to the next begin. Two counts run side by side: elapsedTime, stepped by Timer,
 * decides when a journey is due, while journeyStartTime and elapsedDuration measure the clock time
 * reported on completion. Each begin and completion stores a text such as Journey_4_Started, which
 * Setup parses to resume or advance. Setup must come first, because Continue starts no timer
 * before it.
 */
#include "services/analytics/user_journey_reporter.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/storage/settings.h"
#include "framework/core/qv_debug.h"
#include "framework/flow/game_manager.h"
#include "services/ads/inter_handler.h"
#include "services/ads/rw_config.h"
#include "services/ads/rw_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/user_journey_timings.h"
#include "services/clock/device_clock.h"

namespace services {

int UserJourneyReporter::JourneyLevel = 1;
double UserJourneyReporter::journeyStartTime = 0;
double UserJourneyReporter::elapsedDuration = 0;

// These values are static and outlive any one component, so the reset repeats the initial values
// given above; change both places together.
ENGINE_STATIC_RESET([] {
  UserJourneyReporter::JourneyLevel = 1;
  UserJourneyReporter::journeyStartTime = 0;
  UserJourneyReporter::elapsedDuration = 0;
});

namespace {

constexpr int kFallbackRegularDuration = 90;
constexpr int kFallbackRegularDelay = 60;

// Three is a minimum width, not a limit: 7 gives 007, while 1000 keeps its four digits.
std::string ThreeDigits(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%03d", n);
  return buf;
}

// The empty check has to come first, since a size of 0 would give std::clamp an upper bound of -1
// below its lower bound of 0, which is undefined. With three entries, journey 5 reads index 2 and
// so does journey 9.
int Clamped(const std::vector<int>& list, int journey, int fallback) {
  if (list.empty()) return fallback;  // the reader keeps its defaults, so this is not expected
  const int i = std::clamp(journey - 3, 0, static_cast<int>(list.size()) - 1);
  return list[static_cast<std::size_t>(i)];
}

double NowMs() { return static_cast<double>(DeviceClock::UtcNowMs()); }

// "Journey_12_Started" -> 12; 0 when there is no number after the first underscore.
int JourneyNumberOf(const std::string& report) {
  const auto first = report.find('_');
  if (first == std::string::npos) return 0;
  const auto second = report.find('_', first + 1);
  // In Journey_12_Started the underscores are at 7 and 10, so the two characters from index 8 are
  // taken.
  const std::string digits = report.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  int n = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // The whole field has to be a number: 12a stops early, x does not parse and an overflowing value
  // sets ec, so each gives 0.
  if (ec != std::errc() || end != digits.data() + digits.size()) return 0;
  return n;
}

}  // namespace

// ---------------------------------------------------------------- durations

int UserJourneyReporter::GetRegularInterDuration(int journey) {
  return Clamped(UserJourneyTimings::RegularInterTimerDuration(), journey, kFallbackRegularDuration);
}

int UserJourneyReporter::GetRegularInterDelayDuration(int journey) {
  return Clamped(UserJourneyTimings::RegularInterDelay(), journey, kFallbackRegularDelay);
}

int UserJourneyReporter::GetJourneyDuration(int journey) {
  if (journey == 1) return UserJourneyTimings::RateUsTimerDuration();
  if (journey == 2) return UserJourneyTimings::FirstInterTimerDuration();
  return GetRegularInterDuration(journey);
}

int UserJourneyReporter::GetJourneyDelay(int journey) {
  if (journey == 1) return UserJourneyTimings::RateUsDelay();
  if (journey == 2) return UserJourneyTimings::FirstInterDelay();
  return GetRegularInterDelayDuration(journey);
}

std::string UserJourneyReporter::UserJourneyLatestReport() {
  return engine::Engine::Current().settings().GetString(UserJourneyLatestReportKey, "");
}

void UserJourneyReporter::SetUserJourneyLatestReport(const std::string& value) {
  engine::Engine::Current().settings().SetString(UserJourneyLatestReportKey, value);
}

// ---------------------------------------------------------------- measurement

void UserJourneyReporter::RestartMeasurement() {
  elapsedDuration = 0;
  journeyStartTime = NowMs();
  measuring_ = true;
}

void UserJourneyReporter::PauseTimer() {
  // A second pause must add nothing: journeyStartTime already holds the moment of the first, so
  // the paused stretch would count as play.
  if (!measuring_) return;
  const double now = NowMs();
  elapsedDuration += (now - journeyStartTime) * timeMultiplier;
  journeyStartTime = now;
  measuring_ = false;
}

void UserJourneyReporter::PlayTimer() {
  // Moving the start while measuring would drop the seconds since it was last set.
  if (measuring_) return;
  journeyStartTime = NowMs();
  measuring_ = true;
}

// Reading also restarts the measurement, so a second call right after returns about 0. While
// paused, only the accumulated seconds are returned.
double UserJourneyReporter::GetUserJourneyDuration() {
  double d = elapsedDuration;
  if (measuring_) d += (NowMs() - journeyStartTime) * timeMultiplier;
  RestartMeasurement();
  return d;
}

// ---------------------------------------------------------------- journeys

void UserJourneyReporter::Setup() {
  if (isSetup_) {
    engine::log::Warning("UserJourneyReporter: already set up");
    return;
  }
  isSetup_ = true;
  const std::string report = UserJourneyLatestReport();
  if (!report.empty()) {
    const int n = JourneyNumberOf(report);
    if (n <= 0) engine::log::Warning("UserJourneyReporter: stored report '" + report + "' names no journey; journey 1");
    JourneyLevel = n <= 0 ? 1 : n;
    if (report.find("_Started") != std::string::npos) {
      // Resumed silently: its begin was reported by the earlier run.
      RestartMeasurement();
      // The count is not stored, so a resumed journey waits its full duration again.
      elapsedTime = 0;
      SelectNextJourneyType();
      return;
    }
    // The stored journey was completed: after Journey_4_Completed the level becomes 5 and its
    // begin is reported below.
    ++JourneyLevel;
  }
  LogUserJourneyStartEvent(true);
}

void UserJourneyReporter::LogUserJourneyStartEvent(bool sendLog) {
  // Clears isCorRunning as well; with the flag still set, the Timer started below would return at
  // once. With sendLog false the measurement runs on from its last restart.
  Pause();
  if (sendLog) {
    AnalyticsManager::LogJourneyEvent(ThreeDigits(JourneyLevel), "begin", 0);
    RestartMeasurement();
  }
  SetUserJourneyLatestReport("Journey_" + std::to_string(JourneyLevel) + "_Started");
  elapsedTime = 0;
  SelectNextJourneyType();
}

void UserJourneyReporter::LogUserJourneyCompleteEvent() {
  // The event and the stored report need the number of the journey that ended, so the level goes
  // up last.
  const double duration = GetUserJourneyDuration();
  AnalyticsManager::LogJourneyEvent(ThreeDigits(JourneyLevel), "completed", duration);
  SetUserJourneyLatestReport("Journey_" + std::to_string(JourneyLevel) + "_Completed");
  ++JourneyLevel;
}

void UserJourneyReporter::SelectNextJourneyType() {
  if (!gameObject().activeInHierarchy()) return;
  const int journey = JourneyLevel;
  const float duration = static_cast<float>(GetJourneyDuration(journey));
  // The duration is captured by value, so changed timings take effect with the next timer, while
  // elapsedTime is read live. IsDue evaluates this same function.
  auto notYetUp = [this, duration] { return elapsedTime < duration; };
  StartRoutine(Timer(notYetUp, journey == 1 ? Prompt::StoreReview : Prompt::Interstitial));
}

void UserJourneyReporter::TryShowInter() {
  // A break that comes too early is not remembered. A timely one is picked up when Timer next
  // wakes, up to a second later.
  if (IsDue()) canInterShow = true;
}

void UserJourneyReporter::ResetTimer() {
  const int journey = JourneyLevel;
  const float limit = static_cast<float>(GetJourneyDuration(journey) - GetJourneyDelay(journey));
  // The count only ever moves back: with a limit of 30 a count of 20 stays 20. A delay longer than
  // the duration makes the limit negative, hence the floor of 0.
  if (elapsedTime > limit) elapsedTime = std::max(0.f, limit);
  Continue();
}

void UserJourneyReporter::Pause() {
  StopAllRoutines();
  // A stopped routine never reaches its own clearing of the flag. elapsedTime is kept, so Continue
  // goes on from the same count.
  isCorRunning = false;
}

void UserJourneyReporter::Continue() {
  Pause();
  if (isSetup_) SelectNextJourneyType();
}

void UserJourneyReporter::OnApplicationFocus(bool focus) {
  if (focus) {
    PlayTimer();
    Continue();
  } else {
    PauseTimer();
    Pause();
  }
}

engine::Routine UserJourneyReporter::Timer(std::function<bool()> notYetUp, Prompt prompt) {
  if (isCorRunning) co_return;
  isCorRunning = true;
  currentPrediction = notYetUp;
  // The loop keeps ticking after the time is up until a break comes, so elapsedTime can grow past
  // the duration.
  while (notYetUp() || !canInterShow) {
    co_await engine::WaitSeconds(1, engine::TimeStream::Real);
    if (!isCorRunning) co_return;
    elapsedTime += 1;
  }
  isCorRunning = false;
  // Uses up the break, so the next journey needs one of its own.
  canInterShow = false;
  LogUserJourneyCompleteEvent();
  elapsedTime = 0;
  co_await engine::NextFrame();
  if (prompt == Prompt::StoreReview)
    co_await StoreReviewPrompt();
  else
    co_await InterstitialPrompt();
}

engine::Routine UserJourneyReporter::StoreReviewPrompt() {
  framework::GameManager::RequestStoreReviewPrompt();
  framework::QVDebug::Log("-----> Store Review Requested", "yellow");
  co_await engine::WaitSeconds(kStoreReviewPause, engine::TimeStream::Real);
  LogUserJourneyStartEvent(true);
}

engine::Routine UserJourneyReporter::InterstitialPrompt() {
  RWManager* ads = RWManager::Instance();
  if (!ads) {
    // The ad manager lives on the first scene's kept object; without it journeys still go on.
    engine::log::Error("UserJourneyReporter: no RWManager for the interstitial");
    LogUserJourneyStartEvent(true);
    co_return;
  }
  ads->interHandler().ShowInterstitial();
  co_await engine::NextFrame();
  // Otherwise the interstitial's close begins the next journey.
  if (!RWConfig::IsAdsEnable() || RWConfig::IsDebugAdsEnable()) LogUserJourneyStartEvent(true);
}

}  // namespace services
