/*
 * Passes the banner's visibility to AdMediationManager as the caller's wish combined with the ads
 * setting, which is read afresh on each call, and builds one placeholder canvas on request.
 */
#include "services/ads/banner_handler.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/ads/rw_config.h"

namespace services {

void BannerHandler::SetBannerActive(bool value) { AdMediationManager::SetActiveBanner(value && RWConfig::IsAdsEnable()); }

void BannerHandler::OnBannerLoaded() {
  if (!RWConfig::IsAdsEnable()) AdMediationManager::SetActiveBanner(false);
  // Set with ads off too: the banner is then loaded but hidden.
  _isBannerLoaded = true;
}

void BannerHandler::CreateBannerCanvas() {
  if (bannerCanvas_) return;
  engine::GameObject& canvasObject = engine::ui::CreateUIObject(gameObject(), "BannerCanvas");
  auto* canvas = canvasObject.AddComponent<engine::ui::Canvas>();
  canvas->SetRenderMode(engine::ui::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(kSortingOrder);
  canvas->SetScaleMode(engine::ui::ScaleMode::ScaleWithScreenSize);
  canvas->SetReferenceResolution({1125, 2436});
  canvas->SetMatchWidthOrHeight(1);

  engine::GameObject& imageObject = engine::ui::CreateUIObject(canvasObject, "BannerImage");
  auto& rect = *imageObject.GetComponent<engine::ui::RectTransform>();
  // Both anchors and the pivot sit at the bottom centre, so the image rises 250 units from the
  // lower edge. At the reference width of 1125 its 3000 units overhang each side by 937.5.
  rect.SetAnchors({0.5f, 0}, {0.5f, 0});
  rect.SetPivot({0.5f, 0});
  rect.SetAnchoredPosition({0, 0});
  rect.SetSizeDelta({3000, 250});
  imageObject.AddComponent<engine::ui::Image>();
  bannerCanvas_ = &canvasObject;
}

}  // namespace services
