/*
 * While enabled, listens for the patrol's merging state and requests the merge popup once per new
 * highest merge level.
 */
#include "battle_ui/reward_offer_ui.h"

#include "battle/patrol_manager.h"
#include "framework/core/helper.h"
#include "framework/ui/panel_manager.h"

namespace battle_ui {

void RewardOfferUI::OnEnable() {
  patrolManager = battle::PatrolManager::Instance();
  if (battle::PatrolManager* patrol = patrolManager.Get()) {
    // Kept apart from the public patrolManager, so OnDisable unsubscribes from the object that
    // issued the token.
    subscribed_ = patrol;
    token_ = patrol->OnMergingStateEnter.Subscribe([this] { OnMergingStateEnter(); });
  }
}

void RewardOfferUI::OnDisable() {
  if (battle::PatrolManager* patrol = subscribed_.Get()) patrol->OnMergingStateEnter.Unsubscribe(token_);
  subscribed_.Reset();
}

void RewardOfferUI::OnMergingStateEnter() {
  IMergeRewardPanel* prompt = MergePrompt.Get();
  battle::PatrolManager* patrol = patrolManager.Get();
  if (!prompt || !patrol || !prompt->RewardChoiceSo()) return;
  // After a prompt at level 1, another merge at level 1 stops here. The level is recorded before
  // the delay, so a repeat during the wait requests nothing.
  if (MaxPromptIndex >= patrol->MergingLevel) return;
  MaxPromptIndex = patrol->MergingLevel;
  engine::Ref<IMergeRewardPanel> ref = MergePrompt;
  StartRoutine(framework::Helper::InvokeAction(
      [ref] {
        if (IMergeRewardPanel* p = ref.Get())
          framework::PanelManager::RequestQueue(&p->Panel(), nullptr, kPromptDuration, engine::Ease::OutCubic);
      },
      kPromptDelay));
}

}  // namespace battle_ui
