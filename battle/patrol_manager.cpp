/*
 * Runs the patrol as a small state machine of Running, Adding and Merging, and creates, boards and
 * removes its guardians. Entering Running scans the carts for three neighbours of equal level and
 * remembers where they are; the merge steps later use that index and level. Guardians are tracked
 * in two places, the manager's list and the cart each one rides, and a walking fellow is in the
 * list before it has a cart. Work that spans several frames holds references and checks them again
 * after each wait.
 */
#include "battle/patrol_manager.h"

#include "battle/dolly_cart.h"
#include "battle/dolly_manager.h"
#include "battle/guardian.h"
#include "battle/guardian_animator.h"
#include "battle/patrol_movement.h"
#include "battle/player.h"
#include "battle/weapon.h"
#include "engine/anim/trail_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "framework/core/qv_debug.h"

namespace battle {

namespace {

// Asks the manager's own mover first, then the one the dolly manager knows, and falls back to the
// direction that is also the layout's default.
RotateTurn CurrentTurn(const PatrolManager& m) {
  if (PatrolMovement* mover = m.patrolMovement.Get()) return mover->RotateTurnEnum();
  if (DollyManager* d = DollyManager::Instance())
    if (PatrolMovement* mover = d->PatrolMovement()) return mover->RotateTurnEnum();
  return RotateTurn::CounterClockWise;
}

}  // namespace

// The list can hold references to destroyed guardians; they are left out here, so callers needn't
// test for null.
std::vector<Guardian*> PatrolManager::Guardians() const {
  std::vector<Guardian*> out;
  for (const engine::Ref<Guardian>& g : GuardianList)
    if (Guardian* p = g.Get()) out.push_back(p);
  return out;
}

void PatrolManager::Start() {
  _mergeButton = FindMergeButton(engine());
  SetCurrentState(PatrolState::Running);
}

// The limit counts carts, not guardians: with a capacity of 8, the eighth cart makes this false.
// Without a dolly manager nothing can be added.
bool PatrolManager::CanAdd() const {
  DollyManager* d = DollyManager::Instance();
  return d && d->DollyCount() < static_cast<float>(patrolCapacity);
}

void PatrolManager::SetCurrentState(PatrolState state) {
  // The value is checked before it is stored, so an unknown state is logged and leaves the current
  // one in force.
  switch (state) {
    case PatrolState::Running:
    case PatrolState::Adding:
    case PatrolState::Merging:
      break;
    default:
      engine::log::Error("PatrolManager: state out of range (" + std::to_string(static_cast<int>(state)) + ")");
      return;
  }
  // Stored before the events are raised, so listeners see the new state. Entering the current
  // state again isn't filtered out: it repeats the entry work, which other methods use to refresh
  // the merge check.
  _currentState = state;
  switch (state) {
    case PatrolState::Merging:
      SetTrailsActive(false);
      OnMergingStateEnter.Raise();
      break;
    case PatrolState::Adding:
      OnAddingStateEnter.Raise();
      break;
    case PatrolState::Running:
      SetTrailsActive(true);
      // Computed before the event and the button update, so both work with the answer for the
      // present carts.
      CanMerge = CheckForMerge();
      OnRunningStateEnter.Raise();
      if (!_mergeButton) _mergeButton = FindMergeButton(engine());
      if (IMergeButton* button = _mergeButton.Get()) button->ButtonState();
      break;
  }
}

void PatrolManager::Merge() {
  if (_currentState == PatrolState::Running && CanMerge) SetCurrentState(PatrolState::Merging);
}

// With isAdd false the guardian is neither listed nor turned; the caller must do both, as the
// merge methods do. Returns null on failure, and an object made from an unsuitable template is
// destroyed again.
Guardian* PatrolManager::CreateGuardian(DollyCart* cart, const engine::Prefab& templ, int level, bool isAdd) {
  if (!cart || !templ) {
    engine::log::Error("PatrolManager: no cart or guardian template to create a guardian");
    return nullptr;
  }
  engine::GameObject& made = engine().Instantiate(templ, &cart->gameObject(), "Guardian");
  Guardian* guardian = made.GetComponent<Guardian>();
  if (!guardian) {
    engine::log::Error("PatrolManager: the guardian template has no Guardian component");
    engine().Destroy(&made);
    return nullptr;
  }
  guardian->SetWeapon();
  cart->AttachedGuardian = guardian;
  guardian->SetLevelProperties(level);
  if (isAdd) {
    GuardianList.push_back(guardian);
    guardian->SetRotation(CurrentTurn(*this));
  }
  return guardian;
}

void PatrolManager::InitPlayer(DollyCart* cart) {
  Guardian* hero = CreateGuardian(cart, guardianTemplate, 1, true);
  if (Player* player = Player::Instance()) player->SetPlayerGuardian(hero);
}

// The fellow is made without a cart, walks to the walking point and boards later. The failure
// paths go back to Running, since otherwise the patrol would stay in the adding state with no
// boarding to end it.
void PatrolManager::AttachNewGuardian(DollyCart* cart) {
  if (!cart || !guardianFellowTemplate) {
    engine::log::Error("PatrolManager: no cart or fellow template to add a fellow");
    SetCurrentState(PatrolState::Running);
    return;
  }
  // Without a spawn point the fellow starts at the cart; without a walking point it moves to where
  // it already stands, so the completion step still follows.
  engine::Vector3 at = spawnPoint ? spawnPoint->transform().position() : cart->transform().position();
  engine::GameObject& made = engine().Instantiate(guardianFellowTemplate, nullptr, "Fellow");
  made.transform().SetPosition(at);
  made.transform().SetRotation(engine::Quaternion::identity());
  Guardian* fellow = made.GetComponent<Guardian>();
  if (!fellow) {
    engine::log::Error("PatrolManager: the fellow template has no Guardian component");
    engine().Destroy(&made);
    SetCurrentState(PatrolState::Running);
    return;
  }
  // Listed while still walking, so Guardians() includes it, but the merge scan reads carts and
  // doesn't count it yet.
  GuardianList.push_back(fellow);
  fellow->SetWeapon();
  fellow->SetLevelProperties(1);
  if (GuardianAnimator* a = fellow->GuardianAnimator()) a->SetTrigger(framework::AnimationType::Idle);

  // The callback runs after the walk, when the fellow or the cart may be gone, so it holds
  // references it can test instead of raw pointers.
  engine::Ref<Guardian> fellowRef = fellow;
  engine::Ref<DollyCart> cartRef = cart;
  engine::Vector3 to = walkingPoint ? walkingPoint->transform().position() : at;
  engine::Move(made.transform(), to, addingDuration)
      .SetEase(engine::Ease::OutCubic)
      .SetLink(made)
      .OnComplete([this, fellowRef, cartRef] {
        if (!fellowRef || !cartRef) return;
        if (attachRoutine) attachRoutine.Kill();
        attachRoutine = StartRoutine(WaitForPitAndBoard(fellowRef, cartRef));
      });
}

engine::Routine PatrolManager::WaitForPitAndBoard(engine::Ref<Guardian> fellowRef, engine::Ref<DollyCart> cartRef) {
  // A named wait: GCC 12 destroys a capturing lambda made inside a co_await expression twice.
  engine::WaitUntil closeToPit([this, cartRef] { return !cartRef || IsCloseToPit(cartRef.Get()); });
  // The wait also ends when the cart disappears, so the routine can't hang on it. Both references
  // are read again afterwards, because either object may have gone in the meantime.
  co_await closeToPit;
  Guardian* fellow = fellowRef.Get();
  DollyCart* cart = cartRef.Get();
  if (!fellow || !cart) co_return;
  engine::Transform& t = fellow->transform();
  t.SetParent(&cart->transform(), true);
  engine::LocalMove(t, engine::Vector3::zero(), jumpDuration / 3.f)
      .SetEase(engine::Ease::InCubic)
      .SetLink(fellow->gameObject());
  engine::LocalRotate(t, engine::Vector3::zero(), addingDuration / 2.f).SetLink(fellow->gameObject());
  if (GuardianAnimator* a = fellow->GuardianAnimator()) a->SetTrigger(framework::AnimationType::Run);
  fellow->SetRotation(CurrentTurn(*this));
  // The cart must hold the fellow before Running is entered, because that state scans the carts
  // for a merge and would otherwise miss the newcomer.
  cart->AttachedGuardian = fellow;
  SetCurrentState(PatrolState::Running);
}

// Replaces the guardian at the start of the run found by CheckForMerge with one a level higher:
// three of level 1 give a level 2. Clearing the other two carts of the run isn't done here.
void PatrolManager::AttachMergedGuardian() {
  DollyManager* dolly = DollyManager::Instance();
  if (!dolly) return;
  DollyCart* cart = dolly->CartAt(MergingIndex);
  if (!cart) {
    engine::log::Error("PatrolManager: no cart at the merging index " + std::to_string(MergingIndex));
    return;
  }
  if (Guardian* old = cart->AttachedGuardian.Get()) RemoveAttachedGuardian(old);
  if (Guardian* merged = CreateGuardian(cart, guardianFellowTemplate, MergingLevel + 1, false))
    GuardianList.push_back(merged);
  dolly->SetRotationToGuardians(CurrentTurn(*this));
}

void PatrolManager::RemoveAttachedGuardian(Guardian* guardian) {
  if (!guardian) return;
  // Entries whose guardian no longer exists are dropped in the same pass.
  std::erase_if(GuardianList, [guardian](const engine::Ref<Guardian>& g) { return !g || g.Get() == guardian; });
  engine().Destroy(&guardian->gameObject());
}

// Finds the first run of three neighbouring carts with equal level. For levels 2, 1, 1, 1 the run
// reaches 3 at i = 3, so MergingIndex is 1 and MergingLevel 1. The scan doesn't join the last cart
// to the first. A scan that finds nothing leaves both fields as they were.
bool PatrolManager::CheckForMerge() {
  DollyManager* dolly = DollyManager::Instance();
  if (dolly) {
    int previous = 0;
    int run = 0;
    const int count = static_cast<int>(dolly->DollyCarts().size());
    for (int i = 0; i < count; ++i) {
      DollyCart* cart = dolly->CartAt(i);
      Guardian* g = cart ? cart->AttachedGuardian.Get() : nullptr;
      // A cart whose fellow is still walking has no guardian yet: it breaks any run.
      const int level = g ? g->MergeLevel() : -1;
      if (level == previous) {
        if (++run == 3) {
          MergingLevel = level;
          MergingIndex = i - 2;
          return true;
        }
      } else {
        run = 1;
        previous = level;
      }
    }
  }
  framework::QVDebug::Log("Merge FALSE");
  return false;
}

void PatrolManager::SetTrailsActive(bool on) {
  for (Guardian* g : Guardians()) {
    Weapon* w = g->Weapon();
    if (!w) continue;
    if (engine::TrailRenderer* trail = w->TrailRenderer()) trail->SetEnabled(on);
    w->SetTrailTime(on);
  }
}

// A missing pit stop counts as never close, so boarding needs one to be set.
bool PatrolManager::IsCloseToPit(DollyCart* cart) const {
  if (!cart || !pitStop) return false;
  return engine::Vector3::Distance(cart->CartPosition(), pitStop->transform().position()) < pitStopDistance;
}

void PatrolManager::AddNewMergedGuardian() { StartRoutine(MergedGuardianReward()); }

engine::Routine PatrolManager::MergedGuardianReward() {
  pitStopDistance = 200;
  // Waits out any merge or add in progress, so the cart isn't inserted in the middle of one. The
  // dolly manager is looked up only after the wait.
  co_await engine::WaitUntil([this] { return _currentState == PatrolState::Running; });
  DollyManager* dolly = DollyManager::Instance();
  if (!dolly) co_return;
  DollyCart* cart = dolly->InsertNewCart(MergingIndex);
  if (!cart) co_return;
  if (Guardian* fellow = CreateGuardian(cart, guardianFellowTemplate, MergingLevel + 1, false))
    GuardianList.push_back(fellow);
  dolly->SetRotationToGuardians(CurrentTurn(*this));
  // The patrol is already running here; entering the state again rescans the carts with the new
  // fellow and refreshes the merge button.
  SetCurrentState(PatrolState::Running);
}

}  // namespace battle
