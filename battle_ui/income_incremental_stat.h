#pragma once
// Base price and price step of the income button.
#include "battle_ui/incremental_stat.h"

namespace battle_ui {

struct IncomeIncrementalStat : IncrementalStat {};

}  // namespace battle_ui
