/*
 * Computes a gem amount when the button is enabled, shows it, and pays that same stored figure
 * when the reward is granted. GetReward credits the gems through AddGem, which then raises the
 * click event.
 */
#include "battle_ui/gem_earn_button.h"

#include "battle/spawn_manager.h"
#include "engine/core/log.h"
#include "framework/economy/money_formatter.h"
#include "framework/saving/save_group.h"

namespace battle_ui {

GemEarnButton::GemEarnButton() {
  claimRewardTag = "rewarded_INSERT-prompt-gem_claimed";
  failRewardTag = "rewarded_INSERT-prompt-gem_failed";
}

void GemEarnButton::SetRewardTags(const std::string& claimTag, const std::string& failTag) {
  claimRewardTag = claimTag;
  failRewardTag = failTag;
}

void GemEarnButton::OnEnable() {
  RewardButton::OnEnable();
  SetCanClick(true);
  RefreshGemCount();
}

void GemEarnButton::RefreshGemCount() {
  int waves = 0;
  if (battle::SpawnManager* spawner = battle::SpawnManager::Instance())
    if (spawner->WaveStatsSO) waves = static_cast<int>(spawner->WaveStatsSO->Waves.size());
  const int amount = gemCountSO ? gemCountSO->Value : 0;
  // With 100 gems, 10 waves and a counter of 4, this gives 100 * 5 / 11 = 45. The product is
  // widened so that a large amount cannot overflow int, and an empty wave list still divides by 1.
  gemCount = static_cast<int>(static_cast<long long>(amount) * (battle::SpawnManager::WaveCount() + 1) / (waves + 1));
  if (engine::ui::Text* text = gemText.Get()) text->SetText(framework::MoneyFormatter::FormatMoney(gemCount, ""));
}

void GemEarnButton::ClickFunc() {
  // Must stay in scope across the base call.
  framework::SaveGroup paid;
  RewardButton::ClickFunc();
}

void GemEarnButton::GetReward(std::function<void()> onComplete) {
  AddGem();
  if (onComplete) onComplete();
}

void GemEarnButton::AddGem() {
  engine::log::Info("addGem");
  EarnGem(gemCount);
  onButtonClicked_.Raise();
}

}  // namespace battle_ui
