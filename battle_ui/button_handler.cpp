/*
 * Gives the level screen's buttons their shared behaviour: finding the control, switching whether
 * it can be pressed, and answering a press with a haptic. Derived buttons override the overlay
 * methods to change the look.
 */
#include "battle_ui/button_handler.h"

#include "framework/effects/haptic_manager.h"

namespace battle_ui {

engine::ui::Button* ButtonHandler::B() {
  if (!_button) _button = GetComponentInChildren<engine::ui::Button>(true);
  return _button.Get();
}

void ButtonHandler::ButtonClickAnimation() {
  engine::ui::Button* b = B();
  // A missing control gets the Warning haptic too.
  framework::HapticManager::Haptic(b && b->interactable() ? framework::HapticType::Selection
                                                          : framework::HapticType::Warning);
}

void ButtonHandler::ButtonNotClickable() {
  if (engine::ui::Button* b = B()) b->SetInteractable(false);
}

void ButtonHandler::ButtonClickable() {
  if (engine::ui::Button* b = B()) b->SetInteractable(true);
}

void ButtonHandler::ClickFunc() { ButtonClickAnimation(); }

void ButtonHandler::EnableOverlay() { ButtonNotClickable(); }

void ButtonHandler::DisableOverlay() { ButtonClickable(); }

}  // namespace battle_ui
