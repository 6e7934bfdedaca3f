#pragma once
// Blueprints held per weapon: weaponName + "_Blueprint" (default 0). Static operations.
// A negative stored count is said once and read as 0.
#include <string>

#include "framework/core/singleton.h"

namespace framework {

class WeaponBlueprintSaver : public Singleton<WeaponBlueprintSaver> {
 public:
  static constexpr const char* BlueprintString = "_Blueprint";
  static int Load(const std::string& weaponName);
  static void Save(const std::string& weaponName, int currentBlueprintCount);
};

}  // namespace framework
