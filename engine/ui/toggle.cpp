/*
 * Flips a stored flag on a click and mirrors it in the check graphic's alpha, with listeners told
 * last.
 */
#include "engine/ui/toggle.h"

namespace engine::ui {

void Toggle::Awake() {
  Selectable::Awake();
  ShowGraphic();
}

void Toggle::SetGraphic(Graphic* g) {
  graphic_ = Ref<Graphic>(g);
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic_.Get()) {
    Color t = g->tint();
    // Only alpha changes, so the graphic keeps its colour while hidden.
    t.a = isOn_ ? 1.f : 0.f;
    g->SetTint(t);
  }
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

void Toggle::SetIsOn(bool on) {
  // Setting the same value again stays silent.
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

}  // namespace engine::ui
