#include "battle_ui/reward_choice_manager.h"

#include "engine/core/statics.h"

namespace battle_ui {
namespace {

RewardChoices StartChoices() {
  RewardChoices c;
  RewardChoice none;
  none.MinimumWaveAppear = 0;
  c.RewardChoiceList.push_back(none);
  return c;
}

std::optional<RewardChoices> g_selected = StartChoices();

}  // namespace

ENGINE_STATIC_RESET([] { g_selected = StartChoices(); });

const std::optional<RewardChoices>& RewardChoiceManager::SelectedRewardChoices() { return g_selected; }

void RewardChoiceManager::SetSelectedRewardChoices(std::optional<RewardChoices> choices) {
  g_selected = std::move(choices);
}

}  // namespace battle_ui
