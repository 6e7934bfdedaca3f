/*
 * Turns a button's request into one chained call on the manager's handler, after two early exits
 * that run the failure action directly. The overload with an owner wraps both actions in a
 * liveness check and passes them to the first overload, so the same exits serve both. The Watching
 * status is what tells that a video is on screen.
 */
#include "services/ads/rewarded_video_request.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "services/ads/rewarded_video_handler.h"
#include "services/ads/rw_manager.h"
#include "services/ads/rw_status_handler.h"

namespace services {

void RequestRewardedVideo(std::function<void()> onSuccess, std::function<void()> onFail, const std::string& claimTag,
                          const std::string& failTag, const std::string& clickTag) {
  RWManager* ads = RWManager::Instance();
  if (!ads) {
    engine::log::Warning("no ad manager: the rewarded video for '" + claimTag + "' counts as not ready");
    if (onFail) onFail();
    return;
  }
  if (IsRewardedVideoShowing()) {
    engine::log::Warning("a rewarded video is already showing: '" + claimTag + "' is not shown");
    if (onFail) onFail();
    return;
  }
  // The actions are moved only here, since both exits above still need onFail.
  ads->rewardedVideoHandler().OnSuccess(std::move(onSuccess)).OnFail(std::move(onFail)).ShowRewarded(claimTag, failTag,
                                                                                                    clickTag);
}

void RequestRewardedVideo(engine::Object& owner, std::function<void()> onSuccess, std::function<void()> onFail,
                          const std::string& claimTag, const std::string& failTag, const std::string& clickTag) {
  auto whileAlive = [ref = engine::Ref<engine::Object>(&owner)](std::function<void()> action) {
    // Even an empty action comes out as a callable wrapper, so the test for an empty one has to
    // sit inside it.
    return [ref, action = std::move(action)] {
      if (ref && action) action();
    };
  };
  RequestRewardedVideo(whileAlive(std::move(onSuccess)), whileAlive(std::move(onFail)), claimTag, failTag, clickTag);
}

bool IsRewardedVideoShowing() {
  RWManager* ads = RWManager::Instance();
  RWStatusHandler* status = ads ? ads->rwStatusHandler() : nullptr;
  return status && status->RwStatus() == RWStatus::Watching;
}

}  // namespace services
