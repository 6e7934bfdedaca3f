/*
 * Builds the settings button on the top bar and the hidden settings popup, then hands both to a
 * MenuUI component that links them. The vibration switch inside is a battle_ui::SettingsPanel
 * whose button, colours and on and off marks are filled in here.
 */
#include "menu/settings_menu.h"

#include "battle_ui/panels/settings_panel.h"
#include "engine/core/game_object.h"
#include "engine/ui/builders.h"
#include "menu/effects/button_animation.h"
#include "menu/effects/menu_ui.h"
#include "menu/menu_screen.h"

namespace menu {

using engine::GameObject;
using namespace engine::ui::build;

// Dereferences screen.topBar and screen.popups without a check, so both must exist before the
// call.
void BuildSettingsMenu(MenuScreen& screen) {
  GameObject& open = Rect(*screen.topBar, kMenuSettingsButtonName, {0.51f, 0.5f}, {0, 0}, {110, 110});  // between the ticket and gem counters
  engine::ui::Button& openButton = MakeButton(open, "button_settings");
  open.AddComponent<ButtonAnimation>();

  // Over the pages and their popups; the backdrop takes the presses meant for what lies behind.
  GameObject& popup = Fill(*screen.popups, kMenuSettingsName);
  Picture(popup, "", engine::Color{0, 0, 0, 0.6f});
  GameObject& box = Rect(popup, "Box", {0.5f, 0.5f}, {0, 0}, {900, 700});
  Picture(box, "panel_background");
  Label(box, "Title", "SETTINGS", {0.5f, 1}, {0, -100}, {600, 100}, 72);
  GameObject& exit = Rect(box, kMenuSettingsExitName, {1, 1}, {-70, -70}, {110, 110});
  engine::ui::Button& exitButton = MakeButton(exit, "button_close");

  GameObject& settings = Rect(box, "Settings", {0.5f, 0.45f}, {0, 0}, {700, 160});
  Label(settings, "Caption", "VIBRATION", {0.25f, 0.5f}, {0, 0}, {320, 100}, 48);
  auto* panel = settings.AddComponent<battle_ui::SettingsPanel>();
  GameObject& toggle = Rect(settings, "VibrationButton", {0.75f, 0.5f}, {0, 0}, {300, 120});
  panel->vibrationButton = &MakeButton(toggle, "toggle_background");
  // Reads the image from the toggle object itself, so MakeButton has to come first: it is what
  // dresses that object. The panel recolours this image with the two colours below.
  panel->toggleBgColor = toggle.GetComponent<engine::ui::Image>();
  panel->toggleOpenColor = engine::Color{0.30f, 0.80f, 0.35f, 1};
  panel->toggleCloseColor = engine::Color{0.55f, 0.55f, 0.55f, 1};
  GameObject& on = Rect(toggle, "On", {0.75f, 0.5f}, {0, 0}, {100, 100});
  // The marks lie over the button and must let a press through to it.
  Picture(on, "toggle_on").SetRaycastTarget(false);
  GameObject& off = Rect(toggle, "Off", {0.25f, 0.5f}, {0, 0}, {100, 100});
  Picture(off, "toggle_off").SetRaycastTarget(false);
  panel->toggleOpen = &on;
  panel->toggleClose = &off;
  // Hidden only after the panel has its references, so that the popup starts closed.
  popup.SetActive(false);

  // On the top bar, which is always shown, so its button listens from the start.
  auto* ui = screen.topBar->AddComponent<MenuUI>();
  ui->settingsPanel = panel;
  ui->settingsMenu = &popup;
  ui->settingButton = &openButton;
  ui->exitButton = &exitButton;
}

}  // namespace menu
