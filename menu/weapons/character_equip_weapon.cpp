/*
 * Copies the equipped weapon card's mesh to the menu hero's hand. With no manager, equipped card,
 * store data or mesh name, the hand keeps the mesh it had.
 */
#include "menu/weapons/character_equip_weapon.h"

#include "menu/weapons/weapon_state_manager.h"
#include "menu/weapons/weapon_store.h"

namespace menu {

void CharacterEquipWeapon::ChangeWeapon() {
  WeaponStateManager* manager = WeaponStateManager::Instance();
  WeaponStore* equipped = manager ? manager->EquippedWeapon() : nullptr;
  if (!equipped || !equipped->WeaponStoreData() || equipped->WeaponStoreData()->weaponMesh.empty()) return;
  if (auto* mesh = weaponMesh.Get()) mesh->mesh = equipped->WeaponStoreData()->weaponMesh;
}

}  // namespace menu
