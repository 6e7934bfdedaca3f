#pragma once
// The shop card of the unlock-everything bundle, last among the bundle cards: price, title,
// description, discount and tickets from the remote record; its button grants the
// unlock-everything offer. Once granted (stored flag) the card stays hidden. Without a record
// (no identifier) it hides itself, logged.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/events/game_event_channels.h"
#include "menu/shop/bundle_data.h"

namespace menu {

class UnlockEverythingOfferSO;

class UnlockEverything : public engine::Component, public framework::IGameEventListener<framework::Void> {
 public:
  // ---- scene fields
  engine::Ref<engine::GameObject> storeOption;  // the card's object in the shop
  engine::Ref<engine::ui::Button> bundleButton;
  engine::Ref<engine::ui::Text> textPrice, textPriceBeforeDiscount, textTitle, textDescription, textTicketAmount,
      textPercentage;
  engine::Ref<engine::GameObject> percentageTransform, priceBeforeDiscountTransform;
  engine::Ref<engine::GameObject> bundleTitleBanner;
  std::shared_ptr<UnlockEverythingOfferSO> offer;         // the unlock-everything offer asset
  std::shared_ptr<framework::VoidEvent> onUnlockEverything;  // UnlockEverythingGranter's channel

  menu::BundleData bundleData;

  void SetUp();
  void OnUnlockEverything();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnEventRaised(const framework::Void&) override { OnUnlockEverything(); }

 private:
  void Hide();
  engine::ui::ListenerId press_ = 0;
};

}  // namespace menu
