/*
 * While enabled, turns a click into a queued request for the pause popup. The panel comes from the
 * pausePanel field or, when that is empty, from the level screen at the moment of the press; with
 * neither, nothing is requested.
 */
#include "battle_ui/pause_button.h"

#include "battle_ui/in_game_ui.h"
#include "battle_ui/in_game_ui_manager.h"
#include "battle_ui/panels/pause_panel.h"
#include "framework/ui/panel_manager.h"

namespace battle_ui {

void PauseButton::OnEnable() {
  if (engine::ui::Button* b = B()) {
    listened_ = b;
    listener_ = b->onClick.AddListener([this] { ClickFunc(); });
  }
}

void PauseButton::OnDisable() {
  if (engine::ui::Button* b = listened_.Get()) b->onClick.RemoveListener(listener_);
  listened_.Reset();
}

void PauseButton::ClickFunc() {
  ButtonHandler::ClickFunc();
  PausePanel* panel = pausePanel.Get();
  if (!panel)
    if (InGameUIManager* manager = InGameUIManager::Instance())
      if (InGameUI* screen = manager->InGameUI()) panel = screen->PausePanel();
  if (!panel) return;
  framework::PanelManager::RequestQueue(panel, nullptr, kAppearDuration, engine::Ease::OutCubic);
}

}  // namespace battle_ui
