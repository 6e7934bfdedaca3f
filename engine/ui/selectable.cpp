/*
 * Reduces the interactable flag, the canvas groups and the press to one state and tints the target
 * graphic for it. Each setter and pointer or lifecycle handler changes its input and then calls
 * ApplyState, which skips the work when the state is the one last applied. LateUpdate calls it
 * every frame too, because nothing here is notified when a group changes.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"

namespace engine::ui {

void Selectable::Awake() { ApplyState(); }

void Selectable::SetInteractable(bool v) {
  interactable_ = v;
  if (!v) pressed_ = false;
  ApplyState();
}

bool Selectable::IsInteractable() const { return interactable_ && GroupsAllowInteraction(gameObject()); }

void Selectable::SetTransition(Transition t) {
  transition_ = t;
  // The state may be unchanged while its look is not, so the cached state is dropped to force a
  // new tint.
  appliedOnce_ = false;
  if (t == Transition::None) {
    if (Graphic* g = targetGraphic_.Get()) g->SetTint(Color::white());
  }
  ApplyState();
}

void Selectable::SetColors(const ColorBlock& c) {
  colors_ = c;
  appliedOnce_ = false;
  ApplyState();
}

void Selectable::SetTargetGraphic(Graphic* g) {
  // The graphic being let go returns to white, or it would keep the tint of its last state.
  if (Graphic* old = targetGraphic_.Get(); old && old != g) old->SetTint(Color::white());
  targetGraphic_ = Ref<Graphic>(g);
  // From now on ApplyState adopts no default, even when the chosen graphic is null.
  targetChosen_ = true;
  appliedOnce_ = false;
  ApplyState();
}

SelectionState Selectable::currentState() const {
  // Disabled outranks pressed, so a group that blocks a held control shows at once.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pressed_) return SelectionState::Pressed;
  return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  ApplyState();
}

void Selectable::OnEnable() { ApplyState(); }

void Selectable::OnDisable() {
  // A control disabled while held comes back unpressed.
  pressed_ = false;
  ApplyState();
}

void Selectable::LateUpdate() { ApplyState(); }

void Selectable::ApplyState() {
  if (!targetChosen_ && !targetGraphic_) {
    // The default target is the graphic on the control's own object, which scene code may add later.
    if (Graphic* own = gameObject().GetComponent<Graphic>()) {
      targetGraphic_ = Ref<Graphic>(own);
      appliedOnce_ = false;
    }
  }
  SelectionState s = currentState();
  if (appliedOnce_ && s == applied_) return;
  applied_ = s;
  appliedOnce_ = true;
  if (transition_ != Transition::ColorTint) return;
  Graphic* g = targetGraphic_.Get();
  if (!g) return;
  Color c = colors_.normalColor;
  switch (s) {
    case SelectionState::Normal: c = colors_.normalColor; break;
    case SelectionState::Highlighted: c = colors_.highlightedColor; break;
    case SelectionState::Pressed: c = colors_.pressedColor; break;
    case SelectionState::Selected: c = colors_.selectedColor; break;
    case SelectionState::Disabled: c = colors_.disabledColor; break;
  }
  float m = colors_.colorMultiplier;
  // The multiplier scales alpha as well: 0.5 with a multiplier of 2 becomes 1.
  g->SetTint({c.r * m, c.g * m, c.b * m, c.a * m});
}

}  // namespace engine::ui
