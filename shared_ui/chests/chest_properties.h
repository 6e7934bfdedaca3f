#pragma once
// What a chest of each rarity looks like and draws from (ChestProperties, one per rarity in
// the runner's table), and the chest rarity table (ChestProbabilitySO, a data asset).
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/rarity.h"
#include "engine/storage/json_bind.h"
#include "shared_ui/chests/card_probability_so.h"

namespace shared_ui {

struct ChestProperties {
  std::shared_ptr<CardProbabilitySO> CardProbabilitySo;
  bool hasSpecificRarity = false;  // not consulted: applying properties always fixes the rarity
  battle::Rarity ChestRarity = battle::Rarity::Common;
  std::string chestOpeningAnimator;  // animator controller name
  std::string openedChest;           // sprite names
  std::string closedChest;
};

struct ChestProbability {
  battle::Rarity Rarity = battle::Rarity::Common;
  float Probability = 0;  // share of rolls
};

struct ChestProbabilitySO {
  std::vector<ChestProbability> chestProbabilities;
};

inline void from_json(const nlohmann::json& j, ChestProbability& p) {
  engine::GetIf(j, "Rarity", p.Rarity);
  engine::GetIf(j, "Probability", p.Probability);
}

inline void from_json(const nlohmann::json& j, ChestProbabilitySO& s) {
  engine::GetIf(j, "chestProbabilities", s.chestProbabilities);
}

// The level-end chest choice rolls every chest's rarity from this table.
inline std::string AssetProblem(const ChestProbabilitySO& s) {
  float sum = 0;
  for (const ChestProbability& p : s.chestProbabilities) sum += p.Probability;
  if (!(sum > 0)) return "chestProbabilities holds no rarity with a Probability above 0";
  return {};
}

}  // namespace shared_ui
