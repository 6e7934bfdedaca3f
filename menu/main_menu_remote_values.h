#pragma once
// Remote values of the main menu: the daily strip, the shop's chest prices and the level order.
// Zero or empty when made; the built-in record is installed when the reader is enabled.
#include <string>

namespace menu {

struct MainMenuRemoteValues {
  bool dailyRewardToggle = false;
  int dailyRewardMinLevel = 0;
  int commonChestPrice = 0;
  int rareChestPrice = 0;
  int epicChestPrice = 0;
  std::string mapLevelOrder;             // comma list of 1-based level numbers, one per map card
  std::string dailyRewardCooldownTimes;  // comma list of seconds, one per daily card
};

}  // namespace menu
