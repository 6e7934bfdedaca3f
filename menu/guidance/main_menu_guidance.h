#pragma once
// The main-menu guidance's scene data: the track's steps in their order (the weapons tab,
// the first weapon, the map's start, the closing step), their checkpoints, the runner's hand,
// each step's dark background, masks, copies and hand targets, the listeners of the channels
// on the real screen (the tabs here; the weapon cards and the start button listen in their
// own builders), and the initializer that starts the track. Built last, over everything.

namespace menu {

struct MenuScreen;

// Names of the copies a player (or the bot) presses, inside each step's object.
inline constexpr const char* kFtueTouchWeaponTabStepName = "FtueTouchWeaponTab";
inline constexpr const char* kFtueEquipWeaponStepName = "FtueEquipWeapon";
inline constexpr const char* kFtueStartMapStepName = "FtueStartMap";
inline constexpr const char* kFtueClosingStepName = "FtueDone";
inline constexpr const char* kFtueRunnerHandName = "FtueHand";

inline constexpr int kMainMenuGuidanceStepCount = 4;

void BuildMainMenuGuidance(MenuScreen& screen);

}  // namespace menu
