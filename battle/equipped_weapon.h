#pragma once
// The equipped weapon's battle record, carried from the menu into the level. Written when a
// weapon is equipped (and by the in-battle guidance), read when a guardian gets its weapon.
// Static for the run; a fresh engine starts with none.
#include <memory>

#include "battle/weapon_in_game_stat_data.h"

namespace battle {

class EquippedWeapon {
 public:
  static std::shared_ptr<WeaponInGameStatData> EquipedWeaponData;
};

}  // namespace battle
