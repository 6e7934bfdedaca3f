/*
 * Keeps a value within its range and shows it through the anchors of the fill and handle
 * rectangles. Changes by code or pointer meet in SetValue, which clamps, redraws and then tells
 * the listeners if the stored value differs. Pointer input first becomes a fraction of the track
 * and reaches SetValue through SetNormalizedValue.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void Slider::Awake() {
  Selectable::Awake();
  UpdateVisuals();
}

float Slider::Clamp(float v) const {
  // NaN would pass through std::clamp unchanged, and as it never equals itself every later
  // comparison would report a change.
  if (std::isnan(v)) v = min_;
  // The bounds are sorted because a minimum above the maximum is accepted, and std::clamp needs
  // them in order.
  v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  if (wholeNumbers_) v = std::round(v);
  return v;
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clamp(v);
  UpdateVisuals();
}

void Slider::SetValue(float v) {
  float before = value_;
  SetValueWithoutNotify(v);
  // Compares the stored results, so setting 5 on a 0 to 1 slider already at 1 raises nothing.
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
  min_ = v;
  // Fits the old value into the new range, which may notify, and redraws even if it stays, since
  // its fraction has changed.
  SetValue(value_);
}
void Slider::SetMaxValue(float v) {
  max_ = v;
  SetValue(value_);
}
void Slider::SetWholeNumbers(bool v) {
  wholeNumbers_ = v;
  SetValue(value_);
}

float Slider::normalizedValue() const {
  if (min_ == max_) return 0;
  return std::clamp((value_ - min_) / (max_ - min_), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float v) { SetValue(min_ + (max_ - min_) * std::clamp(v, 0.f, 1.f)); }

void Slider::SetDirection(SliderDirection d) {
  direction_ = d;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r) {
  fill_ = Ref<RectTransform>(r);
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
  handle_ = Ref<RectTransform>(r);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  bool vertical = direction_ == SliderDirection::BottomToTop || direction_ == SliderDirection::TopToBottom;
  bool reversed = direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
  int axis = vertical ? 1 : 0;
  auto set = [&](Vector2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
  if (RectTransform* f = fill_.Get()) {
    Vector2 lo{0, 0}, hi{1, 1};
    // At 0.25 a reversed fill spans 0.75 to 1, growing from the far end.
    if (reversed) set(lo, 1 - n);
    else set(hi, n);
    f->SetAnchors(lo, hi);
  }
  if (RectTransform* h = handle_.Get()) {
    Vector2 lo{0, 0}, hi{1, 1};
    // Both anchors share this point along the axis, so the handle keeps its own size there and
    // only moves.
    float at = reversed ? 1 - n : n;
    set(lo, at);
    set(hi, at);
    h->SetAnchors(lo, hi);
  }
}

void Slider::FollowPointer(const PointerEventData& data) {
  // The fill's anchors are fractions of its parent, so the pointer is measured against that same
  // rectangle.
  RectTransform* area = fill_ && fill_->parentRect() ? fill_->parentRect() : gameObject().GetComponent<RectTransform>();
  if (!area) return;
  Vector3 local = area->transform().InverseTransformPoint({data.position.x, data.position.y, 0});
  Rect r = area->rect();
  bool vertical = direction_ == SliderDirection::BottomToTop || direction_ == SliderDirection::TopToBottom;
  bool reversed = direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
  float span = vertical ? r.height : r.width;
  if (span <= 0) return;
  // The rectangle's origin depends on its pivot: for a width of 200 starting at -100, a local x of
  // -50 gives 50 / 200 = 0.25.
  float n = vertical ? (local.y - r.y) / span : (local.x - r.x) / span;
  n = std::clamp(n, 0.f, 1.f);
  SetNormalizedValue(reversed ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (IsInteractable()) FollowPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
  if (IsInteractable()) FollowPointer(data);
}

}  // namespace engine::ui
