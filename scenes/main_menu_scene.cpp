#include "scenes/main_menu_scene.h"

#include "battle_ui/guidance/ftue_ui_builder.h"
#include "menu/guidance/main_menu_guidance.h"
#include "menu/map/journey_tab.h"
#include "menu/menu_screen.h"
#include "menu/rewards/daily_rewards.h"
#include "menu/settings_menu.h"
#include "menu/shop/store_tab.h"
#include "menu/weapons/weapons_tab.h"
#include "scenes/screen_feedback.h"

namespace scenes {

void BuildMainMenuScene(engine::Scene& scene) {
  menu::MenuScreen screen = menu::BuildMenuFrame(scene);
  menu::BuildJourneyTab(screen);
  menu::BuildWeaponsTab(screen);
  menu::BuildStoreTab(screen);
  menu::BuildDailyRewards(screen);
  menu::BuildSettingsMenu(screen);
  // The tutorial overlays that the interface hub hands out, above the pages and popups.
  battle_ui::BuildFtueUI(*screen.canvas);
  AddTapRipples(scene);
  menu::BuildMainMenuGuidance(screen);  // last: it lies over the whole menu
  // Further tabs and parts of the menu come in as one call each.
}

}  // namespace scenes
