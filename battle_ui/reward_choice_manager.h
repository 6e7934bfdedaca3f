#pragma once
// The reward-offer rules selected for the run, and the check every optional reward offer
// passes before it shows. At start the selection is a single rule with no key and all numbers
// 0; remote configuration brings a "reward-list" that replaces it (and the matching assets'
// rules).
#include <optional>
#include <string>

#include "battle_ui/reward_choice_so.h"
#include "battle_ui/reward_choices.h"

namespace battle_ui {

class RewardChoiceManager {
 public:
  static const std::optional<RewardChoices>& SelectedRewardChoices();
  static void SetSelectedRewardChoices(std::optional<RewardChoices> choices);

  // The offer may show now: the played level, the finished waves, the missed appearances,
  // the player's health and the level's coins against the asset's rule (limits included).
  // A pass writes the old counter on the console and sets it to 0.
  static bool CheckIfRewardAppears(RewardChoiceSO* asset);
  // The first selected rule with that key; none when there is none (or no selection).
  static std::optional<RewardChoice> LoadRewardChoice(const std::string& key);
};

}  // namespace battle_ui
