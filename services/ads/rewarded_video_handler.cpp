/*
 * Carries one rewarded request from the button to its result. The On... calls fill pending_,
 * ShowRewarded moves it to current_, and Conclude takes it out again and runs one of the two
 * endings. The result arrives later through RewardedAdResultCallback, or within ShowRewarded
 * itself in debug mode or when no video is ready. The shared status handler blocks a second
 * request while a video is being watched.
 */
#include "services/ads/rewarded_video_handler.h"

#include "engine/core/log.h"
#include "framework/core/helper.h"
#include "framework/ui/message_sender.h"
#include "services/ads/rw_config.h"
#include "services/ads/rw_status_handler.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/attribution_event_manager.h"
#include "services/analytics/user_journey_reporter.h"

namespace services {
namespace {

void SendEvent(const std::string& name) {
  if (!name.empty()) AnalyticsManager::CustomEventWithoutLevel(name);
}

}  // namespace

RewardedVideoHandler::RewardedVideoHandler(RWStatusHandler* statusHandler) : _rwStatusHandler(statusHandler) {}

RewardedVideoHandler& RewardedVideoHandler::OnSuccess(std::function<void()> action) {
  pending_.onRwSuccess = std::move(action);
  return *this;
}

RewardedVideoHandler& RewardedVideoHandler::OnFail(std::function<void()> action) {
  pending_.onRwFail = std::move(action);
  return *this;
}

RewardedVideoHandler& RewardedVideoHandler::OnSkip(std::function<void()> action) {
  pending_.onRwSkip = std::move(action);
  return *this;
}

void RewardedVideoHandler::SetStatus(RWStatus status) {
  if (_rwStatusHandler) _rwStatusHandler->SetRwStatus(status);
}

void RewardedVideoHandler::ShowRewarded(const std::string& onClaimed, const std::string& onFailed,
                                        const std::string& rewardEventString) {
  Request request = std::move(pending_);
  // A moved-from std::function has an unspecified state, so pending_ is emptied explicitly. This
  // happens before the Watching check, so a refused tap loses its actions instead of leaving them
  // for the next offer.
  pending_ = Request{};
  if (_rwStatusHandler && _rwStatusHandler->RwStatus() == RWStatus::Watching) {
    // A second tap while a video shows: the video in progress keeps its own actions.
    framework::Helper::Log("-----> a rewarded video is already showing");
    return;
  }
  // For example, onClaimed "revive-rw-claimed" with no third argument sends
  // "clicked_rw_revive-rw-claimed".
  SendEvent(rewardEventString.empty() ? "clicked_rw_" + onClaimed : rewardEventString);
  request.claimedEvent = onClaimed;
  request.failedEvent = onFailed;
  current_ = std::move(request);
  hasRequest_ = true;

  if (RWConfig::IsDebugAdsEnable()) {
    Conclude(true);
    return;
  }
  if (AdMediationManager::IsRewardedAdReady()) {
    framework::Helper::Log("watching ad");
    AdMediationManager::ShowRewarded();
    SetStatus(RWStatus::Watching);
  } else {
    ShowNotReadyMessage();
    // Set before Conclude, so the failure action already sees Unavailable.
    SetStatus(RWStatus::Unavailable);
    Conclude(false);
  }
}

void RewardedVideoHandler::ShowNotReadyMessage() {
  if (framework::MessageSender* sender = framework::MessageSender::Instance())
    sender->SpawnMessage(kAdNotReadyMessage);
  else
    framework::Helper::Log(std::string("-----> ") + kAdNotReadyMessage);
}

void RewardedVideoHandler::RewardedAdResultCallback(AdMediationManager::State state) {
  SetStatus(RWStatus::Unavailable);
  UserJourneyReporter* journeys = UserJourneyReporter::Instance();
  if (journeys) journeys->PlayTimer();
  // A result may come after ResetRwCheck or ResetEventResults dropped the request; no action is
  // left to run then.
  if (!hasRequest_) {
    engine::log::Warning("RewardedVideoHandler: a rewarded result with no video requested; ignored");
    return;
  }
  const bool success = state == AdMediationManager::State::Success;
  Conclude(success);
  // The video's opening stopped the journey timer; a reward restarts it through ResetTimer,
  // and every other ending must too, or the journeys stand still.
  if (!success && journeys && journeys->IsSetup() && !journeys->isCorRunning) journeys->Continue();
}

void RewardedVideoHandler::OnRewardedVideoOpened() {
  if (UserJourneyReporter* journeys = UserJourneyReporter::Instance()) {
    journeys->PauseTimer();
    journeys->Pause();
  }
}

void RewardedVideoHandler::Conclude(bool success) {
  // Detached first: an action may well ask for the next video.
  Request done = std::move(current_);
  current_ = Request{};
  hasRequest_ = false;
  if (success)
    Succeed(done);
  else
    Fail(done);
}

// The caller's action runs before the claim event and the attribution count, so both follow the
// payment.
void RewardedVideoHandler::Succeed(const Request& r) {
  if (UserJourneyReporter* journeys = UserJourneyReporter::Instance()) journeys->ResetTimer();
  if (r.onRwSuccess) r.onRwSuccess();
  SendEvent(r.claimedEvent);
  if (AttributionEventManager* attribution = AttributionEventManager::Instance())
    attribution->RewardedWatchedAttributionEvent();
}

void RewardedVideoHandler::Fail(const Request& r) {
  if (r.onRwFail) r.onRwFail();
  SendEvent(r.failedEvent);
}

// Works on a copy, because an action that calls ShowRewarded overwrites current_ while its own
// function is still running.
void RewardedVideoHandler::RwSuccess() { Succeed(Request(current_)); }

void RewardedVideoHandler::RwFail() { Fail(Request(current_)); }

void RewardedVideoHandler::ResetRwCheck() {
  SetStatus(RWStatus::Unavailable);
  ResetEventResults();
}

// Leaves pending_ alone, so actions registered for the next video survive.
void RewardedVideoHandler::ResetEventResults() {
  current_ = Request{};
  hasRequest_ = false;
}

}  // namespace services
