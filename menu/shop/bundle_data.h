/*
 * Plain data for one offer, passed by value from the remote list or the built-in defaults to the
 * shop cards and pack offers. It can be filled by the long constructor or by nlohmann::json
 * through from_json.
 */
#pragma once
// One bundle of the shop; also the legendary weapon and unlock-everything offers.
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/storage/json_bind.h"

namespace menu {

struct BundleData {
  std::string title;
  std::string purchaseId;  // identifies the bundle; stem of its one-time key and prompt event
  std::string description;
  float price = 0;                // display price
  float priceBeforeDiscount = 0;  // display price before the discount
  // An index outside the look table is tolerated: Bundle::SetData warns and leaves the sprites as
  // they are.
  int bundleTypeIndex = 0;        // a BundleType
  int discount = 0;               // percent; 0 hides the badge
  int gemAmount = 0;
  int chestCommonAmount = 0;
  int chestRareAmount = 0;
  int chestEpicAmount = 0;
  int ticketAmount = 0;
  bool isNoAdds = false;
  bool isOneTimePurchase = false;
  // BundleManager::InitBundles overwrites this with a key made from purchaseId, so a value from
  // JSON does not last for shop bundles.
  std::string bundlePrefKey;  // where a one-time bundle is marked as granted

  // Needed for reading a list: the JSON library creates an empty element and then fills it.
  BundleData() = default;
  // Seven ints stand in a row, so two swapped arguments still compile; check the order at each
  // call.
  BundleData(std::string title_, std::string purchaseId_, std::string description_, float price_,
             float priceBeforeDiscount_, int bundleTypeIndex_, int discount_, int gemAmount_, int chestCommonAmount_,
             int chestRareAmount_, int chestEpicAmount_, int ticketAmount_, bool isNoAdds_, bool isOneTimePurchase_,
             std::string bundlePrefKey_)
      : title(std::move(title_)),
        purchaseId(std::move(purchaseId_)),
        description(std::move(description_)),
        price(price_),
        priceBeforeDiscount(priceBeforeDiscount_),
        bundleTypeIndex(bundleTypeIndex_),
        discount(discount_),
        gemAmount(gemAmount_),
        chestCommonAmount(chestCommonAmount_),
        chestRareAmount(chestRareAmount_),
        chestEpicAmount(chestEpicAmount_),
        ticketAmount(ticketAmount_),
        isNoAdds(isNoAdds_),
        isOneTimePurchase(isOneTimePurchase_),
        bundlePrefKey(std::move(bundlePrefKey_)) {}
};

// The JSON library finds this by name in the type's namespace. A new field needs a line here, and
// one in BundleManager::ToJSON to appear in its output.
inline void from_json(const nlohmann::json& j, BundleData& d) {
  engine::GetIf(j, "title", d.title);
  engine::GetIf(j, "purchaseId", d.purchaseId);
  engine::GetIf(j, "description", d.description);
  engine::GetIf(j, "price", d.price);
  engine::GetIf(j, "priceBeforeDiscount", d.priceBeforeDiscount);
  engine::GetIf(j, "bundleTypeIndex", d.bundleTypeIndex);
  engine::GetIf(j, "discount", d.discount);
  engine::GetIf(j, "gemAmount", d.gemAmount);
  engine::GetIf(j, "chestCommonAmount", d.chestCommonAmount);
  engine::GetIf(j, "chestRareAmount", d.chestRareAmount);
  engine::GetIf(j, "chestEpicAmount", d.chestEpicAmount);
  engine::GetIf(j, "ticketAmount", d.ticketAmount);
  engine::GetIf(j, "isNoAdds", d.isNoAdds);
  engine::GetIf(j, "isOneTimePurchase", d.isOneTimePurchase);
  engine::GetIf(j, "bundlePrefKey", d.bundlePrefKey);
}

}  // namespace menu
