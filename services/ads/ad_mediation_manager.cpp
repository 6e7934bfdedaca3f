/*
 * Turns the game's static requests into calls on the current engine's ad network, and the
 * network's callbacks into static events for the game. Init stores the ids and starts the service;
 * when it reports itself initialised, the component loads a rewarded video and an interstitial and
 * creates the banner. After that, a full-screen ad that was hidden or failed to show leads to the
 * next load, and failed loads are retried with growing waits. Both halves share the unit ids,
 * which must be set before the first load. A separate link serves the backend client with revenue
 * and consent.
 */
#include "services/ads/ad_mediation_manager.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "framework/core/helper.h"
#include "services/backend/ad_services.h"
#include "services/backend/wexlo_mediation_handler.h"

namespace services {

using engine::platform::AdFormat;
using engine::platform::AdNetwork;

std::string AdMediationManager::appKey;
std::string AdMediationManager::bannerUnitID;
std::string AdMediationManager::rewardedUnitID;
std::string AdMediationManager::interUnitID;
engine::Event<> AdMediationManager::OnMediationInitialized;
engine::Event<> AdMediationManager::OnInterstitialOpened;
engine::Event<> AdMediationManager::OnInterstitialClosed;
engine::Event<> AdMediationManager::OnRewardedVideoOpened;
engine::Event<> AdMediationManager::OnBannerLoaded;
engine::Event<AdMediationManager::State> AdMediationManager::OnRewardedVideoClosed;

// Statics belong to the process, not to one engine. Emptying them keeps ids and subscribers of a
// finished run out of the next, where an event could otherwise call into objects that are gone.
ENGINE_STATIC_RESET([] {
  AdMediationManager::appKey.clear();
  AdMediationManager::bannerUnitID.clear();
  AdMediationManager::rewardedUnitID.clear();
  AdMediationManager::interUnitID.clear();
  AdMediationManager::OnMediationInitialized.Clear();
  AdMediationManager::OnInterstitialOpened.Clear();
  AdMediationManager::OnInterstitialClosed.Clear();
  AdMediationManager::OnRewardedVideoOpened.Clear();
  AdMediationManager::OnBannerLoaded.Clear();
  AdMediationManager::OnRewardedVideoClosed.Clear();
});

namespace {

// Looked up on every call and not cached, because the current engine, and its network with it, can
// be replaced between calls. An engine must be running.
AdNetwork& Network() { return AdNetwork::Of(engine::Engine::Current()); }

// The backend client's view of the mediation service: revenue reports and consent.
class MediationServiceLink final : public IAdMediationService {
 public:
  explicit MediationServiceLink(AdNetwork& network) : network_(network) {
    // The callback captures this, so the destructor has to take the subscription back.
    token_ = network_.revenuePaid.Subscribe([this](AdFormat format, const std::string& unit, const auto& info) {
      auto it = handlers_.find(Kind(format));
      // Revenue of a kind nobody asked for is dropped. The second test matters too: calling an
      // empty std::function throws.
      if (it == handlers_.end() || !it->second) return;
      AdImpressionInfo i;
      i.adUnitIdentifier = info.adUnitIdentifier;
      i.networkName = info.networkName;
      i.revenuePrecision = info.revenuePrecision;
      i.demandSourceName = info.networkPlacement;
      i.revenue = info.revenue;
      i.waterfallName = info.waterfallName;
      i.waterfallLatencyMillis = info.latencyMillis;
      it->second(unit, i);
    });
  }
  // The link may go after its engine, or while another one is current. It therefore unsubscribes
  // only if the current engine still holds the very network it subscribed to; otherwise network_
  // may dangle and is only compared by address, not used.
  ~MediationServiceLink() override {
    if (engine::Engine::HasCurrent())
      if (auto* n = engine::Engine::Current().GetSystem<AdNetwork>(); n == &network_) n->revenuePaid.Unsubscribe(token_);
  }
  std::string ShortName() const override { return AdMediationManager::kServiceShortName; }
  std::string SdkVersion() const override { return AdMediationManager::kSdkVersion; }
  void SetDoNotSell(bool v) override { network_.doNotSell = v; }
  void SetIsAgeRestrictedUser(bool v) override { network_.isAgeRestrictedUser = v; }
  void SetHasUserConsent(bool v) override { network_.hasUserConsent = v; }
  // One handler per kind: a later call replaces the earlier one, and an empty handler turns the
  // reports of that kind off.
  void SetOnAdRevenuePaid(AdUnitKind kind, RevenueHandler handler) override { handlers_[kind] = std::move(handler); }

 private:
  // Whatever is neither interstitial nor rewarded counts as a banner, so a new format would be
  // reported as one until it gets its own case here.
  static AdUnitKind Kind(AdFormat f) {
    return f == AdFormat::Interstitial ? AdUnitKind::Interstitial
           : f == AdFormat::Rewarded   ? AdUnitKind::Rewarded
                                       : AdUnitKind::Banner;
  }
  AdNetwork& network_;
  engine::EventToken token_ = 0;
  std::map<AdUnitKind, RevenueHandler> handlers_;
};

}  // namespace

// ---------------------------------------------------------------- static operations

void AdMediationManager::Init(const std::string& key, const std::string& banner, const std::string& inter,
                              const std::string& rewarded) {
  // All four are plain strings, so the compiler won't notice a swap: the order is key, banner,
  // interstitial, rewarded. They are stored before the service starts because the initialised
  // callback loads ads with them.
  appKey = key;
  bannerUnitID = banner;
  interUnitID = inter;
  rewardedUnitID = rewarded;
  AdNetwork& n = Network();
  n.SetSdkKey(appKey);
  n.Initialize();
}

void AdMediationManager::SetUserID(const std::string& id) { Network().SetUserId(id); }

bool AdMediationManager::IsRewardedAdReady() {
  // Can be asked with no engine running, when looking up the network would have nothing to look
  // in; no engine means no ad.
  if (!engine::Engine::HasCurrent()) return false;
  return Network().IsReady(AdFormat::Rewarded, rewardedUnitID);
}

void AdMediationManager::ShowRewarded() { Network().Show(AdFormat::Rewarded, rewardedUnitID); }

// Follows the network's longest video: with videoSeconds at 30 the bound is 30 + 10 = 40 seconds.
float AdMediationManager::RewardedResultBound() { return Network().videoSeconds + kRewardedResultMargin; }

void AdMediationManager::GiveUpRewardedResult() {
  engine::log::Warning("AdMediationManager: no result for the rewarded video within " +
                       std::to_string(static_cast<int>(RewardedResultBound())) + " s; it counts as failed");
  // A scene may hold no manager. The flag is then skipped, but the failure is still raised and the
  // next video still loaded, as both need only statics and the network.
  if (auto* manager = engine::Engine::Current().FindObjectOfType<AdMediationManager>()) manager->isRewardedRecevied = false;
  OnRewardedVideoClosed.Raise(State::Fail);
  Network().LoadAd(AdFormat::Rewarded, rewardedUnitID);
}

bool AdMediationManager::IsInterstitialReady() {
  const bool ready = Network().IsReady(AdFormat::Interstitial, interUnitID);
  framework::Helper::Log("IsInterstitialReady ", ready);
  return ready;
}

void AdMediationManager::ShowInterstitial() {
  framework::Helper::Log("ShowInterstitial ");
  Network().Show(AdFormat::Interstitial, interUnitID);
}

void AdMediationManager::SetActiveBanner(bool active) {
  if (active)
    Network().ShowBanner(bannerUnitID);
  else
    Network().HideBanner(bannerUnitID);
}

void AdMediationManager::ShowMediationDebugger() { Network().ShowMediationDebugger(); }

// The clamp keeps the shift within range and caps the wait: attempt 1 gives 2 seconds, 3 gives 8,
// and 6 or more gives 64. A negative attempt counts as 0 and gives 1.
float AdMediationManager::RetryDelay(int attempt) {
  return static_cast<float>(1 << std::clamp(attempt, 0, kMaxRetryExponent));
}

// ---------------------------------------------------------------- instance

AdMediationManager::AdMediationManager() = default;
// Defined here because the header only declares IAdMediationService, and destroying the unique_ptr
// needs the complete type.
AdMediationManager::~AdMediationManager() = default;

void AdMediationManager::LoadRewardedAd() { AdNetwork::Of(engine()).LoadAd(AdFormat::Rewarded, rewardedUnitID); }

void AdMediationManager::LoadInterstitial() {
  framework::Helper::Log("LoadInterstitial");
  AdNetwork::Of(engine()).LoadAd(AdFormat::Interstitial, interUnitID);
}

// Has to run before the service reports itself initialised, since that callback starts the first
// loads.
void AdMediationManager::Awake() {
  AdNetwork& n = AdNetwork::Of(engine());
  serviceLink_ = std::make_unique<MediationServiceLink>(n);
  // The handler gets a bare pointer while this component keeps ownership, so OnDestroy must
  // disconnect it before the link is freed.
  WexloMediationHandler::Connect(serviceLink_.get());

  // Subscribes and stores the matching undo step together, so a new callback added through it
  // can't be forgotten on teardown. The undo step holds a reference to the network's event and may
  // run only while the network exists.
  auto keep = [this](auto& event, auto handler) {
    auto token = event.Subscribe(std::move(handler));
    unsubscribe_.push_back([&event, token] { event.Unsubscribe(token); });
  };
  keep(n.sdkInitialized, [this] { OnSdkInitialized(); });
  keep(n.loaded, [this](AdFormat f, const std::string& u, const AdInfo& i) { OnLoaded(f, u, i); });
  keep(n.loadFailed, [this](AdFormat f, const std::string& u, const AdError& e) { OnLoadFailed(f, u, e); });
  keep(n.displayed, [this](AdFormat f, const std::string& u, const AdInfo& i) { OnDisplayed(f, u, i); });
  keep(n.displayFailed,
       [this](AdFormat f, const std::string& u, const AdError& e, const AdInfo& i) { OnDisplayFailed(f, u, e, i); });
  keep(n.rewardReceived,
       [this](const std::string& u, const engine::platform::AdReward&, const AdInfo& i) { OnRewardReceived(u, i); });
  keep(n.hidden, [this](AdFormat f, const std::string& u, const AdInfo& i) { OnHidden(f, u, i); });
  keep(n.clicked, [this](AdFormat f, const std::string& u, const AdInfo& i) { OnClicked(f, u, i); });
}

void AdMediationManager::Unsubscribe() {
  // The network is an engine system and outlives every scene object.
  if (engine().GetSystem<AdNetwork>())
    for (auto& u : unsubscribe_) u();
  // Cleared even if the network is already gone: the stored steps refer to its events and must not
  // run later. A second call then does nothing.
  unsubscribe_.clear();
}

// The order matters: callbacks stop first, then the backend client loses its pointer, and only
// then is the link destroyed.
void AdMediationManager::OnDestroy() {
  Unsubscribe();
  WexloMediationHandler::Connect(nullptr);
  serviceLink_.reset();
}

void AdMediationManager::OnSdkInitialized() {
  framework::Helper::Log("OnSdkInitialized");
  LoadRewardedAd();
  LoadInterstitial();
  AdNetwork& n = AdNetwork::Of(engine());
  n.CreateBanner(bannerUnitID, "bottom_center");
  n.SetBannerBackgroundColor(bannerUnitID, engine::Color(1, 1, 1, 1));
  // Raised last, so a listener finds both loads requested and the banner created.
  OnMediationInitialized.Raise();
}

void AdMediationManager::OnLoaded(AdFormat format, const std::string&, const AdInfo& info) {
  switch (format) {
    case AdFormat::Rewarded:
      framework::Helper::Log("OnRewardedAdLoadedEvent " + info.networkName);
      // A success ends the row of failures, so the next failed load waits 2 seconds again and not
      // the long delay reached before.
      rwRetryAttempt = 0;
      break;
    case AdFormat::Interstitial:
      framework::Helper::Log("OnInterstitialLoadedEvent " + info.networkName);
      interRetryAttempt = 0;
      break;
    case AdFormat::Banner:
      framework::Helper::Log("OnBannerAdLoadedEvent " + info.networkName);
      OnBannerLoaded.Raise();
      break;
  }
}

void AdMediationManager::OnLoadFailed(AdFormat format, const std::string&, const AdError& error) {
  switch (format) {
    case AdFormat::Rewarded: {
      framework::Helper::Log("OnRewardedAdLoadFailedEvent " + error.message);
      // Counted before the delay is worked out, so the first failure waits 2 seconds, the second 4
      // and the sixth 64. The two formats count separately: a failing interstitial doesn't slow
      // the rewarded video.
      ++rwRetryAttempt;
      StartRoutine(framework::Helper::InvokeAction([this] { LoadRewardedAd(); }, RetryDelay(rwRetryAttempt)));
      break;
    }
    case AdFormat::Interstitial: {
      framework::Helper::Log("OnInterstitialLoadFailedEvent " + error.message);
      ++interRetryAttempt;
      StartRoutine(framework::Helper::InvokeAction([this] { LoadInterstitial(); }, RetryDelay(interRetryAttempt)));
      break;
    }
    // A failed banner is only logged; no retry is scheduled from here, unlike the other two
    // formats.
    case AdFormat::Banner:
      framework::Helper::Log("OnBannerAdLoadFailedEvent " + error.message);
      break;
  }
}

void AdMediationManager::OnDisplayed(AdFormat format, const std::string&, const AdInfo& info) {
  if (format == AdFormat::Rewarded) {
    framework::Helper::Log("OnRewardedAdDisplayedEvent " + info.networkName);
    isRewardedRecevied = false;  // a reward of an earlier video whose hiding was lost
    OnRewardedVideoOpened.Raise();
  } else if (format == AdFormat::Interstitial) {
    framework::Helper::Log("OnInterstitialDisplayedEvent " + info.networkName);
    OnInterstitialOpened.Raise();
  }
}

void AdMediationManager::OnDisplayFailed(AdFormat format, const std::string&, const AdError& error, const AdInfo&) {
  if (format == AdFormat::Rewarded) {
    framework::Helper::Log("OnRewardedAdFailedToDisplayEvent " + error.message);
    // Whoever waits for the result gets a failure, so a video that never appeared doesn't leave
    // the caller waiting.
    OnRewardedVideoClosed.Raise(State::Fail);
    LoadRewardedAd();
  } else if (format == AdFormat::Interstitial) {
    framework::Helper::Log("OnInterstitialAdFailedToDisplayEvent " + error.message);
    // Counted as a close, so whoever waits for the interstitial to end goes on.
    OnInterstitialClosed.Raise();
    LoadInterstitial();
  }
}

void AdMediationManager::OnRewardReceived(const std::string&, const AdInfo& info) {
  framework::Helper::Log("OnRewardedAdReceivedRewardEvent " + info.networkName);
  // Success goes out as soon as the reward arrives, without waiting for the video to close. The
  // flag is set before the event and tells OnHidden that this video's result has already been
  // reported.
  isRewardedRecevied = true;
  OnRewardedVideoClosed.Raise(State::Success);
}

void AdMediationManager::OnHidden(AdFormat format, const std::string&, const AdInfo& info) {
  if (format == AdFormat::Rewarded) {
    framework::Helper::Log("OnRewardedAdHiddenEvent " + info.networkName);
    // With a reward: shown, flag set and Success raised, then hidden, which only clears the flag.
    // Without one: shown, then hidden with the flag still false, so Fail is raised. Without the
    // flag a rewarded video would report Success and then Fail.
    if (isRewardedRecevied)
      isRewardedRecevied = false;
    else
      OnRewardedVideoClosed.Raise(State::Fail);
    LoadRewardedAd();
  } else if (format == AdFormat::Interstitial) {
    framework::Helper::Log("OnInterstitialHiddenEvent " + info.networkName);
    // Raised before the next load is requested, so listeners hear of the close first.
    OnInterstitialClosed.Raise();
    LoadInterstitial();
  }
}

void AdMediationManager::OnClicked(AdFormat format, const std::string&, const AdInfo& info) {
  if (format == AdFormat::Banner) framework::Helper::Log("OnBannerAdClickedEvent " + info.networkName);
}

}  // namespace services
