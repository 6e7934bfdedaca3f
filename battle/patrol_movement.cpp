/*
 * Moves the patrol along the closed path. Each frame Update turns the decaying tap boost into a
 * signed speed for cart 0, whose path cart moves itself, and LateUpdate then places every follower
 * behind the cart ahead. Followers use the shared PathInterval, except while Merging, when each
 * cart's own Interval counts and MergeCarts can close up two of them. The static position and
 * waypoint count feed the static distance helpers, which give no useful answer until Start has
 * read the path.
 */
#include "battle/patrol_movement.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/dolly_cart.h"
#include "battle/dolly_manager.h"
#include "battle/guardian.h"
#include "battle/patrol_manager.h"
#include "battle/patrol_state.h"
#include "battle/weapon.h"
#include "engine/core/engine.h"
#include "engine/core/statics.h"
#include "engine/path/path_cart.h"
#include "engine/path/smooth_path.h"
#include "engine/tween/tweens.h"
#include "framework/economy/ticket_manager.h"
#include "framework/effects/haptic_manager.h"
#include "framework/extensions/useful_functions.h"

namespace battle {

float PatrolMovement::PlayerPathPosition = 0;
float PatrolMovement::DollyWaypointLength = 0;

// These statics outlive any one patrol. With the length back at 0 the path helpers return early
// until the next Start has read its own path.
ENGINE_STATIC_RESET([] {
  PatrolMovement::PlayerPathPosition = 0;
  PatrolMovement::DollyWaypointLength = 0;
});

namespace {

// Into [0, 1): fmod keeps the sign, and -tiny + 1 rounds to exactly 1 in floats.
float Wrap01(float p) {
  // A NaN would survive the floor below and, since each follower is placed from the cart ahead,
  // spread down the whole patrol.
  if (!std::isfinite(p)) return 0;
  // Examples: 2.25 gives 0.25 and -0.25 gives 0.75, while -1e-9 gives exactly 1 and is turned into
  // 0 by the next line.
  float w = p - std::floor(p);
  return w >= 1.f || w < 0.f ? 0.f : w;
}

}  // namespace

// Looks on the same object first, then falls back to the singleton, and keeps what it finds. The
// result may still be null, so callers check it.
DollyManager* PatrolMovement::Dolly() {
  if (!_dollyManager) _dollyManager = GetComponent<DollyManager>();
  if (!_dollyManager) _dollyManager = DollyManager::Instance();
  return _dollyManager.Get();
}

void PatrolMovement::Start() {
  CanMove = true;
  if (DollyManager* d = Dolly())
    if (engine::SmoothPath* path = d->dollyPath.Get()) DollyWaypointLength = static_cast<float>(path->waypointCount());
  SetRotateTurnEnum(rotateTurnEnum);
  // Taken once, here: ending the speed reward returns to this value, whatever guardSpeed has
  // become since.
  TempSpeed = guardSpeed;
}

void PatrolMovement::SetRotateTurnEnum(RotateTurn turn) {
  rotateTurnEnum = turn;
  if (DollyManager* d = Dolly()) d->SetRotationToGuardians(turn);
}

// Only cart 0 gets a speed; the others have their positions written by Space. While CanMove is
// true the next Update replaces the value.
void PatrolMovement::SetTotalSpeed(float speed) {
  _totalSpeed = speed;
  if (DollyManager* d = Dolly())
    if (DollyCart* lead = d->CartAt(0))
      if (engine::PathCart* cart = lead->Cart()) cart->m_Speed = speed;
}

void PatrolMovement::SetGuardSpeedIncremental(float v) { _guardSpeedIncremental = std::clamp(v, 0.f, 1.f); }

void PatrolMovement::Update() {
  // Leaves the path cart's last speed in place, so stopping the patrol takes SetTotalSpeed(0) as
  // well as CanMove = false.
  if (!CanMove) return;
  const float dt = engine().time().deltaTime;
  // Decay comes before the clamp, which also cuts off what a tap added beyond 1: 1.2 becomes 1
  // within one frame.
  speedIndicator = std::clamp(speedIndicator - speedAccelerationDecrease * dt, 0.f, 1.f);
  const float boost = speedCurve.Evaluate(speedIndicator) * guardSpeedIncrementalRange;
  // The enum's value supplies the sign, positive for clockwise and negative for counter-clockwise.
  // With the defaults, an indicator of 0.5 gives 0.06 + 0.5 * 0.12 = 0.12 laps per second.
  SetTotalSpeed((boost + guardSpeed) * static_cast<float>(static_cast<int>(rotateTurnEnum)));
}

// Spacing runs after every update of the frame, when cart 0's path cart has moved itself, so
// the followers stand exactly their interval behind it.
void PatrolMovement::LateUpdate() { Space(); }

void PatrolMovement::Space() {
  DollyManager* d = Dolly();
  if (!d) return;
  DollyCart* lead = d->CartAt(0);
  if (!lead) return;
  float ahead = Wrap01(lead->Position());
  // Written back only when wrapping changed it, so the cart and PlayerPathPosition hold the same
  // number.
  if (ahead != lead->Position()) lead->SetPosition(ahead);
  PlayerPathPosition = ahead;

  PatrolManager* patrol = patrolManager ? patrolManager.Get() : PatrolManager::Instance();
  const bool merging = patrol && patrol->CurrentState() == PatrolState::Merging;
  const int count = static_cast<int>(d->DollyCarts().size());
  // The running value, not the cart's stored position, is carried from cart to cart. A lead at
  // 0.02 with an interval of 0.05 puts the next two at -0.03 and -0.08. An empty slot is skipped
  // without leaving a gap.
  for (int i = 1; i < count; ++i) {
    DollyCart* cart = d->CartAt(i);
    if (!cart) continue;
    const float interval = merging ? cart->Interval : PathInterval;
    // A truncating remainder: it may be negative, and the closed path wraps it.
    ahead = std::fmod(ahead - interval, 1.f);
    cart->SetPosition(ahead);
  }
}

void PatrolMovement::Tap() {
  // Read before this tap is added, so the haptic reflects the boost built up so far. Intensity
  // starts from 1.2, above the clamp, and therefore stays at full strength until the boost share
  // passes about 0.29; sharpness rises as it falls.
  const float b = speedCurve.Evaluate(speedIndicator);
  const float intensity = std::clamp(framework::UsefulFunctions::Map(b, 0, 1, 1.2f, 0.5f), 0.f, 1.f);
  const float sharpness = framework::UsefulFunctions::Map(b, 0, 1, 0.3f, 1.f);
  framework::HapticManager::Haptic(intensity, sharpness);

  PatrolManager* patrol = patrolManager ? patrolManager.Get() : PatrolManager::Instance();
  // Weapons can be switched off, as happens when the guardians lose, and the routine is started
  // only on active ones.
  if (patrol)
    for (Guardian* g : patrol->Guardians())
      if (Weapon* w = g->Weapon())
        if (w->isActiveAndEnabled()) w->StartRoutine(w->ResetTrail());

  speedIndicator += tapIncrease;  // clamped by the next frame's step
  // Goes through the setter so the guardians turn at once; the cart itself reverses when the next
  // Update computes the speed.
  SetRotateTurnEnum(Toggle(rotateTurnEnum));
}

void PatrolMovement::ChangeInterval(std::function<void()> onComplete, float duration) {
  // Two tweens writing PathInterval would fight each other. The new one starts from the current
  // value, so a call halfway through continues from there. The target is the same each time: the
  // first call opens the gap from 0 to 0.05, later ones have nothing left to widen.
  intervalTween_.Kill();
  intervalTween_ = engine::To<float>(*this, [this] { return PathInterval; }, [this](float v) { PathInterval = v; },
                                     kPathInterval, duration)
                       .SetEase(changeCurve)
                       .SetLink(gameObject())
                       .OnComplete([onComplete = std::move(onComplete)] {
                         if (onComplete) onComplete();
                       });
}

// Call it with MergingIndex already pointing at the first of the three carts. If either manager is
// missing it returns without calling onComplete.
void PatrolMovement::MergeCarts(std::function<void()> onComplete) {
  DollyManager* d = Dolly();
  PatrolManager* patrol = patrolManager ? patrolManager.Get() : PatrolManager::Instance();
  if (!d || !patrol) return;
  // While Merging, Space reads Interval for every follower, so all of them need the current
  // spacing and not just the three that merge.
  for (const engine::Ref<DollyCart>& c : d->DollyCarts())
    if (c) c->Interval = PathInterval;
  const int i = patrol->MergingIndex;
  engine::Ref<DollyCart> first = d->CartAt(i);
  engine::Ref<DollyCart> second = d->CartAt(i + 1);
  engine::Ref<DollyCart> third = d->CartAt(i + 2);
  mergeTween_.Kill();
  // Shrinking both gaps slides the second cart onto the first and the third onto the second. With
  // the first at 0.40, the third goes from 0.30 to 0.40 and a cart behind it from 0.25 to 0.35, so
  // the tail closes up by itself.
  mergeTween_ = engine::Value(gameObject(), PathInterval, 0.f, kMergeDuration,
                              [second, third](float v) {
                                if (second) second->Interval = v;
                                if (third) third->Interval = v;
                              })
                    .SetEase(mergeCurve)
                    .OnComplete([this, first, second, onComplete = std::move(onComplete)] {
                      // The third cart survives, standing where the first was. Its Interval is now
                      // 0, which would put it on the cart ahead for as long as the state stays
                      // Merging; onComplete runs right after the removal, with the cart list
                      // already shortened.
                      if (DollyManager* dm = Dolly()) {
                        if (first) dm->RemoveCart(first.Get());
                        if (second) dm->RemoveCart(second.Get());
                      }
                      if (onComplete) onComplete();
                    });
}

// Calls stack: 0.06 becomes 0.12, then 0.24. One DeActivateSpeedReward undoes them all, because it
// restores the start speed instead of halving.
void PatrolMovement::ActivateSpeedReward(float, std::function<void()>) { guardSpeed *= 2; }

void PatrolMovement::DeActivateSpeedReward() { guardSpeed = TempSpeed; }

PatrolMovement::RotateTurn PatrolMovement::Toggle(RotateTurn turn) const {
  return turn == RotateTurn::Clockwise ? RotateTurn::CounterClockWise : RotateTurn::Clockwise;
}

void PatrolMovement::Ticket() { framework::TicketManager::EarnTicket(20); }

float PatrolMovement::GetNormalizedDistanceOnPath(engine::Vector3 position) {
  DollyManager* d = DollyManager::Instance();
  engine::SmoothPath* path = d ? d->dollyPath.Get() : nullptr;
  // The 0 returned here equals the path's start, so a caller cannot tell a missing path from a
  // point at the beginning.
  if (!path || DollyWaypointLength <= 0) return 0;
  return path->FindClosestPoint(position, 0, -1, kClosestPointSteps) / DollyWaypointLength;
}

// On false the caller must not use lo and hi: the early returns leave them untouched, while the
// final check has already written them.
bool PatrolMovement::NormalizedDistanceOnPathRange(engine::Vector3 position, float& lo, float& hi,
                                                   std::size_t* sample) {
  DollyManager* d = DollyManager::Instance();
  engine::SmoothPath* path = d ? d->dollyPath.Get() : nullptr;
  if (!path || DollyWaypointLength <= 0 || path->waypointCount() < 2) return false;
  float a = 0, b = 0;
  path->ClosestPointBracket(position, kClosestPointSteps, a, b, sample);
  // The refinement's last midpoint may round a hair past the bracket.
  const float margin = 0.01f / static_cast<float>(kClosestPointSteps);
  a -= margin;
  b += margin;
  // Written as a negated condition so that a NaN is refused too. A bracket reaching below 0 or up
  // to the path's end would continue on the other side of the seam, which a single lo..hi range
  // cannot express.
  if (!(a >= 0 && b < path->MaxPos())) return false;
  lo = a / DollyWaypointLength;
  hi = b / DollyWaypointLength;
  return lo >= 0 && hi < 1;
}

float PatrolMovement::GetNormalizedDistanceToPlayer(float position) { return std::fabs(position - PlayerPathPosition); }

}  // namespace battle
