/*
 * Passes the level screen's video and interstitial requests on to the ad and analytics services,
 * keeping no state of its own.
 */
#include "battle_ui/rewarded_video.h"

#include <utility>

#include "services/ads/rewarded_video_handler.h"
#include "services/ads/rewarded_video_request.h"
#include "services/ads/rw_manager.h"
#include "services/analytics/user_journey_reporter.h"

namespace battle_ui {

void RewardedVideo::Show(std::function<void()> onSuccess, std::function<void()> onFail, const std::string& claimTag,
                         const std::string& failTag) {
  services::RequestRewardedVideo(std::move(onSuccess), std::move(onFail), claimTag, failTag);
}

bool RewardedVideo::IsWatching() {
  services::RWManager* ads = services::RWManager::Instance();
  // The null test must come first. A showing video alone is not enough: the handler must also hold
  // a request.
  return ads && ads->rewardedVideoHandler().HasRequest() && services::IsRewardedVideoShowing();
}

void TryShowInter() {
  // Without a reporter the call does nothing.
  if (services::UserJourneyReporter* journeys = services::UserJourneyReporter::Instance()) journeys->TryShowInter();
}

}  // namespace battle_ui
