#pragma once
// The client's hook into the ad-mediation service: each paid impression becomes a REVENUE
// record, and the consent decision is passed on.
#include <string>

#include "services/backend/ad_services.h"

namespace services {

class WexloMediationHandler {
 public:
  // The ad layer connects its services (null disconnects); the owner keeps them alive and
  // disconnects before they go.
  static void Connect(IAdMediationService* mediation);
  static void ConnectSocial(ISocialNetworkService* social);

  // Subscribes OnImpressionTrackedEvent to the revenue reports of the three unit kinds.
  static void Init();
  static void SendComplianceAcceptedCallbacks();
  static void OnImpressionTrackedEvent(const std::string& adUnitId, const AdImpressionInfo& adInfo,
                                       const std::string& placement);
};

}  // namespace services
