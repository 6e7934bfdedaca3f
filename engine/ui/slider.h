#pragma once
// A value between a minimum and a maximum, shown by a fill rectangle (its anchors span the
// filled part) and an optional handle. Bars use it read-only; an interactable slider also
// follows the pointer.
#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler {
 public:
  float value() const { return value_; }
  void SetValue(float v);  // clamped (and rounded with whole numbers); listeners run on a change
  void SetValueWithoutNotify(float v);
  float minValue() const { return min_; }
  void SetMinValue(float v);
  float maxValue() const { return max_; }
  void SetMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool v);
  float normalizedValue() const;  // 0 when min equals max
  void SetNormalizedValue(float v);
  SliderDirection direction() const { return direction_; }
  void SetDirection(SliderDirection d);
  RectTransform* fillRect() const { return fill_.Get(); }
  void SetFillRect(RectTransform* r);
  RectTransform* handleRect() const { return handle_.Get(); }
  void SetHandleRect(RectTransform* r);
  UIEvent<float> onValueChanged;

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void Awake() override;

 private:
  float Clamp(float v) const;
  void UpdateVisuals();
  void FollowPointer(const PointerEventData& data);

  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
  bool wholeNumbers_ = false;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  Ref<RectTransform> fill_;
  Ref<RectTransform> handle_;
};

}  // namespace engine::ui
