#pragma once
// Base price and price step of the merge button.
#include "battle_ui/incremental_stat.h"

namespace battle_ui {

struct MergeIncrementalStat : IncrementalStat {};

}  // namespace battle_ui
