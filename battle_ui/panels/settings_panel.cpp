/*
 * Keeps the toggle's pictures and background colour in step with the stored haptic switch, which
 * is read anew for a redraw and not cached. A click inverts the switch and then redraws; the
 * listener lives from enable to disable.
 */
#include "battle_ui/panels/settings_panel.h"

#include "framework/core/helper.h"
#include "framework/effects/haptic_manager.h"

namespace battle_ui {

void SettingsPanel::ToggleInit() {
  const bool on = framework::HapticManager::HapticActivation();
  if (toggleOpen) toggleOpen->SetActive(on);
  if (toggleClose) toggleClose->SetActive(!on);
  if (toggleBgColor) toggleBgColor->SetColor(on ? toggleOpenColor : toggleCloseColor);
}

void SettingsPanel::ToggleVibration() {
  const bool now = !framework::HapticManager::HapticActivation();
  framework::HapticManager::SetHapticActivation(now);
  // Comes after the new value is stored, so the haptic plays under it; switching off gives none.
  if (now) framework::HapticManager::Haptic(framework::HapticType::Selection);
  framework::Helper::Log("Haptic Activation", now);
  ToggleInit();
}

void SettingsPanel::OnEnable() {
  if (vibrationButton) {
    listened_ = vibrationButton;
    listener_ = vibrationButton->onClick.AddListener([this] { ToggleVibration(); });
  }
}

void SettingsPanel::OnDisable() {
  if (engine::ui::Button* b = listened_.Get()) b->onClick.RemoveListener(listener_);
  listened_.Reset();
}

}  // namespace battle_ui
