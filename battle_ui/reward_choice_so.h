#pragma once
// The rule asset of one optional reward offer: its rule and its missed-appearance counter.
// Shared for the whole run; remote configuration may replace the rule.
#include <nlohmann/json.hpp>

#include "battle_ui/reward_choice.h"
#include "engine/storage/json_bind.h"

namespace battle_ui {

struct RewardChoiceSO {
  battle_ui::RewardChoice RewardChoice;
  int NotAppearedCount = 9999;  // high, so the first check never fails on the cooldown
};

inline void from_json(const nlohmann::json& j, RewardChoiceSO& s) { engine::GetIf(j, "RewardChoice", s.RewardChoice); }

}  // namespace battle_ui
