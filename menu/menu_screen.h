#pragma once
// The main menu's frame: its canvas with the interface hub (gem counter on top), one page
// per tab, the footer with a button per tab, the badges, and a popup layer over everything.
// Each tab's content is built into its page by its own builder, one call each from the
// menu scene's builder (scenes/main_menu_scene.cpp):
//
//   MenuScreen screen = BuildMenuFrame(scene);
//   BuildJourneyTab(screen);   // menu/map/journey_tab_builder.cpp
//   BuildWeaponsTab(screen);   // menu/weapons/weapons_tab_builder.cpp
//   BuildStoreTab(screen);     // the shop's builder, in its own file
//
// A later part of the menu (chests, the daily strip, settings) adds its own builder the same
// way, into the page or layer it belongs to.
#include "engine/core/game_object.h"

namespace engine {
class Scene;
}

namespace menu {

class TabSwitching;
class TabNotification;
}  // namespace menu
namespace shared_ui {
class FTUEManager;
}
namespace menu {

// Names of the objects a bot or a test presses.
inline constexpr const char* kJourneyFooterButtonName = "JourneyFooterButton";
inline constexpr const char* kWeaponsFooterButtonName = "WeaponButtonFtue";  // the guidance points at it
inline constexpr const char* kStoreFooterButtonName = "StoreFooterButton";
// The weapons page's own row of tab buttons, over the footer while that page shows.
inline constexpr const char* kWeaponPageShopButtonName = "ShopButtonFtueWeaponPage";
inline constexpr const char* kWeaponPageJourneyButtonName = "JourneyButtonFtueWeaponPage";
inline constexpr const char* kWeaponPageWeaponButtonName = "WeaponButtonFtueWeaponPage";
// The parent of the guidance's dark background: over the pages, under the footer.
inline constexpr const char* kFtueBackgroundTargetName = "FtueBackgroundImageTarget";

struct MenuScreen {
  engine::Scene* scene = nullptr;
  engine::GameObject* canvas = nullptr;      // the menu canvas; the UIManager hub stands on it
  engine::GameObject* topBar = nullptr;      // the gem counter's bar
  engine::GameObject* storeTab = nullptr;    // the three pages (inactive until their tab opens)
  engine::GameObject* journeyTab = nullptr;
  engine::GameObject* weaponsTab = nullptr;
  engine::GameObject* footer = nullptr;      // the tab buttons
  engine::GameObject* popups = nullptr;      // popups of every tab, drawn over the pages
  engine::GameObject* piggyButton = nullptr; // where the piggy bank's button goes (journey tab only)
  engine::GameObject* renderScene = nullptr; // the hero's 3D stage (weapons tab only)
  TabSwitching* tabs = nullptr;
  TabNotification* badges = nullptr;
  shared_ui::FTUEManager* guidance = nullptr;  // the runner, with the main-menu track
};

MenuScreen BuildMenuFrame(engine::Scene& scene);

}  // namespace menu
