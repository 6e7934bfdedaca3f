/*
 * Shows the kill count and listens to the gem buttons while enabled; the first press switches them
 * off and leaves for the menu. Enabling clears IsClicked, so a reopened panel works again.
 */
#include "battle_ui/panels/fail_ui.h"

#include "battle_ui/in_game_ui.h"
#include "battle_ui/in_game_ui_manager.h"

namespace battle_ui {

void FailUI::OnEnable() {
  GamePanel::OnEnable();
  IsClicked = false;
  ShowKills();
  ListenToButtons(kClaimTag, kFailTag, [this] { BackToMenu(); });
}

void FailUI::OnDisable() {
  GamePanel::OnDisable();
  StopListening();
}

void FailUI::BackToMenu() {
  if (IsClicked) return;
  IsClicked = true;
  DisableButtons();
  if (InGameUIManager* manager = InGameUIManager::Instance())
    if (InGameUI* screen = manager->InGameUI()) screen->GoToMainMenu();
}

}  // namespace battle_ui
