/*
 * Awake connects pointer presses on this object to the flip, which updates whichever visuals are
 * set before raising its event, so listeners already read the new state.
 */
#include "services/backend/toggle.h"

#include "engine/core/game_object.h"
#include "engine/ui/event_trigger.h"

namespace services {

void Toggle::Awake() {
  auto* trigger = GetComponent<engine::ui::EventTrigger>();
  if (!trigger) trigger = gameObject().AddComponent<engine::ui::EventTrigger>();
  engine::ui::EventTrigger::Entry entry;
  entry.eventID = engine::ui::EventTriggerType::PointerDown;
  // The listener holds a Ref and checks it, so a press after this toggle is gone does nothing.
  engine::Ref<Toggle> self(this);
  entry.callback.AddListener([self](const engine::ui::PointerEventData& d) {
    if (Toggle* t = self.Get()) t->OnPointerDown(d);
  });
  trigger->triggers.push_back(std::move(entry));
  // The background's starting colour becomes the unchecked one.
  if (engine::ui::Graphic* g = background.Get()) unCheckedColor = g->color();
}

void Toggle::OnPointerDown(const engine::ui::PointerEventData&) {
  isCheck = !isCheck;
  if (engine::ui::Graphic* g = background.Get()) g->SetColor(isCheck ? checkedColor : unCheckedColor);
  if (engine::ui::RectTransform* knob = toggle.Get())
    knob->SetAnchoredPosition(isCheck ? checkedPosition : unCheckedPosition);
  OnToggleChanged.Raise();
}

}  // namespace services
