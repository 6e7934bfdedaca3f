#pragma once
// The menu's daily reward strip (four cards, the fill bar above them, the refresh button) on
// the journey page, and the menu's chest screen with the daily and bundle chest openers on
// the popup layer:
//
//   BuildDailyRewards(screen);   // one call from scenes::BuildMainMenuScene
#include <array>
#include <memory>

#include "menu/rewards/daily_reward_manager.h"

namespace menu {

struct MenuScreen;
class DailyRewardManager;

// Names of the objects a bot or a test presses.
inline constexpr const char* kDailyRewardHolderName = "DailyRewardHolder";
inline constexpr const char* kDailyRefreshButtonName = "DailyRefreshButton";
inline constexpr const char* kMenuChestScreenName = "MenuChestScreen";
inline constexpr const char* kDailyChestOpenerName = "DailyRewardChestOpeningUI";
inline constexpr const char* kBundleChestOpenerName = "BundleChestOpeningUI";

// The built-in reward sets: four slot lists, one per card.
std::array<DailyRewardManager::RewardSlot, 4> DefaultDailyRewardSlots();

// The card template: one card with its four looks under container.
DailyRewardCard& BuildDailyRewardCard(engine::GameObject& container);

void BuildDailyRewards(MenuScreen& screen);

}  // namespace menu
