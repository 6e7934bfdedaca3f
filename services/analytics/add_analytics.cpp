#include "services/analytics/add_analytics.h"

#include "battle_ui/level_screen_links.h"
#include "engine/core/game_object.h"
#include "framework/core/hooks.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_sdk_starter.h"
#include "services/analytics/attribution_event_manager.h"
#include "services/analytics/impression_tracker.h"
#include "services/analytics/user_journey_reporter.h"
#include "shared_ui/guidance/ftue_manager.h"

namespace services {

void ConnectAnalyticsHooks() {
  using framework::Hooks;
  Hooks::LogLevelStartEvent = [](const std::string& level) { AnalyticsManager::LogLevelStartEvent(level); };
  Hooks::LogLevelCompleteEvent = [](const std::string& level) { AnalyticsManager::LogLevelCompleteEvent(level); };
  Hooks::LogLevelFailEvent = [](const std::string& level) { AnalyticsManager::LogLevelFailEvent(level); };
  Hooks::StageCompletedAttributionEvent = [](int stage) {
    if (AttributionEventManager* a = AttributionEventManager::Instance()) a->StageCompletedAttributionEvent(stage);
  };
  Hooks::LevelSuccessAttributionEvent = [] {
    if (AttributionEventManager* a = AttributionEventManager::Instance()) a->LevelSuccessAttributionEvent();
  };
  Hooks::IsFTUEOver = [](framework::FTUEType track) { return shared_ui::FTUEManager::IsFTUEOver(track); };
  Hooks::LogPromptOfferedEvent = [](const std::string& id) { AnalyticsManager::LogPromptOfferedEvent(id); };
  Hooks::LogPromptDeclinedEvent = [](const std::string& id) { AnalyticsManager::LogPromptDeclinedEvent(id); };
  battle_ui::LevelScreenLinks::LogLevelQuitFailEvent = [](const std::string& level) {
    AnalyticsManager::LogLevelQuitFailEvent(level);
  };
}

AnalyticsManager& AddAnalytics(engine::GameObject& keptAlive, const AnalyticsOptions& options) {
  AnalyticsManager* manager = keptAlive.AddComponent<AnalyticsManager>();
  manager->StartFtueFromInGame = options.startFtueFromInGame;
  keptAlive.AddComponent<ImpressionTracker>();
  keptAlive.AddComponent<AnalyticsSdkStarter>();
  keptAlive.AddComponent<AttributionEventManager>();
  keptAlive.AddComponent<UserJourneyReporter>();
  ConnectAnalyticsHooks();
  return *manager;
}

}  // namespace services
