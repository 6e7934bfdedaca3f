#pragma once
// One entry of the remote enemy stat list: the fields of EnemyStats, in the same order, so
// it is the same record (and binds to JSON the same way).
#include "battle/enemy_stats.h"

namespace battle {

using EnemyStatData = EnemyStats;

}  // namespace battle
