#pragma once
// Puts the advertising layer on the first scene's kept-alive object: RWStatusHandler,
// AdMediationManager, RWManager and the full-screen ad's panel (VideoScreen) on it, and a
// child "BannerHandler". Connects the hooks
// through which the framework and the level screen reach the ad layer.
namespace engine {
class GameObject;
}

namespace services {

class RWManager;

struct AdsOptions {
  bool isDebug = false;  // opens the service's debugging screen once it is initialised
};

RWManager& AddAds(engine::GameObject& keptAlive, const AdsOptions& options = {});

}  // namespace services
