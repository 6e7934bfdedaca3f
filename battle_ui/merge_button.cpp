/*
 * Sells a merge of the patrol for in-game coins. The overlay shows whether a purchase is possible,
 * and a press checks the conditions again before it starts the merge, raises the price step and
 * takes the coins.
 */
#include "battle_ui/merge_button.h"

#include "battle/patrol_manager.h"
#include "battle_ui/level_screen_links.h"
#include "framework/economy/game_economy.h"

namespace battle_ui {

using framework::GameEconomy;

void MergeButton::Awake() { _patrolManager = battle::PatrolManager::Instance(); }

battle::PatrolManager* MergeButton::Patrol() {
  if (!_patrolManager) _patrolManager = battle::PatrolManager::Instance();
  return _patrolManager.Get();
}

void MergeButton::Start() {
  IncrementalButtonBase::Start();
  ButtonState();
}

void MergeButton::ButtonState() {
  battle::PatrolManager* patrol = Patrol();
  // Coins equal to the price are enough.
  if (patrol && GameEconomy::InGameMoney() >= CurrentPrice() && patrol->CanMerge) DisableOverlay();
  else EnableOverlay();
}

void MergeButton::ClickFunc() {
  ButtonHandler::ClickFunc();
  ButtonState();
  battle::PatrolManager* patrol = Patrol();
  // Only a running patrol can merge, so a press during a merge costs nothing.
  if (!patrol || patrol->CurrentState() != battle::PatrolState::Running || !patrol->CanMerge) return;
  if (GameEconomy::InGameMoney() < CurrentPrice()) return;
  // Merging first: listeners of the state still see the coins before payment. The next
  // price is set before the coins change, so the recomputed look is the next purchase's.
  const int price = CurrentPrice();
  patrol->SetCurrentState(battle::PatrolState::Merging);
  UpdatePrice();
  GameEconomy::AdjustPlayerMoney(-price, true);
}

void MergeButton::SetOpenedPosition(bool isAnimate, float duration, engine::Ease ease, std::function<void()>) {
  // The flag remembers a failed search too, so the children are searched only once.
  if (!offerLookedUp_) {
    offerLookedUp_ = true;
    _mergeRWButton = GetComponentInChildren<IFreeMergeOffer>(true);
  }
  engine::Ref<IFreeMergeOffer> offer = _mergeRWButton;
  // The free offer is set up only when the opening move reports its end, and only if it still
  // exists.
  IncrementalButtonBase::SetOpenedPosition(isAnimate, duration, ease, [offer] {
    if (IFreeMergeOffer* o = offer.Get()) o->InitReward();
  });
}

}  // namespace battle_ui
