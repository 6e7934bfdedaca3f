#pragma once
// The settings content of the pause popup (and of the menu's settings): the vibration toggle.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_event.h"

namespace battle_ui {

class SettingsPanel : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> vibrationButton;
  engine::Ref<engine::GameObject> toggleOpen;   // the "on" picture
  engine::Ref<engine::GameObject> toggleClose;  // the "off" picture
  engine::Ref<engine::ui::Image> toggleBgColor;
  engine::Color toggleOpenColor = engine::Color::white();
  engine::Color toggleCloseColor = engine::Color::white();

  // Shows the stored vibration switch.
  void ToggleInit();
  // Inverts the stored switch; a selection haptic when it is now on.
  void ToggleVibration();

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::ui::ListenerId listener_ = 0;
  engine::Ref<engine::ui::Button> listened_;
};

}  // namespace battle_ui
