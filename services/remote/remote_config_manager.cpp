/*
 * Connects the key registry to the component lifecycle and to the arrival of remote lists. The
 * constructor completes the registry, Awake prepares it, and OnEnable does the early reads before
 * it subscribes, so later lists come in through LoadRemoteConfig. The registry's entries do the
 * lookups and checks; this code only decides when they run.
 */
#include "services/remote/remote_config_manager.h"

#include <utility>

#include "services/analytics/user_journey_timings.h"
#include "services/remote/remote_configs.h"

namespace services {
namespace {

// Every group in reading order.
template <class Fn>
void ForEachGroup(Fn fn) {
  // Relies on the group enumerators being contiguous from zero; their numeric order is the reading
  // order.
  for (std::size_t i = 0; i < kRemoteGroupCount; ++i) fn(static_cast<RemoteGroup>(i));
}

// Services' own keys: the timings the ad and rating flows read.
void RegisterUserJourneyKeys(RemoteKeyRegistry& keys) {
  constexpr RemoteGroup g = RemoteGroup::UserJourney;
  // Durations must be above zero while delays may be zero. A remote duration of 0 is therefore
  // refused and 60 stays.
  keys.Int(g, "rate-us-timer-duration", 60, kRemotePositive, UserJourneyTimings::SetRateUsTimerDuration);
  keys.Int(g, "rate-us-delay", 0, kRemoteNonNegative, UserJourneyTimings::SetRateUsDelay);
  keys.IntList(g, "regular-inter-timer-duration", "90,90,90", kRemotePositive,
               UserJourneyTimings::SetRegularInterTimerDuration);
  keys.IntList(g, "regular-inter-delay", "60,60,60", kRemoteNonNegative, UserJourneyTimings::SetRegularInterDelay);
  keys.Int(g, "first-inter-timer-duration", 60, kRemotePositive, UserJourneyTimings::SetFirstInterTimerDuration);
  keys.Int(g, "first-inter-delay", 60, kRemoteNonNegative, UserJourneyTimings::SetFirstInterDelay);
}

}  // namespace

RemoteConfigManager::RemoteConfigManager(RemoteKeyRegistry keys) : keys_(std::move(keys)) {
  // Works on the member, because the parameter has already been moved from. These keys are
  // appended after those the registry arrived with, so they are read last within their group.
  RegisterUserJourneyKeys(keys_);
}

// ---------------------------------------------------------------- lifecycle

void RemoteConfigManager::Awake() { keys_.Prepare(engine()); }

void RemoteConfigManager::OnEnable() {
  ForEachGroup([this](RemoteGroup g) {
    if (ReadWhenEnabled(g)) keys_.Read(g);
  });
  keys_.InstallBuiltIns();
  // Guards against a second subscription, which would read everything twice per list.
  if (!subscribed_) {
    loadedToken_ = RemoteConfigs::OnRemoteConfigLoaded.Subscribe([this] { LoadRemoteConfig(); });
    subscribed_ = true;
  }
  // Enabled again after a list arrived: the built-ins just installed must not hide it.
  if (RemoteConfigs::IsInstalled()) LoadRemoteConfig();
}

void RemoteConfigManager::OnDisable() {
  if (subscribed_) RemoteConfigs::OnRemoteConfigLoaded.Unsubscribe(loadedToken_);
  subscribed_ = false;
}

// ---------------------------------------------------------------- installation

void RemoteConfigManager::LoadRemoteConfig() {
  // The callback is tested first because calling an empty std::function throws.
  if (isOnQA_ && initQaButtons) initQaButtons();
  ForEachGroup([this](RemoteGroup g) { keys_.Read(g); });
}

}  // namespace services
