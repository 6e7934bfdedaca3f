/*
 * Pays out the rewards behind the daily cards: gems go straight to the currency counter, and a
 * chest is handed to the daily chest screen. DailyRewardManager::OnAdWatched asks CanReward before
 * it changes anything and calls RewardPlayer once the claim is saved.
 */
#include "menu/rewards/daily_reward_so.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "framework/core/qv_debug.h"
#include "framework/economy/currency_ui.h"
#include "framework/ui/ray_blocker.h"
#include "framework/ui/ui_manager.h"
#include "menu/rewards/daily_reward_chest_opening_ui.h"
#include "menu/rewards/daily_reward_manager.h"
#include "shared_ui/chests/chest_sequence_manager.h"

namespace menu {

void DailyRewardGemSO::RewardPlayer() {
  framework::UIManager* ui = framework::UIManager::Instance();
  framework::CurrencyUI* currency = ui ? ui->CurrencyUI() : nullptr;
  if (!currency) {
    engine::log::Error("DailyRewardGemSO: no gem counter; " + std::to_string(gemRewardAmount) + " gems not granted");
  } else {
    // The gems are added before the animation starts, so the amount does not depend on the
    // animation finishing.
    currency->AddMoneyDirectly(gemRewardAmount);
    framework::RayBlocker* blocker = framework::RayBlocker::Instance();
    if (blocker) blocker->EnableTransparentRay();
    engine::Vector3 to = currency->Target() ? currency->Target()->position() : engine::Vector3{};
    currency->MoneyAnimation(10, DailyRewardManager::DailyRewardGemPosition, to, 30, [] {
      // Looks the blocker up again, since the one found above may be gone when the animation ends.
      if (framework::RayBlocker* b = framework::RayBlocker::Instance()) b->DisableTransparentRay();
    });
  }
  if (onChestEnd) onChestEnd->Raise();
}

void DailyRewardChestSO::RewardPlayer() {
  framework::QVDebug::Log("CHEST REWARD PLAYER", "red");
  DailyRewardChestOpeningUI* opener = DailyRewardChestOpeningUI::Find();
  if (!opener) {
    engine::log::Error("DailyRewardChestSO: no daily chest screen below the chest runner");
    return;
  }
  opener->gameObject().SetActive(true);
  if (!opener->StartDailyReward(rarity, DailyChestSource::Strip))
    engine::log::Error("DailyRewardChestSO: the daily chest screen refused the chest; nothing opened");
}

// False without a chest screen or while it cannot start, which makes OnAdWatched leave the card
// claimable.
bool DailyRewardChestSO::CanReward() const {
  DailyRewardChestOpeningUI* opener = DailyRewardChestOpeningUI::Find();
  return opener && opener->CanStart();
}

}  // namespace menu
