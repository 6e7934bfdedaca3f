#pragma once
// Wraps the ad-mediation service: initialisation, loading with exponential retry, showing,
// the banner, and the service's callbacks turned into the game's own events. Lives on the
// first scene's kept object; the static operations reach the service of the running engine.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/platform/ad_network.h"

namespace services {

class IAdMediationService;

class AdMediationManager : public engine::Component {
 public:
  enum class State { Success = 0, Fail = 1 };

  // How the service names itself to the analytics and attribution services.
  static constexpr const char* kServiceShortName = "SimMediation";
  static constexpr const char* kAttributionSource = "sim_mediation";
  static constexpr const char* kSdkVersion = "1.0.0-sim";
  static constexpr int kMaxRetryExponent = 6;
  // Added to the longest video before a missing rewarded result is given up, real seconds.
  static constexpr float kRewardedResultMargin = 10;

  bool isDebugEnabled = false;  // scene setting, read by nothing
  int rwRetryAttempt = 0;
  int interRetryAttempt = 0;
  bool isRewardedRecevied = false;

  static std::string appKey;  // held for the service, never logged
  static std::string bannerUnitID;
  static std::string rewardedUnitID;
  static std::string interUnitID;

  static engine::Event<> OnMediationInitialized;
  static engine::Event<> OnInterstitialOpened;
  static engine::Event<> OnInterstitialClosed;
  static engine::Event<> OnRewardedVideoOpened;
  static engine::Event<> OnBannerLoaded;
  static engine::Event<State> OnRewardedVideoClosed;

  // ---- static operations
  static void Init(const std::string& appKey, const std::string& bannerUnitID, const std::string& interUnitID,
                   const std::string& rewardedUnitID);
  static void SetUserID(const std::string& id);
  static bool IsRewardedAdReady();
  static void ShowRewarded();
  // How long a rewarded video may go without a result: the longest video the service plays
  // plus kRewardedResultMargin, real seconds.
  static float RewardedResultBound();
  // The result of the video shown was lost: it ends as a failure (OnRewardedVideoClosed(Fail),
  // logged) and the next video is loaded.
  static void GiveUpRewardedResult();
  static bool IsInterstitialReady();
  static void ShowInterstitial();
  static void SetActiveBanner(bool active);
  static void ShowMediationDebugger();
  // Seconds of game time before load attempt number `attempt` is retried: 2^min(6, attempt).
  static float RetryDelay(int attempt);

  // ---- instance operations
  void LoadRewardedAd();
  void LoadInterstitial();

  AdMediationManager();
  ~AdMediationManager() override;
  void Awake() override;
  void OnDestroy() override;

 private:
  using AdFormat = engine::platform::AdFormat;
  using AdInfo = engine::platform::AdInfo;
  using AdError = engine::platform::AdError;

  void OnSdkInitialized();
  void OnLoaded(AdFormat format, const std::string& unit, const AdInfo& info);
  void OnLoadFailed(AdFormat format, const std::string& unit, const AdError& error);
  void OnDisplayed(AdFormat format, const std::string& unit, const AdInfo& info);
  void OnDisplayFailed(AdFormat format, const std::string& unit, const AdError& error, const AdInfo& info);
  void OnRewardReceived(const std::string& unit, const AdInfo& info);
  void OnHidden(AdFormat format, const std::string& unit, const AdInfo& info);
  void OnClicked(AdFormat format, const std::string& unit, const AdInfo& info);
  void Unsubscribe();

  std::unique_ptr<IAdMediationService> serviceLink_;
  std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace services
