/*
 * Scrolls by moving the content's Transform, measuring both rectangles in the viewport's own space
 * so that canvas scale drops out. Drags, inertia and the normalised setters all end in
 * MoveContent, which reports a move to onValueChanged. Drags and inertia pass through ClampDelta
 * first; the setters go straight to the position asked for. OnDrag leaves a velocity behind, and
 * LateUpdate spends it once the drag has ended.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.Get()) return v;
  return gameObject().GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  RectTransform* v = viewport();
  if (!v) return {};
  Rect r = v->rect();
  return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  RectTransform* c = content();
  RectTransform* v = viewport();
  if (!c || !v) return {};
  // Inverted extremes let the first corner replace both ends; taking all four corners gives the
  // enclosing box of turned content.
  Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  for (Vector3 w : c->WorldCorners()) {
    Vector3 p = v->transform().InverseTransformPoint(w);
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  return b;
}

float ScrollRect::Normalized(int axis) const {
  Bounds c = ContentBounds(), v = ViewBounds();
  float cMin = axis == 0 ? c.min.x : c.min.y, vMin = axis == 0 ? v.min.x : v.min.y;
  float hidden = axis == 0 ? c.size().x - v.size().x : c.size().y - v.size().y;
  // With no size difference there is nothing to divide by, so the answer is one end or the other.
  // Otherwise, content from -350 to 650 in a view from -200 to 200 hides 600 and gives 150 / 600 =
  // 0.25.
  if (std::fabs(hidden) < kEpsilon) return vMin > cMin + kEpsilon ? 1.f : 0.f;
  return (vMin - cMin) / hidden;
}

Vector2 ScrollRect::normalizedPosition() const { return {Normalized(0), Normalized(1)}; }

void ScrollRect::SetNormalized(int axis, float value) {
  Bounds c = ContentBounds(), v = ViewBounds();
  float cMin = axis == 0 ? c.min.x : c.min.y, vMin = axis == 0 ? v.min.x : v.min.y;
  float hidden = axis == 0 ? c.size().x - v.size().x : c.size().y - v.size().y;
  float target = vMin - value * hidden;
  Vector2 d{};
  (axis == 0 ? d.x : d.y) = target - cMin;
  MoveContent(d);
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  // Each axis moves and notifies by itself, so a listener can see the new x with the old y.
  SetNormalized(0, p.x);
  SetNormalized(1, p.y);
}
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }

void ScrollRect::MoveContent(Vector2 d) {
  RectTransform* c = content();
  RectTransform* v = viewport();
  if (!c || !v || (d.x == 0 && d.y == 0)) return;
  const Transform& vt = v->transform();
  // Subtracting the transformed origin drops the viewport's position and leaves a pure offset in
  // world space.
  Vector3 worldDelta = vt.TransformPoint({d.x, d.y, 0}) - vt.TransformPoint({0, 0, 0});
  c->transform().SetPosition(c->transform().position() + worldDelta);
  onValueChanged.Invoke(normalizedPosition());
}

Vector2 ScrollRect::ClampDelta(Vector2 d) const {
  if (!horizontal_) d.x = 0;
  if (!vertical_) d.y = 0;
  if (movementType_ == MovementType::Unrestricted) return d;
  Bounds c = ContentBounds(), v = ViewBounds();
  auto clampAxis = [](float delta, float cMin, float cMax, float vMin, float vMax) {
    float cSize = cMax - cMin, vSize = vMax - vMin;
    if (cSize <= vSize) return 0.f;  // nothing hidden: nothing to scroll
    // After the move the content must still cover the view.
    float lo = vMax - cMax, hi = vMin - cMin;
    // Content from -350 to 650 over a view from -200 to 200 may move by -450 to 150. The content
    // is larger here, so lo is below hi, as std::clamp needs.
    return std::clamp(delta, lo, hi);
  };
  return {clampAxis(d.x, c.min.x, c.max.x, v.min.x, v.max.x), clampAxis(d.y, c.min.y, c.max.y, v.min.y, v.max.y)};
}

Vector2 ScrollRect::ScreenToView(Vector2 s) const {
  RectTransform* v = viewport();
  if (!v) return s;
  return v->transform().InverseTransformPoint({s.x, s.y, 0}).xy();
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  dragging_ = true;
  velocity_ = {};
  lastPointer_ = data.pressPosition;  // the way to the drag threshold counts too
  lastDragTime_ = engine().time().unscaledTime;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_) return;
  Vector2 d = ScreenToView(data.position) - ScreenToView(lastPointer_);
  // The whole pointer step is used up even when the content was clamped, so turning back at an
  // edge moves it at once.
  lastPointer_ = data.position;
  Vector2 moved = ClampDelta(d);
  MoveContent(moved);
  double now = engine().time().unscaledTime;
  double dt = now - lastDragTime_;
  lastDragTime_ = now;
  // The clamped move counts, so a drag pushing against the edge leaves no speed. If the clock has
  // not advanced, the former velocity stands.
  if (dt > 0) velocity_ = moved / static_cast<float>(dt);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
  dragging_ = false;
  if (!inertia_) velocity_ = {};
}

void ScrollRect::LateUpdate() {
  if (dragging_ || (velocity_.x == 0 && velocity_.y == 0)) return;
  float dt = engine().time().unscaledDeltaTime;
  if (dt <= 0) return;
  Vector2 want = velocity_ * dt;
  Vector2 moved = ClampDelta(want);
  MoveContent(moved);
  // An axis that was clamped has hit its edge and stops; the other keeps going.
  if (moved.x != want.x) velocity_.x = 0;
  if (moved.y != want.y) velocity_.y = 0;
  // The power makes the decay independent of frame rate: at 0.135, a speed of 1000 falls to 135
  // after one second, in one step or many. Such decay only creeps towards zero, so speeds below 1
  // are cut off.
  velocity_ = velocity_ * std::pow(decelerationRate_, dt);
  if (velocity_.Magnitude() < 1) velocity_ = {};
}

}  // namespace engine::ui
