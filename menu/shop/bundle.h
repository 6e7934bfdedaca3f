#pragma once
// One bundle card of the shop: title, description, price, the no-ads badge and a content card
// per item. Its buy button grants the pack offer with the bundle's identifier; a one-time
// bundle, once granted, is marked in the store and never shown again.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/enum_data_container.h"
#include "menu/shop/bundle_data.h"
#include "menu/shop/bundle_type.h"
#include "menu/shop/offer_card.h"

namespace menu {

class BundleManager;

struct BundleContainers {
  std::string HeaderSprite;
  std::string BundleBackgroundSprite;
};
struct OfferCardContainers {
  std::string HeaderSprite;
};
using BundleTypeContainer = framework::EnumDataContainer<BundleContainers, BundleType>;
using OfferCardKindContainer = framework::EnumDataContainer<OfferCardContainers, OfferCardType>;

class Bundle : public engine::Component {
 public:
  // ---- scene fields
  engine::Ref<engine::ui::Image> bundleHeaderImage, bundleBackgroundImage;
  engine::Ref<engine::ui::Text> labelBundleTitle, labelBundleInfo, labelDiscountPercentage;
  engine::Ref<engine::ui::Text> textPriceBeforeDiscount, textPrice;
  engine::Ref<engine::GameObject> noAdsTransform;
  engine::Ref<engine::GameObject> percentageTransform, priceBeforeDiscountTransform;
  engine::Ref<engine::GameObject> offerCardParent;
  bool isFirstTwo = false;

  bool IsFirstTwo() const { return isFirstTwo; }
  menu::BundleData BundleData;
  std::vector<engine::Ref<OfferCard>> OfferCardList;
  engine::ui::Button* BuyButton();  // the first button among the children, hidden ones included

  void SetData(const menu::BundleData& data, const BundleTypeContainer& looks, const engine::Prefab& offerCardTemplate,
               const OfferCardKindContainer& kinds, std::vector<engine::Ref<Bundle>>& bundleList);
  void CreateBundleRewards(const menu::BundleData& data, const engine::Prefab& offerCardTemplate,
                           const OfferCardKindContainer& kinds);
  // Run by the pack grant: a one-time bundle is marked granted and leaves the shop.
  void ProcessOneTimeGrant();
  bool IsGranted() const;  // a one-time bundle already granted

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Buy();
  engine::Ref<engine::ui::Button> buyButton_;
  engine::ui::ListenerId buyListener_ = 0;
};

}  // namespace menu
