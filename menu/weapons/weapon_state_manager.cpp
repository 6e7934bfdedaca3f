/*
 * Keeps the shared handles to the current, previously tapped and equipped cards, and records an
 * equip choice both for battle and in the saver.
 */
#include "menu/weapons/weapon_state_manager.h"

#include "battle/equipped_weapon.h"
#include "framework/saving/equipped_weapon_saver.h"
#include "menu/weapons/weapon_state_handler.h"
#include "menu/weapons/weapon_store.h"

namespace menu {

void WeaponStateManager::SetCurrentWeaponStateHandler(WeaponStateHandler* h) {
  current_ = engine::Ref<WeaponStateHandler>(h);
}
void WeaponStateManager::SetPreviousWeaponCardTracker(WeaponStateHandler* h) {
  previous_ = engine::Ref<WeaponStateHandler>(h);
}
void WeaponStateManager::SetEquippedWeaponCard(WeaponStore* w) { equipped_ = engine::Ref<WeaponStore>(w); }

void WeaponStateManager::SetEquippedWeapon(WeaponStore* weapon, const battle::WeaponStoreData& data) {
  SetEquippedWeaponCard(weapon);
  // A null weapon clears the battle record, while the name saved below still comes from data.
  battle::EquippedWeapon::EquipedWeaponData = weapon ? weapon->WeaponInGameStatData() : nullptr;
  framework::EquippedWeaponSaver::Save(data.weaponName);
}

}  // namespace menu
