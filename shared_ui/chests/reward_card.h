#pragma once
// One drawn chest card: a weapon and the blueprints it gives for that weapon.
#include <memory>

#include "battle/weapon_store_data.h"

namespace shared_ui {

struct RewardCard {
  int Count = 0;
  std::shared_ptr<battle::WeaponStoreData> WeaponStoreData;  // null: the draw found no weapon
};

}  // namespace shared_ui
