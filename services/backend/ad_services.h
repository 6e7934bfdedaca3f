#pragma once
// What the backend client needs of the ad-mediation and social-network services. The ad
// layer connects its implementations (WexloMediationHandler::Connect); until then the
// client's consent and revenue hooks do nothing.
#include <cstdint>
#include <functional>
#include <string>

namespace services {

// One paid ad impression as the mediation service reports it.
struct AdImpressionInfo {
  std::string adUnitIdentifier;  // the unit as the impression names it
  std::string networkName;
  std::string revenuePrecision;
  std::string demandSourceName;
  double revenue = 0;
  std::string waterfallName;
  std::int64_t waterfallLatencyMillis = 0;
  std::string waterfallTestName;
};

enum class AdUnitKind { Interstitial, Rewarded, Banner };

class IAdMediationService {
 public:
  virtual ~IAdMediationService() = default;
  // The name the backend knows this service's revenue reports by, and its version text.
  virtual std::string ShortName() const = 0;
  virtual std::string SdkVersion() const = 0;
  virtual void SetDoNotSell(bool value) = 0;
  virtual void SetIsAgeRestrictedUser(bool value) = 0;
  virtual void SetHasUserConsent(bool value) = 0;
  // Paid-revenue reports of one kind of unit; a later call replaces the handler.
  using RevenueHandler = std::function<void(const std::string& adUnitId, const AdImpressionInfo& info)>;
  virtual void SetOnAdRevenuePaid(AdUnitKind kind, RevenueHandler handler) = 0;
};

class ISocialNetworkService {
 public:
  virtual ~ISocialNetworkService() = default;
  virtual bool IsInitialized() const = 0;
  virtual void SetAdvertiserTrackingEnabled(bool value) = 0;
  virtual void SetAdvertiserIDCollectionEnabled(bool value) = 0;
};

}  // namespace services
