/*
 * Runs one weapon card as a state machine: a card event goes to the current state, which looks up
 * its transition and calls back into SwitchState(), and the entered state shows or hides the
 * card's elements. Elements must be handed out before the first switch, because a state works on
 * its own set of references. The Upgradable and IsMaxLevel flags are read when the event arrives,
 * so they have to be up to date before it is sent.
 */
#include "menu/weapons/weapon_state_handler.h"

#include "framework/core/qv_debug.h"
#include "menu/weapons/weapon_state_manager.h"

namespace menu {

WeaponStateHandler::WeaponStateHandler() {
  // Slot order must follow WeaponStateId, since State() finds a state by id minus one: Locked (1)
  // is slot 0 and BuyExtended (14) is slot 13.
  states_ = {std::make_unique<WeaponLockedState>(),
             std::make_unique<WeaponLockedExtendedState>(),
             std::make_unique<WeaponUnlockableExtendedState>(),
             std::make_unique<WeaponUnlockedState>(),
             std::make_unique<WeaponUnlockedExtendedState>(),
             std::make_unique<WeaponUnlockedUpgradableExtendedState>(),
             std::make_unique<WeaponEquippedState>(),
             std::make_unique<WeaponEquippedExtendedState>(),
             std::make_unique<WeaponEquippedUpgradableExtendedState>(),
             std::make_unique<WeaponMaxLevelState>(),
             std::make_unique<WeaponMaxLevelExtendedState>(),
             std::make_unique<WeaponMaxLevelEquippedState>(),
             std::make_unique<WeaponBuyState>(),
             std::make_unique<WeaponBuyExtendedState>()};
}

void WeaponStateHandler::SetElements(const WeaponElements& elements, bool legendary) {
  for (auto& s : states_) {
    s->elements = elements;
    const WeaponStateId id = s->Id();
    if (id == WeaponStateId::MaxLevel || id == WeaponStateId::MaxLevelExtended ||
        id == WeaponStateId::MaxLevelEquipped)
      s->isLegendary = legendary;
  }
}

void WeaponStateHandler::SwitchState(WeaponBaseState* state) {
  if (!state) return;
  WeaponStateManager* manager = WeaponStateManager::Instance();
  // Exit() goes to the state of the manager's current handler, which may be another card's. It
  // runs before currentState_ changes, so a card that switches itself exits its old state.
  if (manager)
    if (WeaponStateHandler* previous = manager->CurrentWeaponStateHandler())
      if (WeaponBaseState* old = previous->currentState()) old->Exit(*previous);
  currentState_ = state;
  if (manager) manager->SetCurrentWeaponStateHandler(this);
  state->Enter(*this);
}

void WeaponStateHandler::OnButtonMainPressed() {
  WeaponStateManager* manager = WeaponStateManager::Instance();
  if (manager) manager->SetCurrentWeaponStateHandler(this);
  if (currentState_) currentState_->OnButtonMain(*this);
  if (!manager) return;
  // The tapped card reacts first; then the card tapped before it gets its event, so an expanded
  // card folds back. Tapping the same card twice skips this step.
  WeaponStateHandler* previous = manager->PreviousWeaponCardTracker();
  if (previous && previous != this && previous->currentState())
    previous->currentState()->OnSwitchToOtherCards(*previous);
  manager->SetPreviousWeaponCardTracker(this);
}

void WeaponStateHandler::OnUnlock() {
  if (currentState_) currentState_->OnUnlock(*this);
}
void WeaponStateHandler::OnUpgrade() {
  if (currentState_) currentState_->OnUpgrade(*this);
}
void WeaponStateHandler::OnEquip() {
  if (currentState_) currentState_->OnEquip(*this);
}
void WeaponStateHandler::OnUnequip() {
  if (currentState_) currentState_->OnUnequip(*this);
}
void WeaponStateHandler::OnBuy() {
  if (currentState_) currentState_->OnBuy(*this);
}
void WeaponStateHandler::OnGemBought(bool canBuy) {
  if (!currentState_) return;
  if (canBuy) currentState_->OnGemBoughtEnough(*this);
  else currentState_->OnGemBoughtNotEnough(*this);
}

// ---- the states

void WeaponBaseState::Enter(WeaponStateHandler&) {
  for (int i = 0; i < kWeaponElementCount; ++i) {
    engine::GameObject* g = elements[static_cast<std::size_t>(i)].Get();
    if (!g) continue;
    const char v = EnterVisibility(static_cast<WeaponElement>(i), id_);
    if (v == '+') g->SetActive(true);
    else if (v == '-') g->SetActive(false);
  }
  const bool maxState =
      id_ == WeaponStateId::MaxLevel || id_ == WeaponStateId::MaxLevelExtended || id_ == WeaponStateId::MaxLevelEquipped;
  // The enter table shows the bar and level text in all three maximum-level states, so a legendary
  // card has to hide them after the loop.
  if (maxState && isLegendary) {
    if (auto* g = Element(WeaponElement::blueprintFillbar)) g->SetActive(false);
    if (auto* g = Element(WeaponElement::levelText)) g->SetActive(false);
  }
}

void WeaponBaseState::On(WeaponStateHandler& handler, WeaponEvent event) {
  if (event == WeaponEvent::OnGemBoughtEnough && id_ == WeaponStateId::UnlockedExtended)
    framework::QVDebug::Log("ON GEM BOUGHT ENOUGH", "yellow");
  // Filled only when NextState() returns true. Locked with OnButtonMain gives UnlockableExtended
  // if Upgradable is set and LockedExtended if not.
  WeaponStateId next{};
  if (NextState(id_, event, handler.Upgradable(), handler.IsMaxLevel(), &next)) handler.SwitchState(next);
}

}  // namespace menu
