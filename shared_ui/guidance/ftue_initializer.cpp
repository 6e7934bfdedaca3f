/*
 * Awake hands the initializer to the runner if there is one, and calls SetProperties either way,
 * so the weapon does not depend on a runner.
 */
#include "shared_ui/guidance/ftue_initializer.h"

#include "battle/equipped_weapon.h"
#include "battle/weapon_in_game_stat_data.h"
#include "shared_ui/guidance/ftue_manager.h"

namespace shared_ui {

void FTUEInitializer::Awake() {
  if (FTUEManager* manager = FTUEManager::Instance()) manager->Initialize(*this);
  SetProperties();
}

void FTUEInGameInitializer::SetProperties() {
  if (weaponInGameStatData) battle::EquippedWeapon::EquipedWeaponData = weaponInGameStatData;
}

}  // namespace shared_ui
