#pragma once
// The pause popup: settings, and a quit-to-menu confirmation.
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "shared_ui/game_panel.h"

namespace battle_ui {

class SettingsPanel;

class PausePanel : public shared_ui::GamePanel {
 public:
  static constexpr float kPunch = 0.2f;
  static constexpr float kPunchDuration = 0.2f;

  engine::Ref<SettingsPanel> settingsPanel;
  engine::Ref<engine::ui::Button> mainMenuButton;
  engine::Ref<engine::ui::Button> subMainMenuYesButton;
  engine::Ref<engine::ui::Button> subMainMenuNoButton;
  engine::Ref<engine::GameObject> subMainMenu;  // the confirmation box
  bool isSubMainMenuYesButtonClicked = false;

  void Appear(std::function<void()> onComplete, float duration, engine::Ease ease) override;
  // The confirmation box closes with the popup.
  void Disappear(std::function<void()> onComplete, float duration, engine::Ease ease) override;
  // Closes and drops every queued pause request, so repeated pauses do not reopen it.
  void Exit() override;
  void OnEnable() override;
  void OnDisable() override;

  void SubMainMenuOpen();
  void SubMainMenuYes();
  void SubMainMenuNo();

 private:
  void Punch(engine::ui::Button& button);
  std::vector<std::pair<engine::Ref<engine::ui::Button>, engine::ui::ListenerId>> listeners_;
};

}  // namespace battle_ui
