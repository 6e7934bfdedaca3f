#pragma once
// An ordinary enemy.
#include "battle/base_enemy.h"

namespace battle {

class GenericEnemy : public BaseEnemy {};

}  // namespace battle
