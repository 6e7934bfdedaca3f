#pragma once
// One reward-offer rule; also an element of the remote "reward-list".
#include <nlohmann/json.hpp>
#include <string>

#include "engine/storage/json_bind.h"

namespace battle_ui {

struct RewardChoice {
  std::string Key;             // the offer the rule belongs to
  int MinimumWaveAppear = 1;   // the wave counter must be at least this
  int MinimumLevelAppear = 0;  // the played level must be at least this
  int RewardCooldownInterval = 0;  // missed appearances needed since the last appearance
  float MaximumHealthRate = 0;     // the player's health (percent) must not exceed this
  float MaximumMoneyValue = 0;     // the level's coins must not exceed this
};

inline void from_json(const nlohmann::json& j, RewardChoice& r) {
  engine::GetIf(j, "Key", r.Key);
  engine::GetIf(j, "MinimumWaveAppear", r.MinimumWaveAppear);
  engine::GetIf(j, "MinimumLevelAppear", r.MinimumLevelAppear);
  engine::GetIf(j, "RewardCooldownInterval", r.RewardCooldownInterval);
  engine::GetIf(j, "MaximumHealthRate", r.MaximumHealthRate);
  engine::GetIf(j, "MaximumMoneyValue", r.MaximumMoneyValue);
}

inline void to_json(nlohmann::json& j, const RewardChoice& r) {
  j = {{"Key", r.Key},
       {"MinimumWaveAppear", r.MinimumWaveAppear},
       {"MinimumLevelAppear", r.MinimumLevelAppear},
       {"RewardCooldownInterval", r.RewardCooldownInterval},
       {"MaximumHealthRate", r.MaximumHealthRate},
       {"MaximumMoneyValue", r.MaximumMoneyValue}};
}

}  // namespace battle_ui
