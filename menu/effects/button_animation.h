#pragma once
// Shrinks or grows a button while it is held (by scaleSizeMultiplier), and scales it back
// to its starting size on release. Sits on the button's object, beside the button, so it
// hears the same presses; a button that is not interactable does not react.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_events.h"

namespace menu {

class ButtonAnimation : public engine::Component,
                        public engine::ui::IPointerDownHandler,
                        public engine::ui::IPointerUpHandler {
 public:
  engine::Ref<engine::ui::Button> button;  // default: the button on this object
  float scaleSizeMultiplier = 0.9f;
  float scaleDuration = 0.1f;  // seconds

  engine::Ref<engine::GameObject> buttonTransform;
  engine::Vector3 initialSize{1, 1, 1};

  void Awake() override;
  void OnPointerDown(engine::ui::PointerEventData& eventData) override;
  void OnPointerUp(engine::ui::PointerEventData& eventData) override;

 private:
  bool Reacts() const;
};

}  // namespace menu
