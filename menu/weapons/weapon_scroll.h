#pragma once
// The weapon list's scroll animation: eases the list's vertical position towards one card,
// runs an action when it arrives, and ends early on a card press or a press on the list.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/scroll_rect.h"

namespace menu {

class WeaponScroll : public engine::Component, public engine::ui::IPointerDownHandler {
 public:
  engine::Ref<engine::ui::ScrollRect> scrollRect;

  // Target t = itemIndex / (childCount - 1) (0 with one child); the position goes to 1 - t.
  void SetScrollPosition(int childCount, int itemIndex, std::function<void()> action, float initialDelay,
                         float scrollSpeed, bool fromStart, bool fromBottom);
  void InterruptScrollAnimation();
  bool Scrolling() const { return running_.Running(); }
  void OnPointerDown(engine::ui::PointerEventData& data) override;

 private:
  engine::Routine Scroll(float target, std::function<void()> action, float initialDelay, float scrollSpeed);
  engine::RoutineHandle running_;
};

}  // namespace menu
