#pragma once
// The patrol's state machine: Running (resting), Adding (a bought fellow walks to the pit
// stop and boards a new cart) and Merging (three equal fellows in a row become one of the
// next level). It creates the hero, seats fellows, checks after every return to Running
// whether a merge is possible, and grants the merged-fellow reward.
//
// Who sets the state: the add button and the free add reward set Adding only in Running with
// CanAdd(); the merge button and the free merge reward set Merging only in Running with
// CanMerge (Merge() does that check itself).
#include <vector>

#include "battle/level_screen_hooks.h"
#include "battle/patrol_state.h"
#include "engine/anim/gradient.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"
#include "framework/core/singleton.h"

namespace battle {

class DollyCart;
class Guardian;
class PatrolMovement;

class PatrolManager : public framework::Singleton<PatrolManager> {
 public:
  // ---- scene fields
  engine::Ref<battle::PatrolMovement> patrolMovement;
  engine::Prefab guardianTemplate;        // builds the hero (a PlayerGuardian)
  engine::Prefab guardianFellowTemplate;  // builds a fellow (a FellowGuardian)
  engine::Ref<engine::GameObject> spawnPoint;    // where a bought fellow appears
  engine::Ref<engine::GameObject> walkingPoint;  // where it walks to and waits
  engine::Ref<engine::GameObject> pitStop;       // near here it jumps onto its cart
  float pitStopDistance = 3.5f;
  float addingDuration = 0.3f;
  float jumpDuration = 1;  // the jump takes a third of it
  std::vector<engine::Gradient> trailRendererColors;  // weapon trail per weapon level
  int patrolCapacity = 8;  // carts on the path, hero included

  // ---- state
  engine::Event<> OnRunningStateEnter;
  engine::Event<> OnAddingStateEnter;
  engine::Event<> OnMergingStateEnter;
  int MergingLevel = 0;
  int MergingIndex = 0;
  bool CanMerge = false;
  std::vector<engine::Ref<Guardian>> GuardianList;  // hero first

  PatrolState CurrentState() const { return _currentState; }
  // Stores the state, then signals it (trails, merge check, events, merge button).
  void SetCurrentState(PatrolState state);
  // Fewer carts than the capacity (a walking fellow's cart already counts).
  bool CanAdd() const;

  void Merge();
  void InitPlayer(DollyCart* cart);
  Guardian* CreateGuardian(DollyCart* cart, const engine::Prefab& templ, int level, bool isAdd);
  void AttachNewGuardian(DollyCart* cart);
  void AttachMergedGuardian();
  void RemoveAttachedGuardian(Guardian* guardian);
  bool CheckForMerge();
  void SetTrailsActive(bool on);
  bool IsCloseToPit(DollyCart* cart) const;
  void AddNewMergedGuardian();

  // The live guardians, hero first.
  std::vector<Guardian*> Guardians() const;

  void Start() override;

 private:
  engine::Routine WaitForPitAndBoard(engine::Ref<Guardian> fellow, engine::Ref<DollyCart> cart);
  engine::Routine MergedGuardianReward();
  engine::RoutineHandle attachRoutine;
  engine::Ref<IMergeButton> _mergeButton;
  PatrolState _currentState = PatrolState::Running;
};

}  // namespace battle
