#pragma once
// One row of a chest's card table: the rarity of the weapon a card of this row names, the
// row's share of draws and the blueprint count range [MinCount, MaxCount).
#include <nlohmann/json.hpp>

#include "battle/rarity.h"
#include "engine/storage/json_bind.h"

namespace shared_ui {

struct CardProbability {
  battle::Rarity Rarity = battle::Rarity::Common;
  float Percentage = 0;  // 0..1
  int MinCount = 0;      // included
  int MaxCount = 0;      // excluded
};

inline void from_json(const nlohmann::json& j, CardProbability& c) {
  engine::GetIf(j, "Rarity", c.Rarity);
  engine::GetIf(j, "Percentage", c.Percentage);
  engine::GetIf(j, "MinCount", c.MinCount);
  engine::GetIf(j, "MaxCount", c.MaxCount);
}

}  // namespace shared_ui
