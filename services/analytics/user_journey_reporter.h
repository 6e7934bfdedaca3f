#pragma once
// Paces the store-review request and the interstitials. Play time is cut into numbered
// journeys timed in seconds of real time (UserJourneyTimings): journey 1 ends with a store
// review request, journey 2 with the first interstitial, later ones with regular
// interstitials. A journey whose time is up ends only at a natural break (TryShowInter, when
// a reward, skill-offer or revive panel closes). Each begin and completion is reported to the
// backend and the latest is stored, so a restarted game resumes the journey.
#include <functional>
#include <string>

#include "engine/time/routine.h"
#include "framework/core/singleton.h"

namespace services {

class UserJourneyReporter : public framework::Singleton<UserJourneyReporter> {
 public:
  static constexpr const char* UserJourneyLatestReportKey = "User_Journey-Latest_Report";
  static constexpr float kStoreReviewPause = 2;  // real seconds before the next journey

  // ---- run-wide state
  static int JourneyLevel;
  static double journeyStartTime;  // ms since 1970 UTC
  static double elapsedDuration;   // s
  static constexpr double timeMultiplier = 0.001;

  // The journeys' durations and delays (seconds), read from UserJourneyTimings.
  static int GetJourneyDuration(int journey);
  static int GetJourneyDelay(int journey);
  static int GetRegularInterDuration(int journey);
  static int GetRegularInterDelayDuration(int journey);

  static std::string UserJourneyLatestReport();
  static void SetUserJourneyLatestReport(const std::string& value);

  // ---- instance state
  float elapsedTime = 0;
  bool isCorRunning = false;
  bool canInterShow = false;
  std::function<bool()> currentPrediction;  // the running timer's "time not yet up"

  // ---- operations
  void Setup();
  void TryShowInter();
  void ResetTimer();
  void PauseTimer();
  void PlayTimer();
  void Pause();
  void Continue();
  void LogUserJourneyStartEvent(bool sendLog);
  void LogUserJourneyCompleteEvent();
  void SelectNextJourneyType();
  double GetUserJourneyDuration();

  bool IsSetup() const { return isSetup_; }
  // Whether the current journey's time is up (it then waits for a break).
  bool IsDue() const { return isCorRunning && currentPrediction && !currentPrediction(); }

  void OnApplicationFocus(bool focus) override;

 private:
  enum class Prompt { StoreReview, Interstitial };
  engine::Routine Timer(std::function<bool()> notYetUp, Prompt prompt);
  engine::Routine StoreReviewPrompt();
  engine::Routine InterstitialPrompt();
  void RestartMeasurement();

  bool isSetup_ = false;
  bool measuring_ = false;
};

}  // namespace services
