#pragma once
// The daily reward strip's stored record: eleven integers, each under its own key
// (DailyRewardSaver). The menu's daily reward manager uses it as its RewardData.
namespace framework {

struct DailyRewardData {
  int CurrentRewardIndex = 0;
  int RewardSlotIndex = 0;
  int DateYear = 0;
  int DateMonth = 0;
  int DateDay = 0;
  int TimeHour = 0;
  int TimeMinute = 0;
  int TimeSecond = 0;
  int RefreshDateYear = 0;
  int RefreshDateMonth = 0;
  int RefreshDateDay = 0;

  bool operator==(const DailyRewardData&) const = default;
};

}  // namespace framework
