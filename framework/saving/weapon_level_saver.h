#pragma once
// Level per weapon: weaponName + "_Weapon_Level" (default 0). Static operations.
// A stored level past a weapon's price list is its maximum level (a remote list may have
// shortened it); a negative one, or one past any list (MostWeaponLevel), is said once and
// read as 0.
#include <string>

#include "framework/core/singleton.h"

namespace framework {

class WeaponLevelSaver : public Singleton<WeaponLevelSaver> {
 public:
  static constexpr const char* WeaponLevelString = "_Weapon_Level";
  // Price lists run to a dozen steps; a thousand is past any list the data or a remote
  // configuration gives a weapon.
  static constexpr int MostWeaponLevel = 1000;
  static int Load(const std::string& weaponName);
  static void Save(const std::string& weaponName, int currenLevel);
};

}  // namespace framework
