/*
 * Awake picks the object to scale and records its size; the press and release handlers each
 * replace the running scale tween with a new one.
 */
#include "menu/effects/button_animation.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

namespace menu {

void ButtonAnimation::Awake() {
  if (!button) button = engine::Ref<engine::ui::Button>(gameObject().GetComponent<engine::ui::Button>());
  // With a button assigned from elsewhere, that button's object is scaled, not this one.
  engine::GameObject* g = button ? &button->gameObject() : &gameObject();
  buttonTransform = engine::Ref<engine::GameObject>(g);
  initialSize = g->transform().localScale();
}

bool ButtonAnimation::Reacts() const {
  const engine::ui::Button* b = button.Get();
  return b && b->IsInteractable() && buttonTransform;
}

// Real time: a press in the menu looks the same whatever the game's time scale.
void ButtonAnimation::OnPointerDown(engine::ui::PointerEventData&) {
  if (!Reacts()) return;
  engine::GameObject& g = *buttonTransform;
  // Without this, the release tween of a quick earlier press would go on writing the same scale.
  engine::KillTweens(g.transform());
  engine::Scale(g.transform(), g.transform().localScale() * scaleSizeMultiplier, scaleDuration)
      .SetUpdate(engine::TimeStream::Real)
      .SetLink(g);
}

void ButtonAnimation::OnPointerUp(engine::ui::PointerEventData&) {
  if (!Reacts()) return;
  engine::GameObject& g = *buttonTransform;
  engine::KillTweens(g.transform());
  // Aims at the recorded size instead of undoing the multiplier, so a release in mid-tween ends
  // there too.
  engine::Scale(g.transform(), initialSize, scaleDuration).SetUpdate(engine::TimeStream::Real).SetLink(g);
}

}  // namespace menu
