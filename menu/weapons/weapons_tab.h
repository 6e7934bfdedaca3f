#pragma once
// The weapons tab's content: the hero's 3D stage (shown with the tab) and the scrolling list
// of weapon cards, one per weapon of the "weapons/weapon_store_data_list" asset. The tab's
// shared state (WeaponStateManager) stands on the menu's hub, so the map finds the equipped
// weapon while this page is hidden.
#include <string>

namespace menu {

struct MenuScreen;

inline constexpr const char* kWeaponListAsset = "weapons/weapon_store_data_list";
inline constexpr const char* kWeaponListName = "WeaponList";
// Object names inside a card ("WeaponCard_" + weapon name) that a bot or a test presses.
inline constexpr const char* kCardMainButtonName = "MainButton";
inline constexpr const char* kCardUnlockName = "Unlock";
inline constexpr const char* kCardUpgradeName = "Upgrade";
inline constexpr const char* kCardEquipName = "Equip";
inline constexpr const char* kCardEquipMediumName = "EquipMedium";
// The two weapon reveal popups (WeaponDisplayPanel) on the menu's popup layer: the legendary
// weapon offer's (its list: the legendary weapons) and the unlock-everything offer's (every
// weapon). The shop's prompt holder finds them by these names.
inline constexpr const char* kLegendaryWeaponDisplayPanelName = "LegendaryWeaponDisplayPanel";
inline constexpr const char* kAllWeaponsDisplayPanelName = "AllWeaponsDisplayPanel";
inline constexpr const char* kGemPanelName = "GemPanel";
// The camera of the hero's stage (it follows the camera target of CharacterCameraDistance).
inline constexpr const char* kStageCameraName = "StageCamera";
// The main-menu guidance's weapon and its card (the weapon the cards' guidance answers are for).
inline constexpr const char* kGuidedWeaponName = "BAT";
inline constexpr const char* kGuidedWeaponCardName = "WeaponCard_Baseball_Common";
inline std::string WeaponCardName(const std::string& weaponName) {
  return weaponName == kGuidedWeaponName ? kGuidedWeaponCardName : "WeaponCard_" + weaponName;
}

void BuildWeaponsTab(MenuScreen& screen);

}  // namespace menu
