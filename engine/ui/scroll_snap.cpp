/*
 * Turns a page index into a position of the content and back, and moves the content between such
 * positions. The shared state is the content's anchored position along the axis: OffsetOfPage and
 * PageAt convert between it and a page, and UpdateCurrent derives the current page from it and
 * raises the event. GoToPage picks the target and Update eases toward it; a drag writes the offset
 * directly and hands over to GoToPage on release.
 */
#include "engine/ui/scroll_snap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

RectTransform* ScrollSnap::viewport() const {
  if (RectTransform* v = viewport_.Get()) return v;
  return gameObject().GetComponent<RectTransform>();
}

int ScrollSnap::pageCount() const {
  RectTransform* c = content();
  if (!c) return 0;
  int n = 0;
  // Layout skips the same children, so the pages it places are numbered 0 to pageCount() - 1
  // without gaps.
  for (auto& ch : c->gameObject().children())
    if (ch->activeSelf() && !ch->destroyPending()) ++n;
  return n;
}

// Above zero on every path, so PageAt can divide by it; a viewport with no size yet gives 1.
float ScrollSnap::Spacing() const {
  if (pageSpacing_ > 0) return pageSpacing_;
  RectTransform* v = viewport();
  if (!v) return 1;
  Vector2 s = v->size();
  float d = axis_ == SnapAxis::Horizontal ? s.x : s.y;
  return d > 0 ? d : 1;
}

void ScrollSnap::Layout() {
  RectTransform* c = content();
  if (!c) return;
  float sp = Spacing();
  int n = pageCount();
  RectTransform* v = viewport();
  Vector2 view = v ? v->size() : Vector2{sp, sp};
  bool h = axis_ == SnapAxis::Horizontal;
  // Pages run right (or down) from the content's pivot; the content slides under the view's centre.
  float keep = Offset();
  // With the content anchored at its parent's centre and pivoted on its leading edge, an offset of
  // zero puts the start of page 0 on that centre.
  c->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  c->SetPivot(h ? Vector2{0, 0.5f} : Vector2{0.5f, 1});
  c->SetSizeDelta(h ? Vector2{sp * static_cast<float>(n), view.y} : Vector2{view.x, sp * static_cast<float>(n)});
  int i = 0;
  for (auto& ch : c->gameObject().children()) {
    if (!ch->activeSelf() || ch->destroyPending()) continue;
    RectTransform& r = EnsureRectTransform(*ch);
    r.SetAnchors(h ? Vector2{0, 0.5f} : Vector2{0.5f, 1}, h ? Vector2{0, 0.5f} : Vector2{0.5f, 1});
    r.SetPivot({0.5f, 0.5f});
    float at = sp * (static_cast<float>(i) + 0.5f);
    r.SetAnchoredPosition(h ? Vector2{at, 0} : Vector2{0, -at});
    ++i;
  }
  // Written back last, so a new layout leaves the content at the offset it had before.
  SetOffset(keep);
}

float ScrollSnap::Offset() const {
  RectTransform* c = content();
  if (!c) return 0;
  Vector2 a = c->anchoredPosition();
  return axis_ == SnapAxis::Horizontal ? a.x : a.y;
}

void ScrollSnap::SetOffset(float o) {
  RectTransform* c = content();
  if (!c) return;
  Vector2 a = c->anchoredPosition();
  (axis_ == SnapAxis::Horizontal ? a.x : a.y) = o;
  c->SetAnchoredPosition(a);
}

// With a spacing of 800, page 2 is centred at -(2 + 0.5) * 800 = -2000 horizontally and at +2000
// vertically, where the content moves up. PageAt is the exact inverse.
float ScrollSnap::OffsetOfPage(int page) const {
  float at = Spacing() * (static_cast<float>(page) + 0.5f);
  return axis_ == SnapAxis::Horizontal ? -at : at;
}

float ScrollSnap::PageAt(float offset) const {
  float at = axis_ == SnapAxis::Horizontal ? -offset : offset;
  return at / Spacing() - 0.5f;
}

void ScrollSnap::UpdateCurrent() {
  int n = pageCount();
  // Without pages the clamp below would get an upper bound of -1, under its lower one.
  if (n == 0) return;
  int page = std::clamp(static_cast<int>(std::lround(PageAt(Offset()))), 0, n - 1);
  if (page != current_) {
    // Stored before the event, so a listener that asks for currentPage gets the new page.
    current_ = page;
    onPageChanged.Invoke(page);
  }
}

void ScrollSnap::SetStartingPage(int page) {
  // Only the lower bound is applied here; Start and GoToPage clamp to the pages that exist by
  // then.
  startingPage_ = std::max(0, page);
  if (started_) GoToPage(startingPage_, SnapMotion::Instant);
  else current_ = target_ = startingPage_;  // what the carousel will show once it starts
}

void ScrollSnap::GoToPage(int page, SnapMotion motion) {
  int n = pageCount();
  if (n == 0) return;
  // Pages may have been added, removed or hidden since the last layout, and the target needs their
  // present places.
  Layout();
  target_ = std::clamp(page, 0, n - 1);
  if (motion == SnapMotion::Instant) {
    snapping_ = false;
    SetOffset(OffsetOfPage(target_));
  } else {
    // Nothing moves yet: Update carries the content there over the next frames.
    snapping_ = true;
  }
  UpdateCurrent();
}

// Steps from the target, not the current page, so two quick calls during one animation go two
// pages on.
void ScrollSnap::NextPage() { GoToPage(target_ + 1); }
void ScrollSnap::PreviousPage() { GoToPage(target_ - 1); }

void ScrollSnap::Start() {
  started_ = true;
  Layout();
  int n = pageCount();
  if (n > 0) {
    target_ = std::clamp(startingPage_, 0, n - 1);
    SetOffset(OffsetOfPage(target_));
  }
  current_ = target_;  // the starting page is no change
}

void ScrollSnap::Update() {
  if (!snapping_ || dragging_) return;
  float want = OffsetOfPage(target_);
  float now = Offset();
  float dt = engine().time().unscaledDeltaTime;
  // Covers a share of the remaining distance: at speed 12 and a 1/60 s frame that is 0.2, so 160
  // of 800 units. The cap at 1 keeps a long frame from overshooting.
  float next = now + (want - now) * std::clamp(snapSpeed_ * dt, 0.f, 1.f);
  // Shrinking steps would approach the target without reaching it, so the last half unit is taken
  // at once.
  if (std::fabs(want - next) < 0.5f) {
    next = want;
    snapping_ = false;
  }
  SetOffset(next);
  UpdateCurrent();
}

void ScrollSnap::OnBeginDrag(PointerEventData& data) {
  if (pageCount() == 0) return;
  Layout();
  dragging_ = true;
  snapping_ = false;
  lastPointer_ = data.pressPosition;  // the way to the drag threshold counts too
  dragStartPage_ = PageAt(Offset());
}

void ScrollSnap::OnDrag(PointerEventData& data) {
  if (!dragging_) return;
  RectTransform* v = viewport();
  Vector2 d = data.position - lastPointer_;
  if (v) {
    // Both points go through the viewport's transform, so the difference is in its local units and
    // the content keeps up with the pointer when the canvas is scaled.
    Vector3 a = v->transform().InverseTransformPoint({lastPointer_.x, lastPointer_.y, 0});
    Vector3 b = v->transform().InverseTransformPoint({data.position.x, data.position.y, 0});
    d = (b - a).xy();
  }
  lastPointer_ = data.position;
  int n = pageCount();
  float moved = Offset() + (axis_ == SnapAxis::Horizontal ? d.x : d.y);
  // Half a page of give beyond either end.
  float lo = OffsetOfPage(axis_ == SnapAxis::Horizontal ? n - 1 : 0);
  // Horizontal offsets fall as pages rise, so the last page is the lower bound there. Five pages
  // of 800 give -3600 to -400, widened by the give to -4000 to 0.
  float hi = OffsetOfPage(axis_ == SnapAxis::Horizontal ? 0 : n - 1);
  float give = Spacing() / 2;
  SetOffset(std::clamp(moved, lo - give, hi + give));
  UpdateCurrent();
}

void ScrollSnap::OnEndDrag(PointerEventData&) {
  if (!dragging_) return;
  dragging_ = false;
  float page = PageAt(Offset());
  float moved = page - dragStartPage_;
  int from = static_cast<int>(std::lround(dragStartPage_));
  int to = static_cast<int>(std::lround(page));
  // A drag from page 2 to 2.25 still rounds to 2, but 0.25 passes the default threshold of 0.15
  // and turns to page 3. Beyond either end, GoToPage clamps the result.
  if (to == from && std::fabs(moved) >= swipeThreshold_) to = from + (moved > 0 ? 1 : -1);
  GoToPage(to);
}

}  // namespace engine::ui
