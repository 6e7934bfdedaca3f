#include "framework/saving/weapon_level_saver.h"

#include "engine/storage/settings.h"

namespace framework {

int WeaponLevelSaver::Load(const std::string& weaponName) {
  return engine::Engine::Current().settings().GetInt(weaponName + WeaponLevelString, 0);
}
void WeaponLevelSaver::Save(const std::string& weaponName, int currenLevel) {
  engine::Engine::Current().settings().SetInt(weaponName + WeaponLevelString, currenLevel);
}

}  // namespace framework
