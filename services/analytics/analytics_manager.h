#pragma once
// The analytics facade that the game calls (level start, complete, fail and quit; named
// events; journey events), sending to the backend and the game-analytics service. As a
// component of the first scene it starts the social-network and game-analytics services and
// runs the hand-over that leaves the first scene once the backend handshake has ended.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/time/routine.h"
#include "services/backend/level_event.h"

namespace services {

class ISocialNetworkService;

class AnalyticsManager : public engine::Component {
 public:
  static constexpr const char* kTutorialLevelScene = "B_LevelScene_FTUE";
  static constexpr const char* kMainMenuScene = "B_MainMenu";
  static constexpr float kMinimumFirstSceneSeconds = 2;
  static constexpr float kHandshakeTimeoutSeconds = 999;

  // Scene setting: where a player whose in-battle tutorial is unfinished is sent.
  bool StartFtueFromInGame = false;

  // ---- facade (levelIndex is the level as text: "3", or "level_tutorial")
  static void LogLevelStartEvent(const std::string& levelIndex);
  static void LogLevelCompleteEvent(const std::string& levelIndex, int score = 0);
  static void LogLevelFailEvent(const std::string& levelIndex, int score = 0);
  static void LogLevelQuitFailEvent(const std::string& levelIndex);
  static void LogCustomWexloSessionEvent(LevelEvent levelEvent, const std::string& name);
  static void CustomEventWithoutLevel(const std::string& eventKey);
  static void CustomEvent(const std::string& eventKey, int eventLevel);
  // journeyLevel is the journey number in three digits, type "begin" or "completed"; the
  // duration is measured but not sent.
  static void LogJourneyEvent(const std::string& journeyLevel, const std::string& type, double duration);
  static void LogStoreClickedEvent() {}
  static void LogRandomSkinUnlockEvent(const std::string& /*unlockableClusterID*/, int /*unlockPrice*/) {}
  static void LogMoneyRewardedEvent() {}
  static void LogPromptOfferedEvent(const std::string& /*promptID*/) {}
  static void LogPromptDeclinedEvent(const std::string& /*promptID*/) {}

  AnalyticsManager();
  ~AnalyticsManager() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The hand-over routine (started when the component starts).
  engine::Routine LoadLevelScene();
  bool handedOver() const { return handedOver_; }

 private:
  void HandOver();
  std::unique_ptr<ISocialNetworkService> socialLink_;
  bool handedOver_ = false;
};

}  // namespace services
