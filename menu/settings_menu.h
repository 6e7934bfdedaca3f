#pragma once
// The menu's settings: a button on the top bar that opens the settings popup (the vibration
// switch, the same control as the level's pause popup) and the popup's close button.
namespace menu {

struct MenuScreen;

inline constexpr const char* kMenuSettingsButtonName = "MenuSettingsButton";
inline constexpr const char* kMenuSettingsName = "MenuSettings";
inline constexpr const char* kMenuSettingsExitName = "MenuSettingsExit";

void BuildSettingsMenu(MenuScreen& screen);

}  // namespace menu
