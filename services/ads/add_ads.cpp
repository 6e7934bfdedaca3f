/*
 * Builds the ad components on one long-lived object and gives other layers two ways in that need
 * no pointer to the manager. Both look up RWManager::Instance() on each call, so they do nothing,
 * or give no sprite, while there is no manager. AddAds hands the banner child to the manager,
 * which is where SetBannerShown later finds it.
 */
#include "services/ads/add_ads.h"

#include "engine/core/game_object.h"
#include "framework/economy/ticket_icon.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/ads/banner_handler.h"
#include "services/ads/rw_manager.h"
#include "services/ads/rw_status_handler.h"

namespace services {
namespace {

class RWManagerTicketIcon final : public framework::ITicketIcon {
 public:
  std::optional<std::string> TicketIconSprite() override {
    if (RWManager* m = RWManager::Instance()) return m->TicketIconSprite();
    return std::nullopt;
  }
};

}  // namespace

framework::ITicketIcon& AdTicketIcon() {
  // Built on the first call; it holds no manager pointer that could go stale.
  static RWManagerTicketIcon icon;
  return icon;
}

void SetBannerShown(bool shown) {
  if (RWManager* m = RWManager::Instance())
    if (BannerHandler* b = m->bannerHandler()) b->SetBannerActive(shown);
}

RWManager& AddAds(engine::GameObject& keptAlive, const AdsOptions& options) {
  keptAlive.AddComponent<RWStatusHandler>();
  keptAlive.AddComponent<AdMediationManager>();
  RWManager* manager = keptAlive.AddComponent<RWManager>();
  manager->isDebug = options.isDebug;
  engine::GameObject& banner = keptAlive.CreateChild("BannerHandler");
  manager->_bannerHandler = banner.AddComponent<BannerHandler>();
  return *manager;
}

}  // namespace services
