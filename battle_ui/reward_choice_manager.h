#pragma once
// The reward-offer rules selected for the run. At start a single rule with no key and all
// numbers 0; replaced when remote configuration brings a "reward-list".
#include <optional>

#include "battle_ui/reward_choices.h"

namespace battle_ui {

class RewardChoiceManager {
 public:
  static const std::optional<RewardChoices>& SelectedRewardChoices();
  static void SetSelectedRewardChoices(std::optional<RewardChoices> choices);
};

}  // namespace battle_ui
