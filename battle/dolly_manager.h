#pragma once
// The ordered carts on the camp path (index 0 is the hero's) and the patrol animations. It
// sits on the patrol object with PatrolMovement and answers the patrol states: a new cart
// when adding, the merge close-up when merging.
#include <vector>

#include "battle/rotate_turn.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "framework/core/singleton.h"
#include "framework/effects/animation_controller.h"

namespace engine {
class SmoothPath;
}

namespace battle {

class DollyCart;
class PatrolManager;
class PatrolMovement;

class DollyManager : public framework::Singleton<DollyManager> {
 public:
  static constexpr float kSpacingDuration = 0.3f;

  // ---- scene fields
  engine::Ref<engine::SmoothPath> dollyPath;  // the closed path round the camp
  engine::Ref<battle::PatrolManager> patrolManager;

  const std::vector<engine::Ref<DollyCart>>& DollyCarts() const { return _dollyList; }
  // The cart at a list position, or null.
  DollyCart* CartAt(int index) const;
  float DollyCount() const { return static_cast<float>(_dollyList.size()); }
  battle::PatrolMovement* PatrolMovement();

  void InitPlayer();
  // A new cart object ("Cart" + the cart count) on the path, not yet in the list.
  DollyCart* CreateDolly();
  DollyCart* AttachNewCart();
  DollyCart* InsertNewCart(int index);
  void RemoveCart(DollyCart* cart);
  void SetRotationToGuardians(RotateTurn turn);

  void KillGuardians();      // the revive offer opens
  void ReviveGuardians();    // a revive is granted
  void SaveGuardiansAnim();  // the level is won

  void SetRunningState();
  void SetAddingState();
  void SetMergingState();

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  battle::PatrolManager* Patrol();
  void PlayPatrolAnimation(bool canMove, bool stop, framework::AnimationType trigger, bool weaponsShown);

  std::vector<engine::Ref<DollyCart>> _dollyList;
  engine::Ref<battle::PatrolMovement> _patrolMovement;
  engine::Ref<battle::PatrolManager> subscribed_;
  engine::EventToken runningToken_ = 0, addingToken_ = 0, mergingToken_ = 0;
};

}  // namespace battle
