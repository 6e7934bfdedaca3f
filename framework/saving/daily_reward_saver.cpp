/*
 * Copies the daily reward record to and from the settings store through one table that pairs each
 * key with its struct member. Loading, saving and resetting all walk that table, so a row added
 * there takes part in all three.
 */
#include "framework/saving/daily_reward_saver.h"

#include <string>

#include "engine/storage/settings.h"

namespace framework {
namespace {

// The member pointer lets one loop reach a different int of the record for each row.
struct Field {
  const char* key;
  int DailyRewardData::*member;
};

// In the record's field order.
constexpr Field kFields[] = {
    {"CurrentRewardIndex_DailyReward", &DailyRewardData::CurrentRewardIndex},
    {"RewardSlotIndex_DailyReward", &DailyRewardData::RewardSlotIndex},
    {"Year_DailyReward", &DailyRewardData::DateYear},
    {"Month_DailyReward", &DailyRewardData::DateMonth},
    {"Day_DailyReward", &DailyRewardData::DateDay},
    {"Hour_DailyReward", &DailyRewardData::TimeHour},
    {"Minute_DailyReward", &DailyRewardData::TimeMinute},
    {"Second_DailyReward", &DailyRewardData::TimeSecond},
    {"RefreshYear_DailyReward", &DailyRewardData::RefreshDateYear},
    {"RefreshMonth_DailyReward", &DailyRewardData::RefreshDateMonth},
    {"RefreshDay_DailyReward", &DailyRewardData::RefreshDateDay},
};

engine::Settings& Store() { return engine::Engine::Current().settings(); }

}  // namespace

DailyRewardSaver::RewardData DailyRewardSaver::Load() {
  RewardData data;
  for (const Field& f : kFields) data.*f.member = Store().GetInt(f.key, 0);
  return data;
}

void DailyRewardSaver::Save(const RewardData& rewardData) {
  for (const Field& f : kFields) Store().SetInt(f.key, rewardData.*f.member);
}

void DailyRewardSaver::ResetData() {
  // The slot is recognised by its key text, so this sum must stay equal to the table's
  // "RewardSlotIndex_DailyReward"; if they differed, the reset would zero the slot too.
  const std::string slotKey = std::string(RewardSlotIndexString) + DailyRewardString;
  for (const Field& f : kFields)
    if (slotKey != f.key) Store().SetInt(f.key, 0);
}

}  // namespace framework
