/*
 * Keeps the equipped weapon as a single string entry, so saving "Bow" after "Axe" replaces it and
 * leaves one name stored.
 */
#include "framework/saving/equipped_weapon_saver.h"

#include "engine/storage/settings.h"

namespace framework {

std::string EquippedWeaponSaver::Load() {
  return engine::Engine::Current().settings().GetString(EquippedString, StrNoWeapon);
}
void EquippedWeaponSaver::Save(const std::string& weaponName) {
  engine::Engine::Current().settings().SetString(EquippedString, weaponName);
}

}  // namespace framework
