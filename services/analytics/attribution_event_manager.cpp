/*
 * Turns game progress into attribution events. The level, rewarded and interstitial methods raise
 * a stored counter and look the new count up in a milestone table, while stages are matched by
 * their index and the tutorial is reported directly. A milestone is sent only if the token table
 * has a token for it; the same event is then mirrored through ImpressionTracker. Counters move
 * whether or not anything is sent.
 */
#include "services/analytics/attribution_event_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/engine.h"
#include "engine/platform/attribution_service.h"
#include "engine/storage/assets.h"
#include "engine/storage/settings.h"
#include "services/analytics/impression_tracker.h"

namespace services {
namespace {

using T = AttributionEventType;

// The milestone reached by a new count, if any.
std::optional<T> Milestone(int count, std::initializer_list<std::pair<int, T>> table) {
  // Only an exact match counts: 5 gives the milestone for 5, 6 gives nothing. A count that skipped
  // a number would lose its milestone.
  for (const auto& [n, type] : table)
    if (count == n) return type;
  return std::nullopt;
}

}  // namespace

// A table set beforehand is kept. If there is none after this, lookups find no token and events
// are dropped quietly.
void AttributionEventManager::Awake() {
  if (!attributionTokenDataHolder)
    attributionTokenDataHolder = engine().assets().Load<AttributionTokenDataHolder>(AttributionTokenDataHolder::kAsset);
}

std::optional<std::string> AttributionEventManager::FindTokenByType(AttributionEventType eventType) const {
  if (!attributionTokenDataHolder || eventType == T::None) return std::nullopt;
  const AttributionTokenData* found = nullptr;
  for (const auto& d : attributionTokenDataHolder->dataList) {
    if (d.type != eventType) continue;
    // The search goes on past the first match only to warn about a duplicate; the first entry
    // stays in use.
    if (found) {
      engine::log::Warning("attribution tokens: more than one entry for " + ToString(eventType) + "; the first is used");
      break;
    }
    found = &d;
  }
  // An empty token counts as a missing one, so no event goes out without a token.
  if (!found || found->token.empty()) return std::nullopt;
  return found->token;
}

void AttributionEventManager::TrackEvent(const std::string& token) {
  engine::platform::AttributionService::Of(engine()).TrackEvent(token);
}

void AttributionEventManager::AttributionCustomEvent(AttributionEventType eventType) {
  std::optional<std::string> token = FindTokenByType(eventType);
  // Leaving here skips the mirrors as well, so the services agree on which milestones were
  // reported.
  if (!token) return;
  TrackEvent(*token);
  std::string name = ToString(eventType);
  // The unsigned char parameter matters: tolower is undefined for negative char values.
  // "Level_5_Success" becomes "level_5_success".
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  ImpressionTracker::LogMMPEvents(name);
}

// An unset key reads as 0, so the first call stores and returns 1. The count is stored before any
// reporting.
int AttributionEventManager::Advance(const char* key) {
  engine::Settings& s = engine().settings();
  const int n = s.GetInt(key, 0) + 1;
  s.SetInt(key, n);
  return n;
}

void AttributionEventManager::LevelSuccessAttributionEvent() {
  const int n = Advance(LevelSuccessPrefKey);
  if (auto m = Milestone(n, {{1, T::Level_1_Success}, {5, T::Level_5_Success}, {10, T::Level_10_Success},
                             {20, T::Level_20_Success}, {40, T::Level_40_Success}, {100, T::Level_100_Success}}))
    AttributionCustomEvent(*m);
}

void AttributionEventManager::RewardedWatchedAttributionEvent() {
  const int n = Advance(RewardedWatchedPrefKey);
  if (auto m = Milestone(n, {{1, T::Rw_1_Success}, {5, T::Rw_5_Success}, {10, T::Rw_10_Success},
                             {20, T::Rw_20_Success}, {40, T::Rw_40_Success}, {100, T::Rw_100_Success}}))
    AttributionCustomEvent(*m);
}

void AttributionEventManager::InterWatchedAttributionEvent() {
  const int n = Advance(InterWatchedPrefKey);
  if (auto m = Milestone(n, {{1, T::Inter_1_Success},
                             {5, T::Inter_5_Success},
                             {10, T::Inter_10_Success},
                             {20, T::Inter_20_Success},
                             {50, T::Inter_50_Success},
                             {100, T::Inter_100_Success},
                             {500, T::Inter_500_Success}}))
    AttributionCustomEvent(*m);
}

// Nothing is stored for stages, so passing 3 twice reports the stage 3 milestone twice.
void AttributionEventManager::StageCompletedAttributionEvent(int stageIndex) {
  if (auto m = Milestone(stageIndex, {{1, T::Stage_1_Completed},
                                      {3, T::Stage_3_Completed},
                                      {6, T::Stage_6_Completed},
                                      {12, T::Stage_12_Completed},
                                      {21, T::Stage_21_Completed}}))
    AttributionCustomEvent(*m);
}

void AttributionEventManager::TutorialCompletedAttributionEvent() { AttributionCustomEvent(T::Tutorial_Completed); }

}  // namespace services
