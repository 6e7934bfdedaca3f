#pragma once
// Listener lists by pointer event type, filled by code (EventTriggerExtensions) or scene
// builders. Like any component that handles drags, a trigger takes the drags of presses
// that start on it.
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

enum class EventTriggerType {
  PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, Drag, Drop, Scroll, UpdateSelected,
  Select, Deselect, Move, InitializePotentialDrag, BeginDrag, EndDrag, Submit, Cancel,
};

class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    UIEvent<const PointerEventData&> callback;
  };
  // Every entry of the event's type runs, in list order.
  std::vector<Entry> triggers;

  void OnPointerDown(PointerEventData& data) override { Fire(EventTriggerType::PointerDown, data); }
  void OnPointerUp(PointerEventData& data) override { Fire(EventTriggerType::PointerUp, data); }
  void OnPointerClick(PointerEventData& data) override { Fire(EventTriggerType::PointerClick, data); }
  void OnBeginDrag(PointerEventData& data) override { Fire(EventTriggerType::BeginDrag, data); }
  void OnDrag(PointerEventData& data) override { Fire(EventTriggerType::Drag, data); }
  void OnEndDrag(PointerEventData& data) override { Fire(EventTriggerType::EndDrag, data); }

 private:
  void Fire(EventTriggerType type, const PointerEventData& data) {
    // By index: a listener may add entries (and so move the list).
    for (std::size_t i = 0; i < triggers.size(); ++i)
      if (triggers[i].eventID == type) {
        auto copy = triggers[i].callback;  // listeners stay alive while they run
        copy.Invoke(data);
      }
  }
};

}  // namespace engine::ui
