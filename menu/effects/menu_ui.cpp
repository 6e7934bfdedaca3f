/*
 * Attaches click listeners when enabled and detaches them when disabled, keeping each button
 * together with its listener id so that what is removed is exactly what was added.
 */
#include "menu/effects/menu_ui.h"

#include "battle_ui/panels/settings_panel.h"
#include "framework/effects/haptic_manager.h"

namespace menu {

void MenuUI::OpenSettingsMenu() {
  if (engine::GameObject* g = settingsMenu.Get()) g->SetActive(true);
}

void MenuUI::CloseSettingsMenu() {
  if (engine::GameObject* g = settingsMenu.Get()) g->SetActive(false);
}

void MenuUI::OnEnable() {
  if (battle_ui::SettingsPanel* panel = settingsPanel.Get()) panel->ToggleInit();
  if (engine::ui::Button* b = settingButton.Get()) {
    // settingButton is public and may be pointed at another button while enabled, so OnDisable
    // works from this copy, which still names the button that holds the listener.
    openListened_ = settingButton;
    openListener_ = b->onClick.AddListener([this] {
      OpenSettingsMenu();
      framework::HapticManager::Haptic(framework::HapticType::Selection);
    });
  }
  if (engine::ui::Button* b = exitButton.Get()) {
    closeListened_ = exitButton;
    closeListener_ = b->onClick.AddListener([this] { CloseSettingsMenu(); });
  }
}

void MenuUI::OnDisable() {
  if (engine::ui::Button* b = openListened_.Get()) b->onClick.RemoveListener(openListener_);
  if (engine::ui::Button* b = closeListened_.Get()) b->onClick.RemoveListener(closeListener_);
  openListened_.Reset();
  closeListened_.Reset();
  openListener_ = closeListener_ = 0;
}

}  // namespace menu
