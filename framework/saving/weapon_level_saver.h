#pragma once
// Level per weapon: weaponName + "_Weapon_Level" (default 0). Static operations.
#include <string>

#include "framework/core/singleton.h"

namespace framework {

class WeaponLevelSaver : public Singleton<WeaponLevelSaver> {
 public:
  static constexpr const char* WeaponLevelString = "_Weapon_Level";
  static int Load(const std::string& weaponName);
  static void Save(const std::string& weaponName, int currenLevel);
};

}  // namespace framework
