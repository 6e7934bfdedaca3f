#pragma once
// Puts the advertising layer on the first scene's kept-alive object: RWStatusHandler,
// AdMediationManager and RWManager on it, and a child "BannerHandler". The framework's ticket
// icon and the level screen's banner reach the ad layer through AdTicketIcon and
// SetBannerShown, which scenes/ connects (and a test that wants them).
namespace engine {
class GameObject;
}

namespace framework {
class ITicketIcon;
}

namespace services {

class RWManager;

struct AdsOptions {
  bool isDebug = false;  // opens the service's debugging screen once it is initialised
};

RWManager& AddAds(engine::GameObject& keptAlive, const AdsOptions& options = {});

// The ad manager's ticket icon sprite; no manager running: none (one instance for the whole
// program).
framework::ITicketIcon& AdTicketIcon();
// The banner on or off; no manager or no banner handler: nothing.
void SetBannerShown(bool shown);

}  // namespace services
