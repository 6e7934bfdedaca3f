/*
 * Fills in the kill count and ties the panel's gem buttons to one callback, keeping a token for
 * each subscription so that StopListening can undo exactly those.
 */
#include "battle_ui/panels/level_end_panel.h"

#include "battle_ui/stats_ui.h"
#include "engine/ui/button.h"
#include "framework/economy/money_formatter.h"

namespace battle_ui {

void LevelEndPanel::ShowKills() {
  if (deathCountText) deathCountText->SetText(framework::MoneyFormatter::FormatMoney(StatsUI::KillCount(), ""));
}

void LevelEndPanel::ListenToButtons(const std::string& claimTag, const std::string& failTag,
                                    std::function<void()> onPressed) {
  // Drops the subscriptions of an earlier call, so a press does not run the callback twice.
  StopListening();
  for (auto& ref : buttons) {
    IGemEarnButton* b = ref.Get();
    if (!b) continue;
    if (b->IsRewarded()) b->SetRewardTags(claimTag, failTag);
    listeners_.emplace_back(ref, b->OnButtonClicked().Subscribe(onPressed));
  }
}

void LevelEndPanel::StopListening() {
  // The reference is resolved again here, and a button that no longer exists is skipped.
  for (auto& [ref, token] : listeners_)
    if (IGemEarnButton* b = ref.Get()) b->OnButtonClicked().Unsubscribe(token);
  listeners_.clear();
}

void LevelEndPanel::DisableButtons() {
  for (auto& ref : buttons)
    if (IGemEarnButton* b = ref.Get())
      if (engine::ui::Button* button = b->B()) button->SetInteractable(false);
}

}  // namespace battle_ui
