#pragma once
// Listener registration on an event trigger, one pointer event type at a time. A trigger's
// entries of one type are addressed through the first of them.
#include "engine/ui/event_trigger.h"

namespace framework {

class EventTriggerExtensions {
 public:
  using Listener = engine::ui::UIEvent<const engine::ui::PointerEventData&>::Listener;

  // Adds to the first entry of that type, or appends a new entry when there is none. The id
  // removes it again.
  static engine::ui::ListenerId AddListener(engine::ui::EventTrigger& trigger, engine::ui::EventTriggerType triggerType,
                                            Listener action);
  static void RemoveListener(engine::ui::EventTrigger& trigger, engine::ui::EventTriggerType triggerType,
                             engine::ui::ListenerId action);
  static void RemoveAllListeners(engine::ui::EventTrigger& trigger, engine::ui::EventTriggerType triggerType);
};

}  // namespace framework
