/*
 * Enabling resolves the points to canvas positions and starts one endless routine, which moves the
 * hand to each point in turn and then changes its pose if the point asks for it. The pose is kept
 * in pressed_ from one point to the next and across laps. The tweens share one id, so disabling
 * can end them together with the routine before it resets the hand.
 */
#include "battle_ui/guidance/path_ftue.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/extensions/useful_functions.h"
#include "framework/ui/tap_feedback.h"

namespace battle_ui {

using engine::TimeStream;
using engine::Vector2;

void PathFtue::Awake() {
  _tapFeedbackController = engine().FindObjectOfType<framework::TapFeedbackController>();
  canvas = GetComponentInParent<engine::ui::Canvas>();
}

// Positions are taken afresh on each enable; a target that moves while the hand is walking is not
// followed until the next one.
void PathFtue::OnEnable() {
  InitPoints();
  routine_ = StartRoutine(HandRoutine());
}

void PathFtue::Start() { PlaceHandAtFirstPoint(); }

void PathFtue::OnDisable() {
  // The routine and the tweens end first, or they would move the hand again after it is put back.
  routine_.Kill();
  engine::TweenSystem::Of(engine()).Kill(kTweenId);
  PlaceHandAtFirstPoint();
  if (auto* hand = handT.Get()) hand->transform().SetLocalRotation(engine::Quaternion::identity());
  pressed_ = false;
}

void PathFtue::PlaceHandAtFirstPoint() {
  if (auto* hand = handT.Get(); hand && !points.empty()) hand->SetAnchoredPosition(points.front().targetPos);
}

void PathFtue::InitPoints() {
  for (PathPoint& point : points) {
    engine::GameObject* target = point.target.Get();
    if (!target) {
      engine::log::Warning("PathFtue: a point has no target; it keeps its last position");
      continue;
    }
    // The anchored position is copied unconverted, so a rectangle target must share the hand's
    // parent space and anchors for the hand to land on it.
    if (auto* rect = target->GetComponent<engine::ui::RectTransform>()) {
      point.targetPos = rect->anchoredPosition();
    } else if (auto* c = canvas.Get()) {
      point.targetPos = framework::UsefulFunctions::WorldToCanvasPosition(target->transform(), *c);
    } else {
      engine::log::Warning("PathFtue: no canvas to place a world target on");
    }
  }
}

engine::Routine PathFtue::HandRoutine() {
  pressed_ = false;
  if (points.empty()) {
    engine::log::Warning("PathFtue: no points to walk");
    co_return;
  }
  std::size_t i = 0;
  double lapStart = engine().time().unscaledTime;
  while (true) {
    if (i >= points.size()) {
      if (!isLooped) PlaceHandAtFirstPoint();
      i = 0;
      // A lap of zero-distance points with nothing to press takes no time: give the frame back.
      if (engine().time().unscaledTime == lapStart) co_await engine::NextFrame();
      lapStart = engine().time().unscaledTime;
    }
    // A copy, because a reference into the vector could dangle if the points change during the
    // waits below.
    const PathPoint point = points[i];
    co_await MovePosition(point.targetPos, point.handSpeed);
    // Only a change of flag plays a turn: false, true, true, false presses once at the second
    // point and releases once at the fourth.
    if (point.shouldFingerPress != pressed_) {
      if (point.shouldFingerPress) co_await Tap(0.4f, false);
      else co_await Untap(0.2f);
      pressed_ = point.shouldFingerPress;
    }
    ++i;
  }
}

engine::Routine PathFtue::MovePosition(Vector2 target, float speed) {
  engine::ui::RectTransform* hand = handT.Get();
  if (!hand) co_return;
  const float distance = Vector2::Distance(hand->anchoredPosition(), target);
  // A speed of 0 (or less) cannot reach anything: the hand goes there at once.
  const float duration = speed > 0 ? distance / speed : 0;
  if (duration <= 0) {
    hand->SetAnchoredPosition(target);
    co_return;
  }
  engine::Tween move = engine::AnchorPos(*hand, target, duration).SetId(kTweenId).SetUpdate(TimeStream::Real);
  co_await engine::WaitSeconds(duration, TimeStream::Real);
  // Tweens advance after routines: the hand arrives with the wait, not a frame later.
  if (move.IsActive()) move.Complete();
}

engine::Routine PathFtue::Tap(float duration, bool useParticle) {
  engine::ui::RectTransform* hand = handT.Get();
  if (!hand) co_return;
  engine::LocalRotate(hand->transform(), {xRotation, yRotation, zRotation}, duration)
      .SetId(kTweenId)
      .SetUpdate(TimeStream::Real);
  // The wait ends 0.1 s before the turn does: a 0.4 s tap returns after 0.3 s and the next move
  // begins while the hand is still tilting.
  co_await engine::WaitSeconds(duration > 0.1f ? duration - 0.1f : 0, TimeStream::Real);
  if (!useParticle) co_return;
  // Fetched again, since the hand may be gone after the wait.
  hand = handT.Get();
  if (auto* ripples = _tapFeedbackController.Get(); ripples && hand) {
    const engine::Vector3 at = hand->transform().position();
    ripples->PlayParticle({at.x, at.y});
  }
}

engine::Routine PathFtue::Untap(float duration) {
  engine::ui::RectTransform* hand = handT.Get();
  if (!hand) co_return;
  engine::LocalRotate(hand->transform(), {0, 0, 0}, duration).SetId(kTweenId).SetUpdate(TimeStream::Real);
  co_await engine::WaitSeconds(duration, TimeStream::Real);
}

}  // namespace battle_ui
