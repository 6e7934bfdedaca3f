#pragma once
// One rewarded video at a time. A caller registers its success and failure actions
// (OnSuccess/OnFail, chained) and calls ShowRewarded with its claim and fail event names.
// Each ShowRewarded takes the actions registered for it and keeps them until that video's
// result, so a stale action never pays a later offer; any outcome but a reward runs the
// failure action (no video ready, display failure, closed without the reward).
// Buttons ask through RequestRewardedVideo (rewarded_video_request.h), which also answers
// the requests this handler drops.
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/ads/rw_status.h"

namespace services {

class RWStatusHandler;

class RewardedVideoHandler {
 public:
  static constexpr const char* kAdNotReadyMessage = "Ad Is Not Ready";

  explicit RewardedVideoHandler(RWStatusHandler* statusHandler);

  // For the next ShowRewarded. Each returns the handler, so calls chain.
  RewardedVideoHandler& OnSuccess(std::function<void()> action);
  RewardedVideoHandler& OnFail(std::function<void()> action);
  RewardedVideoHandler& OnSkip(std::function<void()> action);  // kept, never run

  void ShowRewarded(const std::string& onClaimed, const std::string& onFailed, const std::string& rewardEventString = {});

  // From the ad service.
  void RewardedAdResultCallback(AdMediationManager::State state);
  void OnRewardedVideoOpened();
  // The current request's success or failure path (its actions stay registered).
  void RwSuccess();
  void RwFail();
  // Status Unavailable; the current request's actions and names cleared.
  void ResetRwCheck();
  // The current request's actions and names cleared; the status is left.
  void ResetEventResults();

  bool HasRequest() const { return hasRequest_; }
  const std::string& onClaimedEvent() const { return current_.claimedEvent; }
  const std::string& onFailedEvent() const { return current_.failedEvent; }

 private:
  struct Request {
    std::function<void()> onRwSuccess;
    std::function<void()> onRwFail;
    std::function<void()> onRwSkip;
    std::string claimedEvent;
    std::string failedEvent;
  };
  void SetStatus(RWStatus status);
  void Conclude(bool success);
  static void Succeed(const Request& r);
  static void Fail(const Request& r);
  void ShowNotReadyMessage();

  engine::Ref<RWStatusHandler> _rwStatusHandler;
  Request pending_;  // registered for the next ShowRewarded
  Request current_;  // the request being shown
  bool hasRequest_ = false;
};

}  // namespace services
