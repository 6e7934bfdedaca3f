#include "battle_ui/rewarded_video.h"

#include "engine/core/log.h"
#include "services/ads/rewarded_video_handler.h"
#include "services/ads/rw_manager.h"
#include "services/ads/rw_status_handler.h"
#include "services/analytics/user_journey_reporter.h"

namespace battle_ui {

void RewardedVideo::Show(std::function<void()> onSuccess, std::function<void()> onFail, const std::string& claimTag,
                         const std::string& failTag) {
  services::RWManager* ads = services::RWManager::Instance();
  if (!ads) {
    engine::log::Warning("no ad manager: the rewarded video for '" + claimTag + "' counts as not ready");
    if (onFail) onFail();
    return;
  }
  // The handler drops a request made while another video shows, actions and all; an offer
  // waiting for its result would wait for ever, so it fails now.
  if (services::RWStatusHandler* status = ads->rwStatusHandler();
      status && status->RwStatus() == services::RWStatus::Watching) {
    engine::log::Warning("a rewarded video is already showing: '" + claimTag + "' is not shown");
    if (onFail) onFail();
    return;
  }
  ads->rewardedVideoHandler().OnSuccess(std::move(onSuccess)).OnFail(std::move(onFail));
  ads->rewardedVideoHandler().ShowRewarded(claimTag, failTag);
}

bool RewardedVideo::IsWatching() {
  services::RWManager* ads = services::RWManager::Instance();
  if (!ads) return false;
  services::RWStatusHandler* status = ads->rwStatusHandler();
  return ads->rewardedVideoHandler().HasRequest() && status && status->RwStatus() == services::RWStatus::Watching;
}

void TryShowInter() {
  if (services::UserJourneyReporter* journeys = services::UserJourneyReporter::Instance()) journeys->TryShowInter();
}

}  // namespace battle_ui
