/*
 * Turns the mediation service's revenue reports into ad impression records and passes the consent
 * decision to the connected services. Connect() has to come before Init(), which hangs one
 * callback on each ad unit kind; every report then runs through OnImpressionTrackedEvent() into
 * WexloBase. The service pointers are not owned and are tested for null before use.
 */
#include "services/backend/wexlo_mediation_handler.h"

#include "engine/core/statics.h"
#include "services/backend/custom_data.h"
#include "services/backend/wexlo_base.h"

namespace services {
namespace {
IAdMediationService* g_mediation = nullptr;
ISocialNetworkService* g_social = nullptr;
ENGINE_STATIC_RESET([] {
  g_mediation = nullptr;
  g_social = nullptr;
});
}  // namespace

void WexloMediationHandler::Connect(IAdMediationService* mediation) { g_mediation = mediation; }
void WexloMediationHandler::ConnectSocial(ISocialNetworkService* social) { g_social = social; }

void WexloMediationHandler::Init() {
  // With no service connected nothing is subscribed, and a later Connect() does not make up for
  // it: Init() has to be called again.
  if (!g_mediation) return;
  auto hook = [](const char* placement) {
    // Captures the bare pointer, not a copy of the text. That holds because the three names below
    // are string literals, which live for the whole run; a pointer into a temporary string would
    // dangle.
    return [placement](const std::string& adUnitId, const AdImpressionInfo& info) {
      OnImpressionTrackedEvent(adUnitId, info, placement);
    };
  };
  g_mediation->SetOnAdRevenuePaid(AdUnitKind::Interstitial, hook("fullscreen"));
  g_mediation->SetOnAdRevenuePaid(AdUnitKind::Rewarded, hook("rewarded"));
  g_mediation->SetOnAdRevenuePaid(AdUnitKind::Banner, hook("banner"));
}

void WexloMediationHandler::SendComplianceAcceptedCallbacks() {
  // A social service that is not initialized yet is passed over, and nothing here repeats the
  // calls once it is ready.
  if (g_social && g_social->IsInitialized()) {
    g_social->SetAdvertiserTrackingEnabled(true);
    g_social->SetAdvertiserIDCollectionEnabled(true);
  }
  if (g_mediation) {
    g_mediation->SetDoNotSell(true);
    g_mediation->SetIsAgeRestrictedUser(false);
    g_mediation->SetHasUserConsent(true);
  }
}

void WexloMediationHandler::OnImpressionTrackedEvent(const std::string& adUnitId, const AdImpressionInfo& adInfo,
                                                     const std::string& placement) {
  CustomData rev;
  // The service is read when the report arrives, not when the callback was set, so after a
  // disconnect the record still goes out with empty texts in these two fields.
  rev.AddObject("mediation", g_mediation ? g_mediation->ShortName() : std::string())
      .AddObject("sdk_version", g_mediation ? g_mediation->SdkVersion() : std::string())
      .AddObject("unit", adInfo.adUnitIdentifier)
      .AddObject("unit_id", adUnitId)
      .AddObject("network", adInfo.networkName)
      .AddObject("placement", placement)
      .AddObject("precision", adInfo.revenuePrecision)
      .AddObject("name", adInfo.demandSourceName)
      .AddObject("revenue", adInfo.revenue);
  CustomData custom;
  custom.AddObject("waterfall_name", adInfo.waterfallName)
      .AddObject("waterfall_latency_millis", adInfo.waterfallLatencyMillis)
      .AddObject("waterfall_test_name", adInfo.waterfallTestName);
  WexloBase::AdImpressionEvent(rev, custom);
}

}  // namespace services
