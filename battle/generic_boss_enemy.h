#pragma once
// Base of the bosses.
#include "battle/base_enemy.h"

namespace battle {

class GenericBossEnemy : public BaseEnemy {
 public:
  // Editing aid: copies the look (tag, materials, death and flash materials, strike curve,
  // model) from the other enemy component on this object, the last one found; logs an error
  // when there is none.
  void Copy();
};

}  // namespace battle
