#pragma once
// The daily reward record under eleven keys ending "_DailyReward" (0 each when missing).
// Static operations: the saver has no state.
#include "framework/core/singleton.h"
#include "framework/saving/daily_reward_data.h"

namespace framework {

class DailyRewardSaver : public Singleton<DailyRewardSaver> {
 public:
  using RewardData = DailyRewardData;

  static constexpr const char* DailyRewardString = "_DailyReward";
  static constexpr const char* CurrentRewardIndexString = "CurrentRewardIndex";
  static constexpr const char* RewardSlotIndexString = "RewardSlotIndex";

  static RewardData Load();
  static void Save(const RewardData& rewardData);
  // Zeroes every key but the slot index: the daily refresh advances the slot, resets, then
  // loads again, and relies on the slot surviving.
  static void ResetData();
};

}  // namespace framework
