#pragma once
// The card table of one chest rarity (a data asset); rows 0, 1, 2 are the common, rare and
// epic card rows. Remote configuration writes share and counts of those rows.
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/storage/json_bind.h"
#include "shared_ui/chests/card_probability.h"

namespace shared_ui {

struct CardProbabilitySO {
  std::vector<CardProbability> cardProbability;
};

inline void from_json(const nlohmann::json& j, CardProbabilitySO& s) { engine::GetIf(j, "cardProbability", s.cardProbability); }

}  // namespace shared_ui
