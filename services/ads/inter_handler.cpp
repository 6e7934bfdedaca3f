/*
 * Runs an interstitial from request to close, holding game time and the journey timer in between.
 * With an ad ready, the opened and closed events come from the ad layer; with none,
 * ShowInterstitial plays both steps itself. Two flags link the steps: opened_ says there is a
 * pause to release, shown_ whether the ad counts as watched.
 */
#include "services/ads/inter_handler.h"

#include "engine/core/engine.h"
#include "framework/core/helper.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/ads/rw_config.h"
#include "services/analytics/attribution_event_manager.h"
#include "services/analytics/user_journey_reporter.h"

namespace services {

void InterHandler::ShowInterstitial() {
  // Neither callback runs in this case.
  if (!RWConfig::IsAdsEnable() || RWConfig::IsDebugAdsEnable()) return;
  framework::Helper::Log("-----> Trying Show Inter");
  if (AdMediationManager::IsInterstitialReady()) {
    AdMediationManager::ShowInterstitial();
    return;
  }
  // None ready: the journey goes on as if one had been shown, but nothing was watched.
  Open(false);
  OnInterstitialAdClosedEvent();
}

void InterHandler::OnInterstitialAdOpenedEvent() { Open(true); }

void InterHandler::Open(bool shown) {
  framework::Helper::Log("-----> Show Inter");
  if (UserJourneyReporter* journeys = UserJourneyReporter::Instance()) journeys->PauseTimer();
  if (OnInterDisplayed) OnInterDisplayed();
  opened_ = true;
  shown_ = shown;
  engine::Engine::Current().Pause(engine::PauseReason::Ad);
}

void InterHandler::OnInterstitialAdClosedEvent() {
  // A close without an opening (a display failure) leaves the time scale alone.
  const bool watched = opened_ && shown_;
  if (opened_) engine::Engine::Current().Resume(engine::PauseReason::Ad);
  // Cleared before OnInterClosed runs, so a callback that asks for the next interstitial does not
  // have its new state wiped.
  opened_ = false;
  shown_ = false;
  UserJourneyReporter* journeys = UserJourneyReporter::Instance();
  if (journeys) journeys->Continue();
  if (OnInterClosed) OnInterClosed();
  // Logged after the callback, so what the callback changes is already in place.
  if (journeys && journeys->IsSetup()) journeys->LogUserJourneyStartEvent(true);
  if (watched)
    if (AttributionEventManager* attribution = AttributionEventManager::Instance())
      attribution->InterWatchedAttributionEvent();
}

}  // namespace services
