/*
 * Decides from the player's coins and the patrol's state when a free offer slides in or out, and
 * grants its action once paid. InitReward is the decision: it runs on each coin update while the
 * button is enabled and ends in SlideIn, SlideOut or no change. Appear and Disappear move the
 * panel and keep the clickable and opened flags in step with it. A press goes through ClickFunc to
 * the base button's payment, and GetReward then acts on the patrol.
 */
#include "battle_ui/free_offer_buttons.h"

#include "battle/patrol_manager.h"
#include "battle/remote_values.h"
#include "battle_ui/add_button.h"
#include "battle_ui/in_game_ui.h"
#include "battle_ui/in_game_ui_manager.h"
#include "battle_ui/merge_button.h"
#include "battle_ui/remote_values.h"
#include "engine/core/log.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"
#include "framework/economy/game_economy.h"

namespace battle_ui {

// ---------------------------------------------------------------- both offers

battle::PatrolManager* FreeOfferButton::Patrol() {
  // Looked up on first use and again whenever the reference is empty, so callers still have to
  // handle null.
  if (!patrol_) patrol_ = battle::PatrolManager::Instance();
  return patrol_.Get();
}

void FreeOfferButton::OnEnable() {
  AppearingRewardButton::OnEnable();
  moneyToken_ = framework::GameEconomy::OnInGameMoneyUpdate.Subscribe([this] { InitReward(); });
  moneySubscribed_ = true;
}

// The subscription captures a bare this, so it has to be gone before the button is. The flag, not
// the token's value, tells whether there is one to drop.
void FreeOfferButton::OnDisable() {
  if (moneySubscribed_) framework::GameEconomy::OnInGameMoneyUpdate.Unsubscribe(moneyToken_);
  moneySubscribed_ = false;
  AppearingRewardButton::OnDisable();
}

void FreeOfferButton::Appear(std::function<void()> onComplete, float duration, engine::Ease ease) {
  WriteAppearLine();
  pressTaken_ = false;  // a new showing
  engine::GameObject* panel = appearingButtonPanel.Get();
  engine::Ref<FreeOfferButton> self(this);
  // Shared by the animated path and the one without a panel, so both end clickable, opened and
  // counting down. The button is held by reference because a callback may outlive it; onComplete
  // runs even then.
  auto done = [self, onComplete = std::move(onComplete)] {
    engine::log::Info("TİMER TRUE");
    if (onComplete) onComplete();
    if (FreeOfferButton* b = self.Get()) {
      b->SetCanClick(true);
      b->SetIsOpened(true);
      b->RestartCountdown();
    }
  };
  if (!panel) {
    done();
    return;
  }
  panel->SetActive(true);
  // A slide-out still running would pull the panel back down and deactivate it on landing.
  engine::TweenSystem::Of(engine()).KillTweensOf(panel->transform());
  engine::LocalMove(panel->transform(), {0, 0, 0}, duration).SetEase(ease).SetLink(gameObject()).OnComplete(done);
}

void FreeOfferButton::Disappear(std::function<void()> onComplete, float duration, engine::Ease ease) {
  // The flags drop before the slide starts, so the offer counts as closed while its panel is still
  // moving.
  SetCanClick(false);
  SetIsOpened(false);
  isTimer = false;
  engine::GameObject* panel = appearingButtonPanel.Get();
  if (!panel) {
    if (onComplete) onComplete();
    return;
  }
  engine::Ref<engine::GameObject> panelRef(panel);
  engine::TweenSystem::Of(engine()).KillTweensOf(panel->transform());
  engine::LocalMove(panel->transform(), {0, -kHiddenDrop, 0}, duration)
      .SetEase(ease)
      .SetLink(gameObject())
      .OnComplete([panelRef, onComplete = std::move(onComplete)] {
        // The caller is told first, while the panel is still active; only then is it hidden.
        if (onComplete) onComplete();
        if (engine::GameObject* p = panelRef.Get()) p->SetActive(false);
      });
}

void FreeOfferButton::ClickFunc() {
  // Pressable from the moment it shows, slide-in included; one payment per showing.
  if (pressTaken_) return;
  // Set before the payment is started, so a second press during the same showing stops at the
  // check above. Appear clears it again.
  pressTaken_ = true;
  SetCanClick(false);
  RewardButton::ClickFunc();
  SlideOut();  // whatever the payment's outcome
}

// ---------------------------------------------------------------- add a fellow

AddFellowFreeRewardButton::AddFellowFreeRewardButton() {
  claimRewardTag = "rewarded_fellow-incremental-claimed";
  failRewardTag = "rewarded_fellow-incremental-failed";
}

void AddFellowFreeRewardButton::OnEnable() {
  Patrol();
  // The rewarded flag and the countdown length are written before the shared enabling, so whatever
  // that starts already sees them.
  isRewarded = battle::RemoteValues::PromptRemoteValues().valueOneMoreFellowOn;
  timer.CountdownTime = battle_ui::RemoteValues::RwAddButtonDuration();
  FreeOfferButton::OnEnable();
}

void AddFellowFreeRewardButton::InitReward() {
  if (!rewardChoiceSo) {
    engine::log::Info(gameObject().name() + "is null");
    return;
  }
  battle::PatrolManager* patrol = Patrol();
  AddButton* add = GetComponentInParent<AddButton>();
  const int price = add ? add->CurrentPrice() : 0;
  const bool canAdd = patrol && patrol->CanAdd();
  if (!framework::GameEconomy::HasPlayerEnoughMoney(price, true)) {
    // IsOpened turns true only when the slide-in lands, so a coin change during the slide starts
    // it again from where the panel is. Without room for another fellow, control falls through to
    // the slide-out even when coins are short.
    if (!IsOpened() && canAdd) SlideIn();
    if (canAdd) return;
  }
  SlideOut();
}

void AddFellowFreeRewardButton::GetReward(std::function<void()> onComplete) {
  battle::PatrolManager* patrol = Patrol();
  // The fellow is requested by switching the patrol's state, and only from Running, so another
  // state in progress is not cut short. onComplete runs in either case.
  if (patrol && patrol->CurrentState() == battle::PatrolState::Running && patrol->CanAdd())
    patrol->SetCurrentState(battle::PatrolState::Adding);
  if (onComplete) onComplete();
}

// ---------------------------------------------------------------- merge

MergeFellowFreeRewardButton::MergeFellowFreeRewardButton() {
  claimRewardTag = "rewarded_merge-incremental-claimed";
  failRewardTag = "rewarded_merge-incremental-failed";
}

void MergeFellowFreeRewardButton::OnEnable() {
  timer.CountdownTime = battle_ui::RemoteValues::RwMergeButtonDuration();
  FreeOfferButton::OnEnable();
}

void MergeFellowFreeRewardButton::WriteAppearLine() { engine::log::Info("Set+++++Active"); }

void MergeFellowFreeRewardButton::InitReward() {
  if (!rewardChoiceSo) {
    engine::log::Info(gameObject().name() + "is null");
    return;
  }
  battle::PatrolManager* patrol = Patrol();
  if (!patrol || !patrol->CanMerge) return;  // an offer already shown stays
  MergeButton* merge = GetComponentInParent<MergeButton>();
  const int price = merge ? merge->CurrentPrice() : 0;
  if (!framework::GameEconomy::HasPlayerEnoughMoney(price, true)) {
    engine::log::Info(gameObject().name() + "REWARD APPEARS");
    if (!IsOpened()) SlideIn();
  } else {
    SlideOut();
  }
}

void MergeFellowFreeRewardButton::GetReward(std::function<void()> onComplete) {
  if (battle::PatrolManager* patrol = Patrol()) patrol->Merge();
  if (onComplete) onComplete();
}

}  // namespace battle_ui
