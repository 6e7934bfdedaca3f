/*
 * Runs the pause popup. Its settings are redrawn on appear, its confirmation box is hidden once
 * the disappear has ended, and its three buttons are listened to only while the panel is enabled.
 * Yes leaves for the menu, No merely hides the box, and Exit closes the popup and then clears its
 * queued requests.
 */
#include "battle_ui/panels/pause_panel.h"

#include <string>

#include "battle_ui/in_game_ui.h"
#include "battle_ui/in_game_ui_manager.h"
#include "battle_ui/level_screen_links.h"
#include "battle_ui/panels/settings_panel.h"
#include "engine/tween/tweens.h"
#include "framework/effects/haptic_manager.h"
#include "framework/flow/game_manager.h"
#include "framework/saving/current_level_saver.h"
#include "framework/ui/panel_manager.h"

namespace battle_ui {

void PausePanel::Appear(std::function<void()> onComplete, float duration, engine::Ease ease) {
  // The stored switch may have changed since the popup was last shown, so the toggle is redrawn
  // before it can be seen.
  if (settingsPanel) settingsPanel->ToggleInit();
  GamePanel::Appear(std::move(onComplete), duration, ease);
}

void PausePanel::Disappear(std::function<void()> onComplete, float duration, engine::Ease ease) {
  // The callback runs when the animation ends; it holds the box itself, so it does not need this
  // panel then.
  engine::Ref<engine::GameObject> box = subMainMenu;
  GamePanel::Disappear(
      [box, onComplete = std::move(onComplete)] {
        if (box) box->SetActive(false);
        if (onComplete) onComplete();
      },
      duration, ease);
}

void PausePanel::Exit() {
  if (!CanClick()) return;
  // The close completes later, so the callback checks through this reference that the panel still
  // exists.
  engine::Ref<PausePanel> self(this);
  framework::PanelManager::ClosePanel(
      this,
      [self] {
        if (!self) return;
        self->HideOverlay();
        framework::PanelManager::CleanPanelQueue(self.Get());
      },
      kExitDuration, engine::Ease::OutCubic);
}

void PausePanel::OnEnable() {
  GamePanel::OnEnable();
  auto listen = [this](engine::Ref<engine::ui::Button>& b, void (PausePanel::*fn)()) {
    // The button is stored beside its listener id, so OnDisable finds the right one even if the
    // public field was changed in between.
    if (engine::ui::Button* button = b.Get())
      listeners_.emplace_back(b, button->onClick.AddListener([this, fn] { (this->*fn)(); }));
  };
  listen(mainMenuButton, &PausePanel::SubMainMenuOpen);
  listen(subMainMenuYesButton, &PausePanel::SubMainMenuYes);
  listen(subMainMenuNoButton, &PausePanel::SubMainMenuNo);
}

void PausePanel::OnDisable() {
  GamePanel::OnDisable();
  for (auto& [b, id] : listeners_)
    if (engine::ui::Button* button = b.Get()) button->onClick.RemoveListener(id);
  listeners_.clear();
}

void PausePanel::SubMainMenuOpen() {
  if (subMainMenu) subMainMenu->SetActive(true);
}

void PausePanel::Punch(engine::ui::Button& button) {
  engine::Transform* t = &button.transform();
  // The scale is set back to exactly 1 at the end, whatever scale the punch started from, as when
  // a second press begins one midway.
  engine::PunchScale(button.transform(), engine::Vector3{kPunch, kPunch, kPunch}, kPunchDuration, 10, 1)
      .SetLink(gameObject())
      .OnComplete([t] { t->SetLocalScale(engine::Vector3{1, 1, 1}); });
}

void PausePanel::SubMainMenuNo() {
  framework::HapticManager::Haptic(framework::HapticType::Selection);
  if (engine::ui::Button* b = subMainMenuNoButton.Get()) Punch(*b);
  if (subMainMenu) subMainMenu->SetActive(false);
}

void PausePanel::SubMainMenuYes() {
  // Every press is reported; only the first one leaves.
  if (ILevelScreenServices* services = ILevelScreenServices::Connected())
    services->LogLevelQuitFailEvent(std::to_string(framework::CurrentLevelSaver::Load()));
  // Nothing in this class clears the flag, so a second press ends here.
  if (isSubMainMenuYesButtonClicked) return;
  isSubMainMenuYesButtonClicked = true;
  framework::HapticManager::Haptic(framework::HapticType::Selection);
  if (engine::ui::Button* b = subMainMenuYesButton.Get()) Punch(*b);
  framework::GameManager::StartGameScene(engine::PauseReason::Popup);
  if (InGameUIManager* manager = InGameUIManager::Instance())
    if (InGameUI* screen = manager->InGameUI()) screen->GoToMainMenu();
}

}  // namespace battle_ui
