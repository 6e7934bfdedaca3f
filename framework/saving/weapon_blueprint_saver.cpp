/*
 * Stores one blueprint count per weapon under a key that starts with its name, so renaming a
 * weapon loses its count.
 */
#include "framework/saving/weapon_blueprint_saver.h"

#include <climits>

#include "engine/storage/settings.h"
#include "framework/saving/stored_values.h"

namespace framework {

int WeaponBlueprintSaver::Load(const std::string& weaponName) {
  return LoadStoredInt(weaponName + BlueprintString, 0, 0, INT_MAX, "blueprint count");
}
void WeaponBlueprintSaver::Save(const std::string& weaponName, int currentBlueprintCount) {
  // The value is written unchecked; Load does the refusing.
  engine::Engine::Current().settings().SetInt(weaponName + BlueprintString, currentBlueprintCount);
}

}  // namespace framework
