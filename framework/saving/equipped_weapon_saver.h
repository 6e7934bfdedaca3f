#pragma once
// The equipped weapon's name under the single key "Equipped_" (default "No weapon").
// Static operations: the saver has no state.
#include <string>

#include "framework/core/singleton.h"

namespace framework {

class EquippedWeaponSaver : public Singleton<EquippedWeaponSaver> {
 public:
  static constexpr const char* EquippedString = "Equipped_";
  static constexpr const char* StrNoWeapon = "No weapon";
  static std::string Load();
  static void Save(const std::string& weaponName);
};

}  // namespace framework
