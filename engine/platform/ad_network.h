#pragma once
// The ad-mediation stand-in: a simulated network with rewarded, interstitial and banner
// units. Whether ads fill, how long a full-screen ad plays (real seconds) and how it ends
// (reward, closed without reward, display failure) are settings that tests may also change
// at any time. Every callback is posted to the engine's main-thread queue, so the game sees
// it at the start of a later frame, never inside its own call.
//
//   auto& net = AdNetwork::Of(engine);
//   net.fill = false;                                  // loads now fail with "No Fill"
//   net.rewardedOutcome = AdOutcome::CloseWithoutReward;
//
// Settings (environment or config.json): CAMP_PATROL_ADS_FILL (on/off),
// CAMP_PATROL_ADS_OUTCOME (reward/close/fail), CAMP_PATROL_ADS_VIDEO_SECONDS.
// The service key is taken by SetSdkKey and never written anywhere.
#include <map>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine::platform {

enum class AdFormat { Rewarded, Interstitial, Banner };
enum class AdOutcome { Reward, CloseWithoutReward, DisplayFailure };

const char* AdFormatName(AdFormat format);  // "rewarded", "interstitial", "banner"

struct AdInfo {
  std::string adUnitIdentifier;
  std::string format;  // AdFormatName
  std::string networkName;
  std::string networkPlacement;
  std::string placement;
  std::string creativeIdentifier;
  double revenue = 0;  // USD
  std::string revenuePrecision;
  std::string waterfallName;
  std::int64_t latencyMillis = 0;
};

struct AdError {
  int code = 0;
  std::string message;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

// What the network was asked to do, for tests.
struct AdCall {
  std::string what;  // "init", "load", "show", "banner-create", "banner-show", "banner-hide", "debugger"
  AdFormat format = AdFormat::Rewarded;
  std::string unit;
  double realTime = 0;
};

class AdNetwork : public System {
 public:
  static constexpr const char* kFillSetting = "CAMP_PATROL_ADS_FILL";
  static constexpr const char* kOutcomeSetting = "CAMP_PATROL_ADS_OUTCOME";
  static constexpr const char* kVideoSecondsSetting = "CAMP_PATROL_ADS_VIDEO_SECONDS";
  static constexpr const char* kNetworkName = "SimNetwork";
  static constexpr int kNoFillCode = 204;
  static constexpr int kNotReadyCode = -24;
  static constexpr int kDisplayFailedCode = -23;

  // Made on first use, with the settings read from the engine's configuration.
  static AdNetwork& Of(Engine& engine);

  // ---- behaviour (settings; tests may change them at any time)
  bool fill = true;
  AdOutcome rewardedOutcome = AdOutcome::Reward;
  AdOutcome interstitialOutcome = AdOutcome::CloseWithoutReward;  // Reward plays as a plain close
  float videoSeconds = 3;  // how long a full-screen ad shows, real seconds
  double revenuePerImpression = 0.0125;

  // ---- the service's operations
  void SetSdkKey(const std::string& key) { key_ = key; }
  bool hasSdkKey() const { return !key_.empty(); }
  void SetUserId(const std::string& id) { userId_ = id; }
  const std::string& userId() const { return userId_; }
  void Initialize();  // sdkInitialized follows
  bool initialized() const { return initialized_; }

  void LoadAd(AdFormat format, const std::string& unit);  // loaded or loadFailed follows
  bool IsReady(AdFormat format, const std::string& unit) const;
  // A full-screen ad: displayed (and revenue) now, the ending after videoSeconds of real
  // time; displayFailed when it is not ready or the outcome says so.
  void Show(AdFormat format, const std::string& unit, const std::string& placement = {});
  bool showing() const { return showing_.active; }
  // The full-screen ad on show: its format and the real seconds it still plays (0: none).
  AdFormat showingFormat() const { return showing_.format; }
  double showingSecondsLeft() const;

  void CreateBanner(const std::string& unit, const std::string& position);  // loaded or loadFailed follows
  void SetBannerBackgroundColor(const std::string& unit, Color color);
  void ShowBanner(const std::string& unit);
  void HideBanner(const std::string& unit);
  bool bannerVisible(const std::string& unit) const;
  Color bannerBackground(const std::string& unit) const;
  void ShowMediationDebugger();
  // Consent flags as the game passed them on.
  bool doNotSell = false;
  bool isAgeRestrictedUser = false;
  bool hasUserConsent = false;

  // ---- callbacks (main thread, a later frame)
  Event<> sdkInitialized;
  Event<AdFormat, const std::string&, const AdInfo&> loaded;
  Event<AdFormat, const std::string&, const AdError&> loadFailed;
  Event<AdFormat, const std::string&, const AdInfo&> displayed;
  Event<AdFormat, const std::string&, const AdError&, const AdInfo&> displayFailed;
  Event<AdFormat, const std::string&, const AdInfo&> clicked;
  Event<const std::string&, const AdReward&, const AdInfo&> rewardReceived;
  Event<AdFormat, const std::string&, const AdInfo&> hidden;
  Event<AdFormat, const std::string&, const AdInfo&> revenuePaid;

  // ---- for tests: the latest calls (at least kKeptCalls; older ones are dropped so a long
  // run does not grow with every ad)
  static constexpr std::size_t kKeptCalls = 512;
  const std::vector<AdCall>& calls() const { return calls_; }
  int CountCalls(const std::string& what, AdFormat format) const;
  void ClearCalls() { calls_.clear(); }

  void Tick(Engine& engine) override;

 private:
  struct Showing {
    bool active = false;
    AdFormat format = AdFormat::Rewarded;
    std::string unit;
    AdInfo info;
    AdOutcome outcome = AdOutcome::Reward;
    double endsAt = 0;
  };
  struct Banner {
    bool created = false;
    bool loaded = false;
    bool visible = false;
    Color background = Color::white();
  };
  using UnitKey = std::pair<AdFormat, std::string>;

  void ReadSettings(const Engine& engine);
  void Record(const std::string& what, AdFormat format, const std::string& unit);
  AdInfo MakeInfo(AdFormat format, const std::string& unit, const std::string& placement) const;
  void Post(std::function<void()> fn);
  double Now() const;

  Engine* engine_ = nullptr;
  std::string key_;
  std::string userId_;
  bool initialized_ = false;
  std::map<UnitKey, bool> ready_;
  std::map<std::string, Banner> banners_;
  Showing showing_;
  std::vector<AdCall> calls_;
  int impressions_ = 0;
};

}  // namespace engine::platform
