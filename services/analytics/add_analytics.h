#pragma once
// Puts the analytics layer and the user journeys on the first scene's kept-alive object:
// AnalyticsManager (which leaves the first scene), ImpressionTracker, AnalyticsSdkStarter,
// AttributionEventManager (with the built-in token table) and UserJourneyReporter. The
// framework's level life cycle and rewarded prompts report through LevelReports and
// PromptReports, which scenes/ connects (and a test that wants the records).
namespace engine {
class GameObject;
}

namespace framework {
class ILevelReports;
class IPromptReports;
}  // namespace framework

namespace services {

class AnalyticsManager;

struct AnalyticsOptions {
  // Where a player whose in-battle tutorial is unfinished goes: the tutorial level, else the menu.
  bool startFtueFromInGame = true;
};

AnalyticsManager& AddAnalytics(engine::GameObject& keptAlive, const AnalyticsOptions& options = {});

// The analytics facade's side of the level records and attribution milestones, and of the
// rewarded prompts' reports (one instance each for the whole program).
framework::ILevelReports& LevelReports();
framework::IPromptReports& PromptReports();

}  // namespace services
