#include "services/ads/rw_status_handler.h"

#include "services/ads/ad_mediation_manager.h"

namespace services {

void RWStatusHandler::SetRwStatus(RWStatus value) {
  if (_rwStatus == value) return;
  _rwStatus = value;
  if (value == RWStatus::Watching) watchingSince_ = engine().time().unscaledTime;
  OnRwStatusChange.Raise(value);
}

void RWStatusHandler::Setup() {
  if (_rwCheckCor.Running()) return;
  _rwCheckCor = StartRoutine(Poll());
}

engine::Routine RWStatusHandler::Poll() {
  while (true) {
    // Watching ends only with the video's result, so a second tap meanwhile is refused; a
    // result that never comes must not leave every rewarded button dead for the run.
    if (_rwStatus != RWStatus::Watching)
      SetRwStatus(AdMediationManager::IsRewardedAdReady() ? RWStatus::Available : RWStatus::Unavailable);
    else if (engine().time().unscaledTime - watchingSince_ > AdMediationManager::RewardedResultBound())
    {
      AdMediationManager::GiveUpRewardedResult();
      if (_rwStatus == RWStatus::Watching) SetRwStatus(RWStatus::Unavailable);  // nobody took the result
    }
    co_await engine::WaitSeconds(kCheckRewardedWaitTime, engine::TimeStream::Real);
  }
}

}  // namespace services
