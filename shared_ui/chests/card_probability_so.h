#pragma once
// The card table of one chest rarity (a data asset); rows 0, 1, 2 are the common, rare and
// epic card rows. Remote configuration writes share and counts of those rows.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/storage/json_bind.h"
#include "shared_ui/chests/card_probability.h"

namespace shared_ui {

struct CardProbabilitySO {
  std::vector<CardProbability> cardProbability;
};

inline void from_json(const nlohmann::json& j, CardProbabilitySO& s) { engine::GetIf(j, "cardProbability", s.cardProbability); }

// A table that names no card: too few rows for the three card rarities, or shares that never
// reach a row.
inline std::string AssetProblem(const CardProbabilitySO& s) {
  if (s.cardProbability.size() < 3)
    return "cardProbability holds " + std::to_string(s.cardProbability.size()) +
           " rows; the common, rare and epic card rows are needed";
  float sum = 0;
  for (const CardProbability& row : s.cardProbability) sum += row.Percentage;
  if (!(sum > 0)) return "the Percentage of every row is 0";
  return {};
}

}  // namespace shared_ui
