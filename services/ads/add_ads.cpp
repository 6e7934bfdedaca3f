#include "services/ads/add_ads.h"

#include "battle_ui/level_screen_links.h"
#include "engine/core/game_object.h"
#include "framework/core/hooks.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/ads/banner_handler.h"
#include "services/ads/rw_manager.h"
#include "services/ads/rw_status_handler.h"
#include "services/ads/video_screen.h"

namespace services {

RWManager& AddAds(engine::GameObject& keptAlive, const AdsOptions& options) {
  keptAlive.AddComponent<RWStatusHandler>();
  keptAlive.AddComponent<AdMediationManager>();
  RWManager* manager = keptAlive.AddComponent<RWManager>();
  manager->isDebug = options.isDebug;
  keptAlive.AddComponent<VideoScreen>();
  engine::GameObject& banner = keptAlive.CreateChild("BannerHandler");
  manager->_bannerHandler = banner.AddComponent<BannerHandler>();

  framework::Hooks::TicketIconSprite = []() -> std::optional<std::string> {
    if (RWManager* m = RWManager::Instance()) return m->TicketIconSprite();
    return std::nullopt;
  };
  battle_ui::LevelScreenLinks::SetBannerShown = [](bool shown) {
    if (RWManager* m = RWManager::Instance())
      if (BannerHandler* b = m->bannerHandler()) b->SetBannerActive(shown);
  };
  return *manager;
}

}  // namespace services
