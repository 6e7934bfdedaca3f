/*
 * Sells fellow guardians and keeps the button's look in step with coins, price, room and patrol
 * state. ButtonState decides the look and runs at start, when the patrol enters Adding or Running,
 * and when the coins change. ClickFunc tests the same conditions again before paying, then sets
 * the patrol to Adding.
 */
#include "battle_ui/add_button.h"

#include <string>

#include "battle/patrol_manager.h"
#include "engine/tween/tweens.h"
#include "framework/economy/game_economy.h"

namespace battle_ui {

using framework::GameEconomy;

// Looks the manager up again while the reference is empty. The result can still be null, so
// callers check it.
battle::PatrolManager* AddButton::Patrol() {
  if (!_patrolManager) _patrolManager = battle::PatrolManager::Instance();
  return _patrolManager.Get();
}

void AddButton::Start() {
  IncrementalButtonBase::Start();
  ButtonState();
}

void AddButton::OnEnable() {
  IncrementalButtonBase::OnEnable();
  if (battle::PatrolManager* patrol = Patrol()) {
    subscribed_ = patrol;
    addingToken_ = patrol->OnAddingStateEnter.Subscribe([this] { ButtonState(); });
    runningToken_ = patrol->OnRunningStateEnter.Subscribe([this] { ButtonState(); });
  }
}

void AddButton::OnDisable() {
  IncrementalButtonBase::OnDisable();
  // Unsubscribes from the manager that issued the tokens, not from whatever Patrol() would find
  // now.
  if (battle::PatrolManager* patrol = subscribed_.Get()) {
    patrol->OnAddingStateEnter.Unsubscribe(addingToken_);
    patrol->OnRunningStateEnter.Unsubscribe(runningToken_);
  }
  subscribed_.Reset();
}

void AddButton::SetCapacityText() {
  battle::PatrolManager* patrol = Patrol();
  if (!patrol) return;
  const bool canAdd = patrol->CanAdd();
  if (capObject) capObject->SetActive(canAdd);
  if (maxObject) maxObject->SetActive(!canAdd);
  if (!canAdd) return;
  const int guardians = static_cast<int>(patrol->Guardians().size());
  // The hero counts as a guardian, so one is taken off both numbers: 3 guardians with a capacity
  // of 6 show "2/5".
  const int fellows = guardians > 0 ? guardians - 1 : 0;
  if (capacityText) capacityText->SetText(std::to_string(fellows) + "/" + std::to_string(patrol->patrolCapacity - 1));
}

void AddButton::ButtonState() {
  SetCapacityText();
  battle::PatrolManager* patrol = Patrol();
  const bool clickable = patrol && GameEconomy::InGameMoney() >= CurrentPrice() && patrol->CanAdd() &&
                         patrol->CurrentState() == battle::PatrolState::Running;
  if (clickable) DisableOverlay();
  else EnableOverlay();
}

void AddButton::ClickFunc() {
  ButtonHandler::ClickFunc();
  battle::PatrolManager* patrol = Patrol();
  // The base call has already played the haptic, so a refused press is still felt.
  if (!patrol || patrol->CurrentState() != battle::PatrolState::Running) return;
  if (GameEconomy::InGameMoney() < CurrentPrice() || !patrol->CanAdd()) return;
  // The next price is in place before the coins change, so the look that the coin change
  // recomputes is the one for the next purchase.
  const int price = CurrentPrice();
  UpdatePrice();
  GameEconomy::AdjustPlayerMoney(-price, true);
  patrol->SetCurrentState(battle::PatrolState::Adding);
}

void AddButton::EnableOverlay() { CompletePunchAndDisable(kPunchId); }

void AddButton::DisableOverlay() { PunchAndEnable(kPunchId); }

}  // namespace battle_ui
