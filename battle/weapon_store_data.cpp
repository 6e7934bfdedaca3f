/*
 * Keeps a weapon's blueprint count in step with the saver: setting writes through at once, loading
 * replaces the field.
 */
#include "battle/weapon_store_data.h"

#include "framework/saving/weapon_blueprint_saver.h"

namespace battle {

void WeaponStoreData::SetBlueprintCount(int count) {
  blueprintCount = count;
  framework::WeaponBlueprintSaver::Save(weaponName, count);
}

void WeaponStoreData::LoadBlueprintData() { blueprintCount = framework::WeaponBlueprintSaver::Load(weaponName); }

}  // namespace battle
