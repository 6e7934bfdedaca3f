#pragma once
// A snapping carousel: the content's active children are pages laid out one page spacing
// apart along an axis; a drag moves them and a release snaps to the nearest page, or to the
// neighbour in the drag's direction when the drag went past the swipe threshold. Page turns
// animate on real time, so a carousel works while game time is stopped.
//
// The carousel owns the layout of its pages: their anchors, pivots and positions, and the
// content's, are set by Layout (run when it starts and by the page controls).
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class RectTransform;

enum class SnapAxis { Horizontal, Vertical };
enum class SnapMotion { Animated, Instant };

class ScrollSnap : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  RectTransform* content() const { return content_.Get(); }
  void SetContent(RectTransform* r) { content_ = Ref<RectTransform>(r); }
  RectTransform* viewport() const;  // the one set, else its own rectangle
  void SetViewport(RectTransform* r) { viewport_ = Ref<RectTransform>(r); }
  SnapAxis axis() const { return axis_; }
  void SetAxis(SnapAxis a) { axis_ = a; }
  // Distance between page centres; 0 uses the viewport's size along the axis.
  float pageSpacing() const { return pageSpacing_; }
  void SetPageSpacing(float s) { pageSpacing_ = s > 0 ? s : 0; }
  float snapSpeed() const { return snapSpeed_; }  // per second, of the remaining distance
  void SetSnapSpeed(float s) { snapSpeed_ = s > 0 ? s : 1; }
  // Fraction of a page a drag must go to turn the page.
  float swipeThreshold() const { return swipeThreshold_; }
  void SetSwipeThreshold(float t) { swipeThreshold_ = t; }
  int startingPage() const { return startingPage_; }
  void SetStartingPage(int page);  // shown at once if the carousel has started

  int pageCount() const;
  // The page nearest to the view now (changes during drags and snaps).
  int currentPage() const { return current_; }
  // Where the carousel is heading (the current page when at rest).
  int targetPage() const { return target_; }
  bool isSnapping() const { return snapping_; }
  bool dragging() const { return dragging_; }

  void GoToPage(int page, SnapMotion motion = SnapMotion::Animated);  // clamped to the pages
  void NextPage();
  void PreviousPage();
  void Layout();

  // Raised with the new current page.
  UIEvent<int> onPageChanged;

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void Start() override;
  void Update() override;

 private:
  float Spacing() const;
  float Offset() const;  // content offset along the axis
  void SetOffset(float o);
  float OffsetOfPage(int page) const;
  float PageAt(float offset) const;  // continuous page index
  void UpdateCurrent();

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  SnapAxis axis_ = SnapAxis::Horizontal;
  float pageSpacing_ = 0;
  float snapSpeed_ = 12;
  float swipeThreshold_ = 0.15f;
  int startingPage_ = 0;
  int current_ = 0;
  int target_ = 0;
  bool snapping_ = false;
  bool dragging_ = false;
  bool started_ = false;
  Vector2 lastPointer_;
  float dragStartPage_ = 0;
};

}  // namespace engine::ui
