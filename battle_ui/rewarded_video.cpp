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
