// The daily reward strip's time texts: the card timers, the disabled look's rounding, the
// refresh's rest text and the cooldown list read from a remote string.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/test_support.h"
#include "menu/rewards/daily_reward_manager.h"
#include "menu/rewards/daily_reward_refresh_tracker.h"

namespace menu {
namespace {

using Strip = DailyRewardManager;

// The cases sit on both sides of each switch: 90 and 91 for seconds against minutes, 599 and 600
// for the leading zero. 3600 shows that minutes run on past 59.
TEST(DailyStripTexts, TimeAndDisabledStringsAndTheRefreshRestText) {
  struct Case { int seconds; const char* time; const char* disabled; };
  for (const Case& c : {Case{0, "00:00", "0 sec"}, Case{5, "00:05", "5 sec"}, Case{59, "00:59", "59 sec"},
                        Case{90, "01:30", "90 sec"}, Case{91, "01:31", "1 min"}, Case{599, "09:59", "9 min"},
                        Case{600, "10:00", "10 min"}, Case{3600, "60:00", "60 min"}}) {
    EXPECT_EQ(Strip::GetTimeString(c.seconds), c.time) << c.seconds;
    EXPECT_EQ(Strip::GetDisabledTimeString(c.seconds), c.disabled) << c.seconds;
  }
  struct Rest { int h, m, s; const char* text; };
  // 18:47:30 leaves 23 - 18 = 5 hours and 59 - 47 = 12 minutes. The last two rows cover the final
  // hour and the final minute, where the larger units drop out.
  for (const Rest& r : {Rest{18, 47, 30, "RESETS IN: 5h 12m"}, Rest{0, 0, 0, "RESETS IN: 23h 59m"},
                        Rest{23, 30, 10, "RESETS IN: 29m 49s"}, Rest{23, 59, 10, "RESETS IN: 49s"}})
    EXPECT_EQ(DailyRewardRefreshTracker::RestText(r.h, r.m, r.s), r.text) << r.h << ":" << r.m << ":" << r.s;
}

TEST(DailyStripTexts, CooldownTextsGiveFourNumbersOrKeepTheCooldownsInUse) {
  engine::test::TestEngine e;
  // Collects the log output, so the last check can look for the parse error.
  engine::log::Capture log;
  auto* m = e->activeScene()->CreateObject("Strip").AddComponent<Strip>();
  EXPECT_EQ(m->rewardCooldownTimes, (std::vector<int>{5, 60, 300, 600})) << "built in";
  m->ExtractCooldownTimes("1,2");
  EXPECT_EQ(m->rewardCooldownTimes, (std::vector<int>{5, 60, 300, 600})) << "three numbers keep the list";
  // Spaces, semicolons and words all separate numbers, and the four found replace the list.
  m->ExtractCooldownTimes(" 7; 8 and 9,10 ");
  EXPECT_EQ(m->rewardCooldownTimes, (std::vector<int>{7, 8, 9, 10})) << "every run of digits is a number";
  // The eleven-digit number becomes 0 but still counts, so the text gives four numbers and the
  // list is replaced.
  m->ExtractCooldownTimes("1,99999999999,3,4");
  EXPECT_EQ(m->rewardCooldownTimes, (std::vector<int>{1, 0, 3, 4}));
  EXPECT_TRUE(log.Contains("ERR: Given time value \"99999999999\" cannot be parsed to int!"));
}

}  // namespace
}  // namespace menu
