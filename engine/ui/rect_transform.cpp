/*
 * Derives a rectangle's size and position from its parent's rectangle and keeps the anchored
 * position in step with the Transform. Reading the anchored position first absorbs whatever moved
 * the Transform, and the setters end by writing the local position back. Sizes are worked out on
 * demand up the chain of parents, so a layout change has to rewrite positions alone.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine::ui {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

// Only the direct parent counts: a plain object in between cuts the rectangle off from those
// higher up.
RectTransform* RectTransform::parentRect() const {
  GameObject* p = gameObject().parent();
  return p ? p->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
  RectTransform* p = parentRect();
  return p ? p->rect() : Rect{};
}

Vector2 RectTransform::size() const {
  Rect p = ParentRect();
  // With both anchors at one point the span is zero and the size is sizeDelta_; stretched over a
  // 200x100 parent, a delta of (-20, -20) gives 180x80.
  return Mul(anchorMax_ - anchorMin_, {p.width, p.height}) + sizeDelta_;
}

Rect RectTransform::rect() const {
  Vector2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vector2 RectTransform::AnchorReference() const {
  Rect p = ParentRect();
  Vector2 origin{p.x, p.y}, extent{p.width, p.height};
  Vector2 lo = origin + Mul(anchorMin_, extent);
  Vector2 hi = origin + Mul(anchorMax_, extent);
  // Stretched anchors have no single point, so the pivot picks one between them: (0, 0) to (1, 1)
  // with pivot 0.5 gives the parent's middle.
  return lo + Mul(hi - lo, pivot_);
}

void RectTransform::Absorb() const {
  Vector3 lp = transform().localPosition();
  RectTransform* par = parentRect();
  // An unchanged position under the same parent keeps anchored_; a move or a new parent derives it
  // again. With the reference at (540, -960), a local position of (400, -900) gives (-140, 60).
  if (synced_ && lastParent_.Get() == par && lp.x == lastLocal_.x && lp.y == lastLocal_.y) return;
  anchored_ = lp.xy() - AnchorReference();
  lastLocal_ = lp.xy();
  lastParent_ = Ref<RectTransform>(par);
  synced_ = true;
}

void RectTransform::WriteLocal() {
  Vector2 p = AnchorReference() + anchored_;
  Vector3 lp = transform().localPosition();
  transform().SetLocalPosition({p.x, p.y, lp.z});
  // Recording the written position keeps the next Absorb from taking it for an outside move.
  lastLocal_ = p;
  lastParent_ = Ref<RectTransform>(parentRect());
  synced_ = true;
}

template <class Fn>
void RectTransform::ChangeLayout(Fn&& fn) {
  // Every rectangle below keeps its anchored position: read them all under the old layout,
  // change it, then write them back top-down.
  std::vector<RectTransform*> tree = gameObject().GetComponentsInChildren<RectTransform>(true);
  // Absorb measures against the parent's current rectangle, so it must run before fn; later, an
  // unread move would be measured from the new anchor point.
  for (RectTransform* r : tree) r->Absorb();
  fn();
  for (RectTransform* r : tree) r->WriteLocal();
}

void RectTransform::Awake() { Absorb(); }

Vector2 RectTransform::anchoredPosition() const {
  Absorb();
  return anchored_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  Absorb();
  anchored_ = v;
  WriteLocal();
}

void RectTransform::SetAnchorMin(Vector2 v) {
  ChangeLayout([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
  ChangeLayout([&] { anchorMax_ = v; });
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  ChangeLayout([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}
void RectTransform::SetPivot(Vector2 v) {
  ChangeLayout([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
  ChangeLayout([&] { sizeDelta_ = v; });
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const { return anchoredPosition() + Mul(sizeDelta_, Vector2::one() - pivot_); }

void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 offset = v - offsetMin();
  // The upper-right corner stays put: with pivot 0.5 and zero delta and position, an offset of
  // (10, 20) makes the delta (-10, -20) and the position (5, 10), so offsetMax is still zero.
  ChangeLayout([&] {
    sizeDelta_ -= offset;
    anchored_ += Mul(offset, Vector2::one() - pivot_);
  });
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 offset = v - offsetMax();
  ChangeLayout([&] {
    sizeDelta_ += offset;
    anchored_ += Mul(offset, pivot_);
  });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float s) {
  Rect p = ParentRect();
  ChangeLayout([&] {
    if (axis == Axis::Horizontal)
      sizeDelta_.x = s - p.width * (anchorMax_.x - anchorMin_.x);
    else
      sizeDelta_.y = s - p.height * (anchorMax_.y - anchorMin_.y);
  });
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  Rect r = rect();
  const Transform& t = transform();
  return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
          t.TransformPoint({r.x + r.width, r.y + r.height, 0}), t.TransformPoint({r.x + r.width, r.y, 0})};
}

Vector3 RectTransform::WorldCenter() const {
  Rect r = rect();
  return transform().TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
}

RectTransform& EnsureRectTransform(GameObject& object) {
  if (auto* r = object.GetComponent<RectTransform>()) return *r;
  return *object.AddComponent<RectTransform>();
}

GameObject& CreateUIObject(GameObject& parent, std::string name) {
  GameObject& g = parent.CreateChild(std::move(name));
  EnsureRectTransform(g);
  return g;
}

}  // namespace engine::ui
