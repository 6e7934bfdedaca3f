/*
 * Finds the first entry of the wanted event type in a trigger and forwards the add or remove to
 * that entry's callback. Only adding creates an entry; removal without a matching entry does
 * nothing.
 */
#include "framework/extensions/event_trigger_extensions.h"

namespace framework {

using engine::ui::EventTrigger;
using engine::ui::EventTriggerType;

namespace {
// The result points into the trigger's own list, so use it before the list changes. Null means no
// entry has that type.
EventTrigger::Entry* FirstOf(EventTrigger& trigger, EventTriggerType type) {
  for (auto& entry : trigger.triggers)
    if (entry.eventID == type) return &entry;
  return nullptr;
}
}  // namespace

engine::ui::ListenerId EventTriggerExtensions::AddListener(EventTrigger& trigger, EventTriggerType triggerType,
                                                           Listener action) {
  if (EventTrigger::Entry* entry = FirstOf(trigger, triggerType)) return entry->callback.AddListener(std::move(action));
  EventTrigger::Entry entry;
  entry.eventID = triggerType;
  // The id is taken before the entry is moved into the list.
  engine::ui::ListenerId id = entry.callback.AddListener(std::move(action));
  trigger.triggers.push_back(std::move(entry));
  return id;
}

void EventTriggerExtensions::RemoveListener(EventTrigger& trigger, EventTriggerType triggerType,
                                            engine::ui::ListenerId action) {
  if (EventTrigger::Entry* entry = FirstOf(trigger, triggerType)) entry->callback.RemoveListener(action);
}

void EventTriggerExtensions::RemoveAllListeners(EventTrigger& trigger, EventTriggerType triggerType) {
  // The entry stays in the list without listeners, and a later AddListener reuses it.
  if (EventTrigger::Entry* entry = FirstOf(trigger, triggerType)) entry->callback.RemoveAllListeners();
}

}  // namespace framework
