#pragma once
// The level screen's way to a rewarded video, through the services' one request flow. With no
// ad manager in the run (a bare test scene) the request fails at once with a log line, as a
// video that is not ready would.
#include <functional>
#include <string>

namespace battle_ui {

struct RewardedVideo {
  // `onFail` runs for every outcome but a reward: not ready, display failure, closed early,
  // and another video still showing.
  static void Show(std::function<void()> onSuccess, std::function<void()> onFail, const std::string& claimTag,
                   const std::string& failTag);
  // A video asked for by the level screen is being shown now.
  static bool IsWatching();
};

// The journey timer's chance to show an interstitial after a refusal.
void TryShowInter();

}  // namespace battle_ui
