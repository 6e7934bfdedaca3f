/*
 * Joins the framework's reporting interfaces to the analytics layer and puts that layer's
 * components on the kept object. Level and prompt records pass through small adapters to static
 * functions of the analytics facade, while attribution milestones go to a manager looked up at the
 * time of the call. Adding the components does not connect the adapters; that is left to the
 * caller.
 */
#include "services/analytics/add_analytics.h"

#include "engine/core/game_object.h"
#include "framework/flow/level_reports.h"
#include "framework/ui/prompt_reports.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_sdk_starter.h"
#include "services/analytics/attribution_event_manager.h"
#include "services/analytics/impression_tracker.h"
#include "services/analytics/user_journey_reporter.h"

namespace services {
namespace {

class AnalyticsLevelReports final : public framework::ILevelReports {
 public:
  void LogLevelStartEvent(const std::string& level) override { AnalyticsManager::LogLevelStartEvent(level); }
  void LogLevelCompleteEvent(const std::string& level) override { AnalyticsManager::LogLevelCompleteEvent(level); }
  void LogLevelFailEvent(const std::string& level) override { AnalyticsManager::LogLevelFailEvent(level); }
  // The milestones need the attribution manager of the run; without one they are dropped.
  void StageCompletedAttributionEvent(int stage) override {
    // Looked up for each milestone and not stored: the adapter lives as long as the program and
    // could otherwise keep a pointer from an earlier run.
    if (AttributionEventManager* a = AttributionEventManager::Instance()) a->StageCompletedAttributionEvent(stage);
  }
  void LevelSuccessAttributionEvent() override {
    if (AttributionEventManager* a = AttributionEventManager::Instance()) a->LevelSuccessAttributionEvent();
  }
};

class AnalyticsPromptReports final : public framework::IPromptReports {
 public:
  void LogPromptOfferedEvent(const std::string& id) override { AnalyticsManager::LogPromptOfferedEvent(id); }
  void LogPromptDeclinedEvent(const std::string& id) override { AnalyticsManager::LogPromptDeclinedEvent(id); }
};

}  // namespace

framework::ILevelReports& LevelReports() {
  // Built at the first call and kept until the program ends, so the reference handed out stays
  // valid between runs.
  static AnalyticsLevelReports reports;
  return reports;
}

framework::IPromptReports& PromptReports() {
  static AnalyticsPromptReports reports;
  return reports;
}

AnalyticsManager& AddAnalytics(engine::GameObject& keptAlive, const AnalyticsOptions& options) {
  AnalyticsManager* manager = keptAlive.AddComponent<AnalyticsManager>();
  // Must be set before the manager's hand-over reads it, which happens frames later in the routine
  // begun by its Start.
  manager->StartFtueFromInGame = options.startFtueFromInGame;
  keptAlive.AddComponent<ImpressionTracker>();
  keptAlive.AddComponent<AnalyticsSdkStarter>();
  keptAlive.AddComponent<AttributionEventManager>();
  keptAlive.AddComponent<UserJourneyReporter>();
  return *manager;
}

}  // namespace services
