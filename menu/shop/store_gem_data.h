#pragma once
// One gem offer of the shop.
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/storage/json_bind.h"

namespace menu {

struct StoreGemData {
  std::string productKey;
  int gemAmount = 0;
  float price = 0;                // display price
  float priceBeforeDiscount = 0;  // display price before the discount
  int percentage = 0;             // discount badge in percent; 0 hides it
  int spriteIndex = 0;

  StoreGemData() = default;
  StoreGemData(std::string productKey_, int gemAmount_, int percentage_)
      : productKey(std::move(productKey_)), gemAmount(gemAmount_), percentage(percentage_) {}
};

inline void from_json(const nlohmann::json& j, StoreGemData& d) {
  engine::GetIf(j, "productKey", d.productKey);
  engine::GetIf(j, "gemAmount", d.gemAmount);
  engine::GetIf(j, "price", d.price);
  engine::GetIf(j, "priceBeforeDiscount", d.priceBeforeDiscount);
  engine::GetIf(j, "percentage", d.percentage);
  engine::GetIf(j, "spriteIndex", d.spriteIndex);
}

}  // namespace menu
