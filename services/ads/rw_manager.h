#pragma once
// The persistent ad manager. It starts the ad service once the backend handshake has ended
// and owns the four handlers: availability (RWStatusHandler, a component on its object), one
// rewarded video at a time (RewardedVideoHandler), interstitials (InterHandler) and the
// banner (BannerHandler, set in the scene).
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"
#include "framework/core/singleton.h"
#include "services/ads/ad_mediation_manager.h"

namespace services {

class BannerHandler;
class InterHandler;
class RewardedVideoHandler;
class RWStatusHandler;

class RWManager : public framework::Singleton<RWManager> {
 public:
  static bool IsAdsSdkInitialized;

  // ---- scene settings
  engine::Ref<BannerHandler> _bannerHandler;
  std::string _ticketIconSprite = "TicketIcon";
  std::string _rewardIconSprite = "RewardIcon";
  bool isDebug = false;  // opens the service's debugging screen once it is initialised

  BannerHandler* bannerHandler() const { return _bannerHandler.Get(); }
  InterHandler& interHandler() { return *interHandler_; }
  RWStatusHandler* rwStatusHandler() const { return rwStatusHandler_.Get(); }
  RewardedVideoHandler& rewardedVideoHandler() { return *rewardedVideoHandler_; }
  const std::string& TicketIconSprite() const { return _ticketIconSprite; }
  const std::string& RewardIconSprite() const { return _rewardIconSprite; }

  RWManager();
  ~RWManager() override;
  void Awake() override;
  void Start() override;

  void OnAdsSdkInitializedEvent();

 private:
  engine::Routine StartUp();

  engine::Ref<RWStatusHandler> rwStatusHandler_;
  std::unique_ptr<InterHandler> interHandler_;
  std::unique_ptr<RewardedVideoHandler> rewardedVideoHandler_;
  engine::Subscription<> initialized_, bannerLoaded_, interClosed_, interOpened_, rewardedOpened_;
  engine::Subscription<AdMediationManager::State> rewardedClosed_;
};

}  // namespace services
