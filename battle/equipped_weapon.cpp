/*
 * Defines the shared weapon record and registers a reset that empties it.
 */
#include "battle/equipped_weapon.h"

#include "engine/core/statics.h"

namespace battle {

std::shared_ptr<WeaponInGameStatData> EquippedWeapon::EquipedWeaponData;

ENGINE_STATIC_RESET([] { EquippedWeapon::EquipedWeaponData.reset(); });

}  // namespace battle
