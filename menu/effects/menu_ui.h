#pragma once
// Opens and closes the menu's settings popup from the settings button and its exit button.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_event.h"

namespace battle_ui {
class SettingsPanel;
}

namespace menu {

class MenuUI : public engine::Component {
 public:
  engine::Ref<battle_ui::SettingsPanel> settingsPanel;
  engine::Ref<engine::GameObject> settingsMenu;
  engine::Ref<engine::ui::Button> settingButton;
  engine::Ref<engine::ui::Button> exitButton;  // may be absent

  void OpenSettingsMenu();
  void CloseSettingsMenu();

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::ui::Button> openListened_, closeListened_;
  engine::ui::ListenerId openListener_ = 0, closeListener_ = 0;
};

}  // namespace menu
