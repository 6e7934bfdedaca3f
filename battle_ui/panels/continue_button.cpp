/*
 * Passes the button's clicks on as its own press event while enabled. The listened button is
 * remembered, so disabling removes the listener from that same one.
 */
#include "battle_ui/panels/continue_button.h"

namespace battle_ui {

void ContinueButton::OnEnable() {
  if (engine::ui::Button* b = B()) {
    listened_ = b;
    listener_ = b->onClick.AddListener([this] { ClickFunc(); });
  }
}

void ContinueButton::OnDisable() {
  if (engine::ui::Button* b = listened_.Get()) b->onClick.RemoveListener(listener_);
  listened_.Reset();
}

void ContinueButton::ClickFunc() {
  ButtonHandler::ClickFunc();
  onButtonClicked_.Raise();
}

}  // namespace battle_ui
