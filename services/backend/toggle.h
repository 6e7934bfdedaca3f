#pragma once
// A two-state switch with a sliding knob: a press flips it, paints the background and moves
// the knob, then raises OnToggleChanged.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace services {

class Toggle : public engine::Component {
 public:
  // Settings.
  engine::Ref<engine::ui::RectTransform> toggle;  // the knob
  engine::Ref<engine::ui::Graphic> background;
  engine::Color checkedColor{0.3f, 0.8f, 0.4f, 1};
  engine::Vector2 checkedPosition{60, 0};
  engine::Vector2 unCheckedPosition{-60, 0};

  engine::Event<> OnToggleChanged;

  bool IsCheck() const { return isCheck; }
  void OnPointerDown(const engine::ui::PointerEventData& data);
  void Awake() override;

 private:
  engine::Color unCheckedColor;
  bool isCheck = false;
};

}  // namespace services
