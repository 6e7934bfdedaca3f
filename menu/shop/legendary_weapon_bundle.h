#pragma once
// The shop card of the legendary weapon bundle: its price, title, description and discount from
// the remote record; its button grants the legendary weapon offer. Once granted (stored flag)
// the card stays hidden. Without a record (no identifier) it hides itself, logged.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/events/game_event_channels.h"
#include "menu/shop/bundle_data.h"

namespace menu {

class LegendWeaponOfferSO;

class LegendaryWeaponBundle : public engine::Component, public framework::IGameEventListener<framework::Void> {
 public:
  // ---- scene fields
  engine::Ref<engine::GameObject> legendaryWeaponBundleHolder;
  engine::Ref<engine::GameObject> bundle;  // the card's object
  engine::Ref<engine::ui::Button> bundleButton;
  engine::Ref<engine::ui::Text> textPrice, textPriceBeforeDiscount, textTitle, textDescription, textPercentage;
  engine::Ref<engine::GameObject> percentageTransform, priceBeforeDiscountTransform;
  std::shared_ptr<LegendWeaponOfferSO> offer;                // the legendary weapon offer asset
  std::shared_ptr<framework::VoidEvent> onLegendaryGranted;  // LegendaryWeaponGranter's channel

  menu::BundleData bundleData;

  void SetUp();
  void OnLegendaryGranted();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnEventRaised(const framework::Void&) override { OnLegendaryGranted(); }

 private:
  void Hide();
  engine::ui::ListenerId press_ = 0;
};

}  // namespace menu
