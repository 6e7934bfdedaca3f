#pragma once
// The menu popup that offers the legendary weapon (opened by the weapons tab's legendary buy
// prompt): its price, title, description and discount from the remote record, a shine turning
// behind the bundle picture; the buy button grants the legendary weapon offer, every button
// closes it with the menu's rules. Without a record (no identifier) it does not open.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/shop/bundle_data.h"
#include "shared_ui/game_panel.h"

namespace menu {

class LegendWeaponOfferSO;

class LegendaryWeaponPanel : public shared_ui::GamePanel {
 public:
  static constexpr float kShineTurnSeconds = 20;

  // ---- scene fields
  engine::Ref<engine::ui::Image> backgroundImage, shineImage;
  engine::Ref<engine::ui::Button> buyButton, backgroundButton, xButton;
  engine::Ref<engine::ui::Text> priceText, priceBeforeDiscountText, textPercentage, textTitle, textDescription;
  engine::Ref<engine::GameObject> percentageTransform, priceBeforeDiscountTransform;
  engine::Ref<engine::GameObject> bundleImage;  // the bundle picture, scaled in
  std::shared_ptr<LegendWeaponOfferSO> offer;
  bool dontOpen = false;

  menu::BundleData bundleData;

  // Whether the weapons tab may open it: not granted, a record to offer, not held back.
  bool CanOpen() const;
  void SetUp();

  void Appear(std::function<void()> onComplete, float duration, engine::Ease ease) override;
  void Disappear(std::function<void()> onComplete, float duration, engine::Ease ease) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Close();
  void Buy();
  std::vector<std::pair<engine::Ref<engine::ui::Button>, engine::ui::ListenerId>> listeners_;
};

}  // namespace menu
