/*
 * Eases a vertical list towards an item in a routine that covers part of the remaining way each
 * frame. A new request replaces the running one. A press on the list stops it without running the
 * action, while CardPressed ends it early and does run the action.
 */
#include "menu/weapons/weapon_scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "framework/core/qv_debug.h"
#include "menu/weapons/weapon_store.h"

namespace menu {

void WeaponScroll::SetScrollPosition(int childCount, int itemIndex, std::function<void()> action, float initialDelay,
                                     float scrollSpeed, bool fromStart, bool fromBottom) {
  InterruptScrollAnimation();
  // Position 1 is the top, so the fraction is turned round below: index 2 of 5 children gives 0.5,
  // index 0 gives target 1. A single child would divide by zero and counts as the top.
  const float t = childCount <= 1 ? 0.f
                                  : std::clamp(static_cast<float>(itemIndex) / static_cast<float>(childCount - 1), 0.f, 1.f);
  if (auto* rect = scrollRect.Get()) {
    if (fromStart) rect->SetVerticalNormalizedPosition(1);
    else if (fromBottom) rect->SetVerticalNormalizedPosition(0);
  }
  running_ = StartRoutine(Scroll(1 - t, std::move(action), initialDelay, scrollSpeed));
}

void WeaponScroll::InterruptScrollAnimation() { StopRoutine(running_); }

void WeaponScroll::OnPointerDown(engine::ui::PointerEventData&) {
  framework::QVDebug::Log("WeaponScroll: a press on the list stops all its routines", "red");
  InterruptScrollAnimation();
}

engine::Routine WeaponScroll::Scroll(float target, std::function<void()> action, float initialDelay, float scrollSpeed) {
  co_await engine::WaitSeconds(initialDelay, engine::TimeStream::Scaled);
  // Cleared after the delay, so only a press during the scroll itself ends it.
  WeaponStore::CardPressed = false;
  for (;;) {
    engine::ui::ScrollRect* rect = scrollRect.Get();
    if (!rect) co_return;
    float position = rect->verticalNormalizedPosition();
    // The clamp keeps a long frame from overshooting the target.
    position += (target - position) * std::clamp(scrollSpeed * engine().time().deltaTime, 0.f, 1.f);
    // Easing only creeps closer, so the last 0.001 is a jump that lets the routine end.
    if (std::fabs(position - target) < 0.001f) {
      rect->SetVerticalNormalizedPosition(target);
      if (action) action();
      co_return;
    }
    rect->SetVerticalNormalizedPosition(position);
    co_await engine::NextFrame();
    if (WeaponStore::CardPressed) {
      if (action) action();
      co_return;
    }
  }
}

}  // namespace menu
