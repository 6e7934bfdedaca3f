/*
 * Slides a skill slot in and out by tweening its anchored Y. Appear and Disappear pick a target
 * height and share MoveTo, which stops the slot's earlier tween before starting a new one.
 */
#include "battle_ui/slot.h"

#include "battle_ui/slot_icon.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

namespace battle_ui {

battle_ui::SlotIcon* Slot::SlotIcon() {
  if (!icon_) icon_ = GetComponentInChildren<battle_ui::SlotIcon>(true);
  return icon_.Get();
}

engine::ui::RectTransform* Slot::Rect() {
  if (!rect_) rect_ = GetComponent<engine::ui::RectTransform>();
  return rect_.Get();
}

void Slot::Appear(std::function<void()> onComplete, float duration, engine::Ease ease) {
  MoveTo(0, std::move(onComplete), duration, ease);
}

void Slot::Disappear(std::function<void()> onComplete, float duration, engine::Ease ease) {
  engine::ui::RectTransform* r = Rect();
  MoveTo(r ? r->anchorMax().y : 0, std::move(onComplete), duration, ease);
}

void Slot::MoveTo(float y, std::function<void()> onComplete, float duration, engine::Ease ease) {
  engine::ui::RectTransform* r = Rect();
  if (!r) {
    // With no rect to move, the callback still runs, so a caller waiting for the end is not left
    // hanging.
    if (onComplete) onComplete();
    return;
  }
  // Without this, a slide-in and a slide-out could run together and both write Y.
  engine::TweenSystem::Of(engine()).KillTweensOf(gameObject());
  auto tween = engine::AnchorPosY(*r, y, duration);
  tween.SetEase(ease).SetUpdate(engine::TimeStream::Scaled).SetLink(gameObject());
  if (onComplete) tween.OnComplete(std::move(onComplete));
}

}  // namespace battle_ui
