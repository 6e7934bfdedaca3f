#pragma once
// One reward of the daily strip: gems at once, or a chest of a rarity opened on the spot.
#include <memory>
#include <string>

#include "battle/rarity.h"
#include "framework/events/game_event_channels.h"

namespace menu {

class DailyRewardSO {
 public:
  virtual ~DailyRewardSO() = default;
  std::string rewardIcon;      // sprite
  std::string rewardInfoText;  // caption
  virtual void RewardPlayer() = 0;
  // False while the reward cannot be granted now: the claim is not taken.
  virtual bool CanReward() const { return true; }
};

class DailyRewardGemSO : public DailyRewardSO {
 public:
  int gemRewardAmount = 0;
  std::shared_ptr<framework::VoidEvent> onChestEnd;  // may be unset
  // Gems at once, then a flight of icons from the strip to the counter while input is blocked.
  void RewardPlayer() override;
};

class DailyRewardChestSO : public DailyRewardSO {
 public:
  battle::Rarity rarity = battle::Rarity::Common;
  // Shows the menu's daily chest screen and opens a chest of this rarity there.
  void RewardPlayer() override;
  // The menu's daily chest screen is there and free (no chest of its own or of a bundle opening).
  bool CanReward() const override;
};

}  // namespace menu
