#pragma once
// Base price and price step of the add-fellow button.
#include "battle_ui/incremental_stat.h"

namespace battle_ui {

struct AddIncrementalStat : IncrementalStat {};

}  // namespace battle_ui
