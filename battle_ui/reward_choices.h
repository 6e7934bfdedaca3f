/*
 * Wraps the rules in a struct so that the whole list converts to and from JSON in one step.
 */
#pragma once
// The remote "reward-list": {"RewardChoiceList": [ RewardChoice, ... ]}.
#include <nlohmann/json.hpp>
#include <vector>

#include "battle_ui/reward_choice.h"
#include "engine/storage/json_bind.h"

namespace battle_ui {

struct RewardChoices {
  std::vector<RewardChoice> RewardChoiceList;
};

inline void from_json(const nlohmann::json& j, RewardChoices& r) { engine::GetIf(j, "RewardChoiceList", r.RewardChoiceList); }
// The double braces make an object with one member.
inline void to_json(nlohmann::json& j, const RewardChoices& r) { j = {{"RewardChoiceList", r.RewardChoiceList}}; }

}  // namespace battle_ui
