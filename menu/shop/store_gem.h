/*
 * Holds what one gem offer card shows and sells: references to its widgets, a copy of the offer
 * record, the product key and the shared offer asset. StoreGemManager::Fill writes these right
 * after it instantiates the card, once for the shop row and once for the row in the prompt.
 */
#pragma once
// One gem offer card; a press grants the gem offer asset at the card's position.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/shop/store_gem_data.h"

namespace menu {

class GemOfferSO;

class StoreGem : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> gemButton;
  engine::Ref<engine::ui::Image> gemImage;
  engine::Ref<engine::ui::Text> gemAmountLabel, priceText, percentageLabel, priceBeforeDiscountText;
  engine::Ref<engine::GameObject> percentageTransform, priceBeforeDiscountTransform;
  std::string productKey;
  // True for the copy in the gem prompt's row, false for the one in the shop's row; both copies
  // share one offer asset.
  bool isPrompt = false;
  std::shared_ptr<GemOfferSO> offer;  // the gem offer asset at the card's position

  // This getter has the same name as the record type, so inside the class the type must be written
  // as menu::StoreGemData.
  const menu::StoreGemData& StoreGemData() const { return storeGemData_; }
  void SetStoreGemData(const menu::StoreGemData& d) { storeGemData_ = d; }
  engine::ui::Button* GemButton() const { return gemButton.Get(); }
  engine::ui::Image* GemImage() const { return gemImage.Get(); }
  engine::ui::Text* GemAmountLabel() const { return gemAmountLabel.Get(); }
  engine::ui::Text* PriceText() const { return priceText.Get(); }
  engine::ui::Text* PercentageLabel() const { return percentageLabel.Get(); }
  engine::ui::Text* PriceBeforeDiscountText() const { return priceBeforeDiscountText.Get(); }
  engine::GameObject* PercentageTransform() const { return percentageTransform.Get(); }
  engine::GameObject* PriceBeforeDiscountTransform() const { return priceBeforeDiscountTransform.Get(); }

  void Grant();
  void OnEnable() override;
  void OnDisable() override;

 private:
  menu::StoreGemData storeGemData_;
  engine::ui::ListenerId listener_ = 0;
};

}  // namespace menu
