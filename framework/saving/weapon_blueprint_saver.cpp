#include "framework/saving/weapon_blueprint_saver.h"

#include "engine/storage/settings.h"

namespace framework {

int WeaponBlueprintSaver::Load(const std::string& weaponName) {
  return engine::Engine::Current().settings().GetInt(weaponName + BlueprintString, 0);
}
void WeaponBlueprintSaver::Save(const std::string& weaponName, int currentBlueprintCount) {
  engine::Engine::Current().settings().SetInt(weaponName + BlueprintString, currentBlueprintCount);
}

}  // namespace framework
