#pragma once
// The remote "weapon-price-data-list": per weapon, its store price list.
//   {"WeaponPriceDataList": [ {"tag": "Axe", "WeaponPriceList": [ {"gemPrice": 100, "requiredCount": 2}, ... ]}, ... ]}
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/weapon_price.h"
#include "engine/storage/json_bind.h"

namespace battle {

struct WeaponPriceData {
  std::string tag;  // the weapon's name, for people reading the list; not matched
  std::vector<WeaponPrice> WeaponPriceList;
};

struct WeaponPriceDatas {
  std::vector<WeaponPriceData> WeaponPriceDataList;
};

inline void from_json(const nlohmann::json& j, WeaponPriceData& d) {
  engine::GetIf(j, "tag", d.tag);
  engine::GetIf(j, "WeaponPriceList", d.WeaponPriceList);
}
inline void to_json(nlohmann::json& j, const WeaponPriceData& d) {
  j = {{"tag", d.tag}, {"WeaponPriceList", d.WeaponPriceList}};
}

inline void from_json(const nlohmann::json& j, WeaponPriceDatas& d) {
  engine::GetIf(j, "WeaponPriceDataList", d.WeaponPriceDataList);
}
inline void to_json(nlohmann::json& j, const WeaponPriceDatas& d) { j = {{"WeaponPriceDataList", d.WeaponPriceDataList}}; }

}  // namespace battle
