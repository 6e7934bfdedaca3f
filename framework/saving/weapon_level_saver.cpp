/*
 * Keeps one level per weapon, range-checked only when read.
 */
#include "framework/saving/weapon_level_saver.h"

#include "engine/storage/settings.h"
#include "framework/saving/stored_values.h"

namespace framework {

int WeaponLevelSaver::Load(const std::string& weaponName) {
  // Levels 0 to 1000 pass, both ends included; 1001 or -1 gives 0.
  return LoadStoredInt(weaponName + WeaponLevelString, 0, 0, MostWeaponLevel, "weapon level");
}
void WeaponLevelSaver::Save(const std::string& weaponName, int currenLevel) {
  engine::Engine::Current().settings().SetInt(weaponName + WeaponLevelString, currenLevel);
}

}  // namespace framework
