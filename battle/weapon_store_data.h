#pragma once
// The menu's record of one weapon (a data asset): name, look, rarity and store prices.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/rarity.h"
#include "battle/weapon_price.h"
#include "engine/storage/json_bind.h"

namespace battle {

struct WeaponStoreData {
  std::string weaponName;  // also the stem of its stored keys
  std::string weaponSprite;  // sprite name
  Rarity rarity = Rarity::Common;
  std::string weaponMesh;  // mesh name
  std::vector<WeaponPrice> weaponPriceList;  // one entry per store level
  int blueprintCount = 0;
  bool gotNotification = false;
  bool bought = false;

  // Blueprints owned; writing stores the count under weaponName + "_Blueprint".
  int BlueprintCount() const { return blueprintCount; }
  void SetBlueprintCount(int count);
  // blueprintCount from the store (0 when none is stored).
  void LoadBlueprintData();
  bool GotNotification() const { return gotNotification; }
  void SetGotNotification(bool v) { gotNotification = v; }
  bool Bought() const { return bought; }
  void SetBought(bool v) { bought = v; }
};

inline void from_json(const nlohmann::json& j, WeaponStoreData& w) {
  engine::GetIf(j, "weaponName", w.weaponName);
  engine::GetIf(j, "weaponSprite", w.weaponSprite);
  engine::GetIf(j, "rarity", w.rarity);
  engine::GetIf(j, "weaponMesh", w.weaponMesh);
  engine::GetIf(j, "weaponPriceList", w.weaponPriceList);
  engine::GetIf(j, "blueprintCount", w.blueprintCount);
  engine::GetIf(j, "gotNotification", w.gotNotification);
  engine::GetIf(j, "bought", w.bought);
}

// A weapon the store cannot name, price or level.
inline std::string AssetProblem(const WeaponStoreData& w) {
  if (w.weaponName.empty()) return "weaponName is empty";
  if (w.weaponPriceList.empty()) return "weaponPriceList holds no price";
  for (const WeaponPrice& p : w.weaponPriceList)
    if (p.gemPrice < 0 || p.requiredCount < 0) return "a gemPrice or requiredCount in weaponPriceList is negative";
  return {};
}

}  // namespace battle
