#pragma once
// Puts the analytics layer and the user journeys on the first scene's kept-alive object:
// AnalyticsManager (which leaves the first scene), ImpressionTracker, AnalyticsSdkStarter,
// AttributionEventManager (with the built-in token table) and UserJourneyReporter. Connects
// the hooks through which the framework's level life cycle and the level screen report.
namespace engine {
class GameObject;
}

namespace services {

class AnalyticsManager;

struct AnalyticsOptions {
  // Where a player whose in-battle tutorial is unfinished goes: the tutorial level, else the menu.
  bool startFtueFromInGame = true;
};

AnalyticsManager& AddAnalytics(engine::GameObject& keptAlive, const AnalyticsOptions& options = {});

// Only the hooks (for scenes and tests that build the managers themselves).
void ConnectAnalyticsHooks();

}  // namespace services
