/*
 * Builds the handlers when the object wakes, then lets a routine wait for the backend before it
 * initialises the mediation service. After that it is a switchboard: each service event it
 * subscribes to is passed to the handler concerned. The availability poll is started last, when
 * the subscriptions are in place.
 */
#include "services/ads/rw_manager.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "services/ads/banner_handler.h"
#include "services/ads/inter_handler.h"
#include "services/ads/rewarded_video_handler.h"
#include "services/ads/rw_config.h"
#include "services/ads/rw_status_handler.h"
#include "services/backend/wexlo.h"
#include "services/backend/wexlo_base.h"

namespace services {

bool RWManager::IsAdsSdkInitialized = false;
// A static keeps its value between engine runs in one process, so the flag is registered to be put
// back to false.
ENGINE_STATIC_RESET([] { RWManager::IsAdsSdkInitialized = false; });

// Both are defined here because the header only forward-declares the handlers, and std::unique_ptr
// needs the complete types to delete them.
RWManager::RWManager() = default;
RWManager::~RWManager() = default;

void RWManager::Awake() {
  rwStatusHandler_ = GetComponent<RWStatusHandler>();
  if (!rwStatusHandler_) {
    engine::log::Error("RWManager: no RWStatusHandler on its object; one is added");
    rwStatusHandler_ = gameObject().AddComponent<RWStatusHandler>();
  }
  // Takes the status handler's raw pointer, so that component has to be found or added first.
  rewardedVideoHandler_ = std::make_unique<RewardedVideoHandler>(rwStatusHandler_.Get());
  interHandler_ = std::make_unique<InterHandler>();
}

void RWManager::Start() { StartRoutine(StartUp()); }

engine::Routine RWManager::StartUp() {
  co_await engine::WaitUntil([] { return Wexlo::IsInit(); });
  // The user id goes in ahead of Init; without a user answer, the start-up continues with none
  // set.
  if (const auto& user = WexloBase::UserAnswer()) AdMediationManager::SetUserID(user->user_id);

  // Either warning names the setting but not its value, and neither stops the start-up: Init is
  // called with the key as it is.
  const std::string key = RWConfig::AppKey();
  if (key.empty())
    engine::log::Warning(std::string("RWManager: the ad service key ") + RWConfig::kAppKeySetting + " is not set");
  else if (!RWConfig::IsWellFormedAppKey(key))
    engine::log::Warning(std::string("RWManager: the ad service key ") + RWConfig::kAppKeySetting +
                         " is not 86 letters, digits and hyphens");
  AdMediationManager::Init(key, RWConfig::BannerUnitID(), RWConfig::InterUnitID(), RWConfig::RewardedUnitID());

  initialized_ = {AdMediationManager::OnMediationInitialized, [this] { OnAdsSdkInitializedEvent(); }};
  rewardedClosed_ = {AdMediationManager::OnRewardedVideoClosed,
                     [this](AdMediationManager::State s) { rewardedVideoHandler_->RewardedAdResultCallback(s); }};
  bannerLoaded_ = {AdMediationManager::OnBannerLoaded, [this] {
                     // The banner is a scene reference that can be empty, so it is looked up anew
                     // at every load event.
                     if (BannerHandler* b = _bannerHandler.Get()) b->OnBannerLoaded();
                   }};
  interClosed_ = {AdMediationManager::OnInterstitialClosed, [this] { interHandler_->OnInterstitialAdClosedEvent(); }};
  interOpened_ = {AdMediationManager::OnInterstitialOpened, [this] { interHandler_->OnInterstitialAdOpenedEvent(); }};
  rewardedOpened_ = {AdMediationManager::OnRewardedVideoOpened,
                     [this] { rewardedVideoHandler_->OnRewardedVideoOpened(); }};

  if (rwStatusHandler_) rwStatusHandler_->Setup();
}

void RWManager::OnAdsSdkInitializedEvent() {
  IsAdsSdkInitialized = true;
  if (isDebug) AdMediationManager::ShowMediationDebugger();
}

}  // namespace services
