#pragma once
// Drives the carts: the first (the hero's) runs at a speed that a tap raises and that decays
// by itself, each tap also reverses the direction, and every other cart keeps a fixed
// normalised distance behind the cart ahead. Positions are normalised 0..1 along the path.
//
// Cart 0's position is kept in [0, 1) (PlayerPathPosition too): pickups compare against it.
#include <cstddef>
#include <functional>

#include "battle/rotate_turn.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace battle {

class DollyManager;
class PatrolManager;

class PatrolMovement : public engine::Component {
 public:
  using RotateTurn = battle::RotateTurn;
  static constexpr float kPathInterval = 0.05f;  // spacing once the first fellow is added
  static constexpr float kChangeDuration = 0.3f;
  static constexpr float kMergeDuration = 0.3f;
  static constexpr int kClosestPointSteps = 30;  // samples per path segment

  // ---- scene fields
  engine::Ref<battle::PatrolManager> patrolManager;
  engine::Ease changeCurve = engine::Ease::Linear;
  engine::Ease mergeCurve = engine::Ease::Linear;
  float PathInterval = 0;  // 0 until the first cart is added
  bool CanMove = true;     // whether the speed is updated
  std::function<void()> RewardSpeed;  // declared; no code reads it
  float tapIncrease = 0.2f;
  float speedIndicator = 0;  // boost level 0..1
  float speedAccelerationDecrease = 0.35f;  // indicator lost per second
  float guardSpeedIncrementalRange = 0.12f;  // speed added at a full indicator
  float guardSpeed = 0.06f;  // base speed, path lengths per second
  engine::AnimationCurve speedCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);  // indicator to boost share
  float TempSpeed = 0;  // guardSpeed when the patrol started

  // ---- statics: the hero cart's position and the path's waypoint count
  static float PlayerPathPosition;
  static float DollyWaypointLength;

  RotateTurn RotateTurnEnum() const { return rotateTurnEnum; }
  // Also turns every guardian to the new direction.
  void SetRotateTurnEnum(RotateTurn turn);
  float TotalSpeed() const { return _totalSpeed; }
  // Also the speed of cart 0's path cart.
  void SetTotalSpeed(float speed);
  float GuardSpeedIncremental() const { return _guardSpeedIncremental; }
  void SetGuardSpeedIncremental(float v);

  void Tap();
  void ChangeInterval(std::function<void()> onComplete, float duration);
  void MergeCarts(std::function<void()> onComplete);
  void ActivateSpeedReward(float value, std::function<void()> onComplete);
  void DeActivateSpeedReward();
  RotateTurn Toggle(RotateTurn turn) const;
  void Ticket();

  static float GetNormalizedDistanceOnPath(engine::Vector3 position);
  // A range [lo, hi] within 0..1 that holds GetNormalizedDistanceOnPath(position), found
  // without refining; false when there is no path or the range would cross the path's start.
  // `sample`: the caller's own search start for a point that moves on (see SmoothPath).
  static bool NormalizedDistanceOnPathRange(engine::Vector3 position, float& lo, float& hi,
                                            std::size_t* sample = nullptr);
  // |position - PlayerPathPosition|, with no wrap at the 0/1 seam.
  static float GetNormalizedDistanceToPlayer(float position);

  // The starting direction (scene data); Start applies it through SetRotateTurnEnum.
  RotateTurn rotateTurnEnum = RotateTurn::CounterClockWise;

  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  DollyManager* Dolly();
  void Space();

  float _totalSpeed = 0;
  float _guardSpeedIncremental = 0;
  engine::Ref<DollyManager> _dollyManager;
  engine::Tween intervalTween_;
  engine::Tween mergeTween_;
};

}  // namespace battle
