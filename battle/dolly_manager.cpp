/*
 * Keeps the cart list in path order and answers the patrol manager's three state events while
 * enabled. CreateDolly only makes a cart; InitPlayer, AttachNewCart and InsertNewCart decide where
 * it goes in _dollyList. Adding hands a new cart to the patrol, merging runs the movement's merge
 * and sends the patrol back to running from its callback, and running evens out the carts'
 * intervals. The lose, revive and win poses share PlayPatrolAnimation.
 */
#include "battle/dolly_manager.h"

#include <algorithm>
#include <string>

#include "battle/dolly_cart.h"
#include "battle/guardian.h"
#include "battle/guardian_animator.h"
#include "battle/patrol_manager.h"
#include "battle/patrol_movement.h"
#include "battle/weapon.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/path/path_cart.h"
#include "engine/path/smooth_path.h"

namespace battle {

// An entry whose cart was destroyed also gives null, so callers check the result even for an index
// within range.
DollyCart* DollyManager::CartAt(int index) const {
  if (index < 0 || index >= static_cast<int>(_dollyList.size())) return nullptr;
  return _dollyList[static_cast<std::size_t>(index)].Get();
}

battle::PatrolMovement* DollyManager::PatrolMovement() {
  if (!_patrolMovement) _patrolMovement = GetComponent<battle::PatrolMovement>();
  return _patrolMovement.Get();
}

battle::PatrolManager* DollyManager::Patrol() {
  if (!patrolManager) patrolManager = PatrolManager::Instance();
  return patrolManager.Get();
}

void DollyManager::OnEnable() {
  PatrolManager* p = Patrol();
  if (!p) return;
  runningToken_ = p->OnRunningStateEnter.Subscribe([this] { SetRunningState(); });
  addingToken_ = p->OnAddingStateEnter.Subscribe([this] { SetAddingState(); });
  mergingToken_ = p->OnMergingStateEnter.Subscribe([this] { SetMergingState(); });
  // Remembers the manager actually subscribed to: patrolManager is a public field and may name
  // another one by the time OnDisable gives the tokens back.
  subscribed_ = p;
}

void DollyManager::OnDisable() {
  if (PatrolManager* p = subscribed_.Get()) {
    p->OnRunningStateEnter.Unsubscribe(runningToken_);
    p->OnAddingStateEnter.Unsubscribe(addingToken_);
    p->OnMergingStateEnter.Unsubscribe(mergingToken_);
  }
  subscribed_.Reset();
}

void DollyManager::Start() { InitPlayer(); }

void DollyManager::InitPlayer() {
  DollyCart* cart = CreateDolly();
  // Put at the front, not the back, so the hero's cart has index 0 even if other carts were added
  // earlier.
  _dollyList.insert(_dollyList.begin(), engine::Ref<DollyCart>(cart));
  if (PatrolManager* p = Patrol()) p->InitPlayer(cart);
}

DollyCart* DollyManager::CreateDolly() {
  // The number is the list size, not an identity: with Cart0 to Cart2, removing Cart1 leaves two,
  // and the next cart is named Cart2 again.
  engine::GameObject& object =
      engine().CreateObject("Cart" + std::to_string(_dollyList.size()), &gameObject());
  auto* pathCart = object.AddComponent<engine::PathCart>();
  // Units and path come before SetCartPosition, since the position given there is a normalised one
  // on this path.
  pathCart->m_PositionUnits = engine::PathPositionUnits::Normalized;
  pathCart->m_Path = dollyPath;
  auto* cart = object.AddComponent<DollyCart>();
  // New carts appear behind the last one rather than at the path's start.
  if (DollyCart* last = CartAt(static_cast<int>(_dollyList.size()) - 1)) pathCart->SetCartPosition(last->Position());
  else pathCart->SetCartPosition(0);
  return cart;
}

DollyCart* DollyManager::AttachNewCart() {
  DollyCart* cart = CreateDolly();
  _dollyList.emplace_back(cart);
  if (battle::PatrolMovement* m = PatrolMovement()) m->ChangeInterval(nullptr, kSpacingDuration);
  return cart;
}

DollyCart* DollyManager::InsertNewCart(int index) {
  DollyCart* cart = CreateDolly();
  // With three carts, 7 becomes 3 and appends, while -1 becomes 0 and lands ahead of the hero's
  // cart. Whatever the index, the cart starts at the last cart's position.
  index = std::clamp(index, 0, static_cast<int>(_dollyList.size()));
  _dollyList.insert(_dollyList.begin() + index, engine::Ref<DollyCart>(cart));
  if (battle::PatrolMovement* m = PatrolMovement()) m->ChangeInterval(nullptr, kSpacingDuration);
  return cart;
}

// The guardian is released while its cart still exists, then the cart leaves the list, and only
// then is its object destroyed. Entries already empty are dropped along the way. Unlike adding,
// this asks for no new spacing.
void DollyManager::RemoveCart(DollyCart* cart) {
  if (!cart) return;
  if (PatrolManager* p = Patrol())
    if (Guardian* g = cart->AttachedGuardian.Get()) p->RemoveAttachedGuardian(g);
  std::erase_if(_dollyList, [cart](const engine::Ref<DollyCart>& c) { return !c || c.Get() == cart; });
  engine().Destroy(&cart->gameObject());
}

void DollyManager::SetRotationToGuardians(RotateTurn turn) {
  for (const engine::Ref<DollyCart>& c : _dollyList)
    if (c)
      if (Guardian* g = c->AttachedGuardian.Get()) g->SetRotation(turn);
}

// With stop false the total speed is left as it is; canMove alone does not set one. Carts without
// a guardian are skipped, and weapons are hidden or shown by switching their whole object.
void DollyManager::PlayPatrolAnimation(bool canMove, bool stop, framework::AnimationType trigger, bool weaponsShown) {
  if (battle::PatrolMovement* m = PatrolMovement()) {
    m->CanMove = canMove;
    if (stop) m->SetTotalSpeed(0);
  }
  for (const engine::Ref<DollyCart>& c : _dollyList) {
    Guardian* g = c ? c->AttachedGuardian.Get() : nullptr;
    if (!g) continue;
    if (GuardianAnimator* a = g->GuardianAnimator()) a->SetTrigger(trigger);
    if (Weapon* w = g->Weapon()) w->gameObject().SetActive(weaponsShown);
  }
}

void DollyManager::KillGuardians() { PlayPatrolAnimation(false, true, framework::AnimationType::Lose, false); }
void DollyManager::ReviveGuardians() { PlayPatrolAnimation(true, false, framework::AnimationType::Run, true); }
void DollyManager::SaveGuardiansAnim() { PlayPatrolAnimation(false, true, framework::AnimationType::Win, false); }

void DollyManager::SetRunningState() {
  const float interval = PatrolMovement() ? PatrolMovement()->PathInterval : 0.f;
  for (const engine::Ref<DollyCart>& c : _dollyList)
    if (c) c->Interval = interval;
}

void DollyManager::SetAddingState() {
  // The cart is made only when there is a patrol to receive it, so none is left in the list
  // without being handed over.
  if (PatrolManager* p = Patrol()) p->AttachNewGuardian(AttachNewCart());
}

void DollyManager::SetMergingState() {
  battle::PatrolMovement* m = PatrolMovement();
  if (!m) return;
  m->MergeCarts([this] {
    if (PatrolManager* p = Patrol()) {
      p->AttachMergedGuardian();
      // Running comes after the merged guardian is attached, since entering it ends the merge and
      // resets each cart's Interval to the common path interval.
      p->SetCurrentState(PatrolState::Running);
    }
  });
}

}  // namespace battle
