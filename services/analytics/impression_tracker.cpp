/*
 * Passes ad revenue and plain events on to the analytics services. From Start to OnDestroy the
 * component listens to the ad network's paid event and turns each one into records for three
 * services. The static methods need no component, only a current engine, and serve other code such
 * as the attribution milestones.
 */
#include "services/analytics/impression_tracker.h"

#include "engine/core/engine.h"
#include "engine/platform/attribution_service.h"
#include "engine/platform/game_analytics.h"
#include "engine/platform/mobile_analytics.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/backend/custom_data.h"
#include "services/backend/wexlo.h"

namespace services {

using engine::platform::AdFormat;
using engine::platform::GameAnalytics;
using engine::platform::MobileAnalytics;

void ImpressionTracker::LogSimpleEvents(const std::string& eventName, const Pairs& pairs) {
  // Static callers may run when no engine exists; the event is then dropped.
  if (!engine::Engine::HasCurrent()) return;
  GameAnalytics& ga = GameAnalytics::Of(engine::Engine::Current());
  if (pairs.empty()) {
    ga.AddDesignEvent(eventName);
    return;
  }
  std::string text;
  // Pairs id/gems_1 and price/2 give "id=gems_1;price=2;". Nothing is escaped, so a ";" or "="
  // inside a value goes out as it is.
  for (const auto& [name, value] : pairs) text += name + "=" + value + ";";
  ga.AddDesignEvent(eventName, text);
}

void ImpressionTracker::LogMMPEvents(const std::string& eventName) {
  if (!engine::Engine::HasCurrent()) return;
  engine::Engine& e = engine::Engine::Current();
  MobileAnalytics::Of(e).LogEvent(eventName);
  GameAnalytics::Of(e).AddDesignEvent(eventName);
  Wexlo::SendCustomEvent(eventName, CustomData{});
}

void ImpressionTracker::Awake() { engine().DontDestroyOnLoad(&gameObject()); }

void ImpressionTracker::Start() {
  auto& network = engine::platform::AdNetwork::Of(engine());
  revenueToken_ = network.revenuePaid.Subscribe(
      [this](AdFormat format, const std::string& unit, const engine::platform::AdInfo& info) {
        OnAdRevenuePaid(format, unit, info);
      });
  // Records that the token is real, so that destroying a component that never started does not
  // unsubscribe token 0.
  subscribed_ = true;
}

void ImpressionTracker::OnDestroy() {
  // The network is looked up as a pointer because it may no longer exist when the component is
  // destroyed. Unsubscribing matters since the handler captures this.
  if (subscribed_)
    if (auto* network = engine().GetSystem<engine::platform::AdNetwork>()) network->revenuePaid.Unsubscribe(revenueToken_);
  subscribed_ = false;
}

void ImpressionTracker::OnAdRevenuePaid(AdFormat format, const std::string& adUnitId,
                                        const engine::platform::AdInfo& info) {
  engine::Engine& e = engine();
  const std::string adFormat = engine::platform::AdFormatName(format);
  // The order is part of what the tests check. The unit here is the event's own argument, whereas
  // the attribution call below takes the one inside info.
  std::vector<MobileAnalytics::Parameter> params = {
      {"ad_platform", std::string(AdMediationManager::kServiceShortName)},
      {"ad_source", info.networkName},
      {"ad_unit_name", adUnitId},
      {"ad_format", adFormat},
      {"value", info.revenue},
      {"currency", std::string("USD")},
      {"precision", info.revenuePrecision},
  };
  MobileAnalytics& mobile = MobileAnalytics::Of(e);
  mobile.LogEvent("ad_impression", params);
  mobile.LogEvent("custom_ad_impression", params);

  engine::platform::AttributionService::Of(e).TrackAdRevenue(AdMediationManager::kAttributionSource, info.revenue,
                                                             "USD", info.networkName, info.adUnitIdentifier,
                                                             info.placement);

  // Any format other than interstitial or rewarded is reported as a banner.
  GameAnalytics::AdType type = format == AdFormat::Interstitial ? GameAnalytics::AdType::Interstitial
                               : format == AdFormat::Rewarded   ? GameAnalytics::AdType::RewardedVideo
                                                                : GameAnalytics::AdType::Banner;
  GameAnalytics::Of(e).AddAdEvent(type, info.placement, adUnitId);
}

}  // namespace services
