/*
 * Sends analytics records to the services that take them and, as a component, leads the game out
 * of the first scene. The static functions keep no state of their own and can be called without
 * the component. The component's path goes from Awake, which brings up the social network and game
 * analytics, through a routine that waits for the backend and a minimum time, to a hand-over that
 * sets up the user journeys and chooses the next scene.
 */
#include "services/analytics/analytics_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/game_analytics.h"
#include "engine/platform/social_network.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/guidance_progress.h"
#include "framework/saving/player_pref_keys.h"
#include "services/analytics/impression_tracker.h"
#include "services/analytics/user_journey_reporter.h"
#include "services/backend/ad_services.h"
#include "services/backend/custom_data.h"
#include "services/backend/wexlo.h"
#include "services/backend/wexlo_mediation_handler.h"

namespace services {
namespace {

using engine::platform::GameAnalytics;

// The backend client's view of the social-network service.
class SocialNetworkLink final : public ISocialNetworkService {
 public:
  // Only a reference is kept, so the service must outlive this link.
  explicit SocialNetworkLink(engine::platform::SocialNetwork& s) : s_(s) {}
  bool IsInitialized() const override { return s_.IsInitialized(); }
  void SetAdvertiserTrackingEnabled(bool v) override { s_.SetAdvertiserTrackingEnabled(v); }
  void SetAdvertiserIDCollectionEnabled(bool v) override { s_.SetAdvertiserIDCollectionEnabled(v); }

 private:
  engine::platform::SocialNetwork& s_;
};

// The analytics service is reached through the engine, so without a current engine the record is
// dropped here.
void Progression(GameAnalytics::ProgressionStatus status, const std::string& level) {
  if (engine::Engine::HasCurrent()) GameAnalytics::Of(engine::Engine::Current()).AddProgressionEvent(status, level, "");
}

// The guidance runner's answer; without one connected, the finished flag it stores.
bool InGameTutorialOver() {
  using framework::FTUEType;
  if (framework::IGuidanceProgress* guidance = framework::IGuidanceProgress::Connected())
    return guidance->IsFTUEOver(FTUEType::InGame);
  return framework::PlayerPrefKeys::IsFTUEFinished(FTUEType::InGame);
}

}  // namespace

// ---------------------------------------------------------------- facade

void AnalyticsManager::LogLevelStartEvent(const std::string& levelIndex) {
  // The two services get different names: level "12" goes to the backend as "12_level" and to game
  // analytics as "12".
  Wexlo::SendProgressionData(LevelEvent::Start, levelIndex + "_level");
  Progression(GameAnalytics::ProgressionStatus::Start, levelIndex);
}

void AnalyticsManager::LogLevelCompleteEvent(const std::string& levelIndex, int) {
  Wexlo::SendProgressionData(LevelEvent::Complete, levelIndex + "_level");
  Progression(GameAnalytics::ProgressionStatus::Complete, levelIndex);
}

void AnalyticsManager::LogLevelFailEvent(const std::string& levelIndex, int) {
  Wexlo::SendProgressionData(LevelEvent::Fail, levelIndex + "_level");
  Progression(GameAnalytics::ProgressionStatus::Fail, levelIndex);
}

// Game analytics sees an ordinary failure; only the backend name tells quitting from losing,
// "12_level_quit" against "12_level".
void AnalyticsManager::LogLevelQuitFailEvent(const std::string& levelIndex) {
  Wexlo::SendProgressionData(LevelEvent::Fail, levelIndex + "_level_quit");
  Progression(GameAnalytics::ProgressionStatus::Fail, levelIndex);
}

void AnalyticsManager::LogCustomWexloSessionEvent(LevelEvent levelEvent, const std::string& name) {
  Wexlo::SendProgressionData(levelEvent, name);
}

// The key goes to the backend with empty data and to the impression tracker as well, unlike
// CustomEvent, which reaches the backend alone.
void AnalyticsManager::CustomEventWithoutLevel(const std::string& eventKey) {
  Wexlo::SendCustomEvent(eventKey, CustomData{});
  ImpressionTracker::LogSimpleEvents(eventKey);
}

void AnalyticsManager::CustomEvent(const std::string& eventKey, int eventLevel) {
  Wexlo::SendCustomEvent(eventKey, std::to_string(eventLevel));
}

// The key is the two parts joined with no separator, so "camp" and "_open" give "camp_open". The
// value sent with it is the player's stored current level, not journeyLevel.
void AnalyticsManager::LogJourneyEvent(const std::string& journeyLevel, const std::string& type, double) {
  Wexlo::SendCustomEvent(journeyLevel + type, std::to_string(framework::PlayerPrefKeys::CurrentLevel()));
}

// ---------------------------------------------------------------- component

AnalyticsManager::AnalyticsManager() = default;
AnalyticsManager::~AnalyticsManager() = default;

void AnalyticsManager::Awake() {
  engine::platform::SocialNetwork& social = engine::platform::SocialNetwork::Of(engine());
  // A service that is already up needs only the activation; otherwise it follows once Init reports
  // success.
  if (social.IsInitialized()) {
    social.ActivateApp();
  } else {
    // The callback may come after this component is gone: it holds only the service.
    engine::platform::SocialNetwork* s = &social;
    social.Init([s](bool ok) {
      if (ok)
        s->ActivateApp();
      else
        engine::log::Warning("Failed to Initialize the social network SDK");
    });
  }
  socialLink_ = std::make_unique<SocialNetworkLink>(social);
  // The mediation handler is given a raw pointer while socialLink_ owns the link, so the link has
  // to be created first.
  WexloMediationHandler::ConnectSocial(socialLink_.get());
  // The object has to survive the scene change that this component itself asks for.
  engine().DontDestroyOnLoad(&gameObject());
  GameAnalytics::Of(engine()).Initialize();
}

// Takes the raw pointer back before the destructor frees the link behind it.
void AnalyticsManager::OnDestroy() {
  WexloMediationHandler::ConnectSocial(nullptr);
}

void AnalyticsManager::Start() { StartRoutine(LoadLevelScene()); }

engine::Routine AnalyticsManager::LoadLevelScene() {
  // Both counters run on game time, so neither runs while the offline prompt holds time at 0.
  float timer = kMinimumFirstSceneSeconds;
  float timeout = kHandshakeTimeoutSeconds;
  // Time spent waiting for the handshake counts toward the minimum stay. If the minimum were 3
  // seconds and the handshake took 1, the loop after this one would wait the other 2.
  while (!Wexlo::IsInit()) {
    const float dt = engine().time().deltaTime;
    timer -= dt;
    timeout -= dt;
    // Leaves the loop and not the routine, so the game moves on without the backend.
    if (timeout < 0) {
      engine::log::Warning("AnalyticsManager: the backend handshake did not end in time; leaving the first scene");
      break;
    }
    co_await engine::NextFrame();
  }
  // Skipped when the handshake took at least the minimum time, as the timer is then already at 0
  // or below.
  while (timer > 0) {
    timer -= engine().time().deltaTime;
    co_await engine::NextFrame();
  }
  // At least one frame always passes before the hand-over, even when neither loop had to wait.
  co_await engine::NextFrame();
  HandOver();
}

// The flag is set before anything can fail, so it reads true even if no scene gets loaded. A
// missing journey reporter costs only the journeys, but without a GameManager the hand-over ends
// there, since the scene is loaded through it.
void AnalyticsManager::HandOver() {
  handedOver_ = true;
  if (UserJourneyReporter* journeys = UserJourneyReporter::Instance())
    journeys->Setup();
  else
    engine::log::Warning("AnalyticsManager: no UserJourneyReporter; the user journeys do not run");

  framework::GameManager* gm = framework::GameManager::Instance();
  if (!gm) {
    engine::log::Error("AnalyticsManager: no GameManager; the first scene is not left");
    return;
  }
  // A finished tutorial decides first; StartFtueFromInGame matters only while the tutorial is
  // still open.
  if (InGameTutorialOver()) {
    engine::log::Info("AnalyticsManager: in-battle tutorial over; loading the current level");
    gm->LoadCurrentLevelScene();
    return;
  }
  const char* scene = StartFtueFromInGame ? kTutorialLevelScene : kMainMenuScene;
  engine::log::Info(std::string("AnalyticsManager: handing over to ") + scene);
  // A scene not in this build is logged by the loader, and the first scene stays.
  gm->LoadSelectedScene(scene);
}

}  // namespace services
