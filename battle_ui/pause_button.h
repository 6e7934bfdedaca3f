#pragma once
// The level screen's pause button: requests the pause popup (a pause pressed while another
// popup is current waits in the queue).
#include "battle_ui/button_handler.h"
#include "engine/ui/ui_event.h"

namespace battle_ui {

class PausePanel;

class PauseButton : public ButtonHandler {
 public:
  static constexpr float kAppearDuration = 0.05f;

  // The popup to request; empty: the level screen's pause panel.
  engine::Ref<PausePanel> pausePanel;

  void OnEnable() override;
  void OnDisable() override;
  void ClickFunc() override;

 private:
  engine::Ref<engine::ui::Button> listened_;
  engine::ui::ListenerId listener_ = 0;
};

}  // namespace battle_ui
