/*
 * Checks the offer conditions, the key lookup and the built-in rule assets. The condition tests
 * set the level, wave, health and coins through the game's own classes, then hand
 * CheckIfRewardAppears a rule asset built on the stack. Both the answer and the counter left
 * behind matter, since a pass starts the cooldown and a refusal must not.
 */
#include "battle_ui/reward_choice_manager.h"

#include <gtest/gtest.h>

#include "battle/player.h"
#include "battle/spawn_manager.h"
#include "battle/stats_counters.h"
#include "engine/core/log.h"
#include "engine/core/test_support.h"
#include "framework/economy/game_economy.h"
#include "framework/saving/current_level_saver.h"

namespace battle_ui {
namespace {

// One row of the table, filled by position, so the field order must match the rows.
struct Situation {
  const char* name;
  int playedLevel;
  int waveCount;
  int notAppeared;
  float health;
  int coins;
  bool appears;
  const char* line;  // the refusal line, or empty
};

// Rule: level >= 2, wave >= 3, 4 missed appearances, health <= 50, coins <= 200.
const Situation kSituations[] = {
    {"all at the limits", 2, 3, 4, 50, 200, true, ""},
    {"played level below", 1, 3, 4, 50, 200, false, "+++MinimumLevelAppear>CurrentLevel"},
    {"wave below", 2, 2, 4, 50, 200, false, "+++SpawnManager.WaveCount<choice.RewardChoice.MinimumWaveAppear"},
    {"cooldown not over", 2, 3, 3, 50, 200, false, "+++choice.RewardChoice.RewardCooldownInterval>choice.NotAppearedCount"},
    {"health a tenth above", 2, 3, 4, 50.1f, 200, false, "+++Player.Instance.Health>choice.RewardChoice.MinimumHealthRate"},
    {"coins above", 2, 3, 4, 50, 201, false, "+++GameEconomy.InGameMoney>choice.RewardChoice.MinimumMoneyValue"},
    {"fresh counter", 5, 9, 9999, 0, 0, true, ""},
};

// The first row sits on all five limits and passes; each of the next five moves one value just
// past its limit, so only that condition can refuse.
TEST(RewardChoiceManagerTest, EveryConditionPassesAtItsLimitAndFailsJustPastIt) {
  for (const Situation& s : kSituations) {
    SCOPED_TRACE(s.name);
    engine::test::TestEngine e;
    engine::log::Capture capture;
    auto* player = e->CreateObject("Player").AddComponent<battle::Player>();
    player->SetHealth(s.health);
    framework::CurrentLevelSaver::Save(s.playedLevel);
    battle::StatsCounters::SetWaveCount(s.waveCount);
    framework::GameEconomy::SetInGameMoney(s.coins);
    RewardChoiceSO so;
    so.name = "double_speed";
    // The order here is key, wave 3, level 2, cooldown 4, health, coins: wave comes before level,
    // the reverse of Situation.
    so.RewardChoice = {"double_speed", 3, 2, 4, 50, 200};
    so.NotAppearedCount = s.notAppeared;

    EXPECT_EQ(RewardChoiceManager::CheckIfRewardAppears(&so), s.appears);
    // A refused offer keeps its counter, so the missed appearances gathered so far still count at
    // the next check.
    EXPECT_EQ(so.NotAppearedCount, s.appears ? 0 : s.notAppeared);
    if (s.appears) {
      EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "+++double_speed: " + std::to_string(s.notAppeared)));
    } else {
      // Apart from the coins refusal, the logged line goes on with the asset's name, so s.line is
      // only its beginning.
      EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, s.line));
    }
  }
}

TEST(RewardChoiceManagerTest, TheFirstWaveAndAMissingAssetNeverShow) {
  engine::test::TestEngine e;
  engine::log::Capture capture;
  EXPECT_FALSE(RewardChoiceManager::CheckIfRewardAppears(nullptr));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "+++NULLrewardSO"));
  RewardChoiceSO so;
  so.RewardChoice.MinimumWaveAppear = 1;
  so.RewardChoice.RewardCooldownInterval = 5;
  // The health and coin caps default to 0; they are raised here so that the wave and the cooldown
  // decide the results.
  so.RewardChoice.MaximumHealthRate = 100;
  so.RewardChoice.MaximumMoneyValue = 1000;
  battle::StatsCounters::SetWaveCount(0);
  // Wave 0 is below the minimum of 1. The refusal leaves the counter at 9999, which the next check
  // relies on.
  EXPECT_FALSE(RewardChoiceManager::CheckIfRewardAppears(&so));
  battle::StatsCounters::SetWaveCount(1);
  EXPECT_TRUE(RewardChoiceManager::CheckIfRewardAppears(&so));  // 9999 >= 5
  EXPECT_FALSE(RewardChoiceManager::CheckIfRewardAppears(&so));  // the cooldown starts
}

TEST(RewardChoiceManagerTest, LoadRewardChoiceFindsTheFirstRuleOfAKeyAndCopesWithNoList) {
  engine::test::TestEngine e;
  RewardChoices list;
  // Only key and minimum wave differ. Key "b" appears twice, with waves 2 and 3, and the lookup
  // must stop at the 2.
  list.RewardChoiceList = {{"a", 1, 0, 0, 0, 0}, {"b", 2, 0, 0, 0, 0}, {"b", 3, 0, 0, 0, 0}};
  RewardChoiceManager::SetSelectedRewardChoices(list);
  ASSERT_TRUE(RewardChoiceManager::LoadRewardChoice("b"));
  EXPECT_EQ(RewardChoiceManager::LoadRewardChoice("b")->MinimumWaveAppear, 2);
  EXPECT_FALSE(RewardChoiceManager::LoadRewardChoice("c"));
  RewardChoiceManager::SetSelectedRewardChoices(std::nullopt);
  EXPECT_FALSE(RewardChoiceManager::LoadRewardChoice("a"));
  // A list read from JSON without its member is an empty list.
  RewardChoiceManager::SetSelectedRewardChoices(nlohmann::json::object().get<RewardChoices>());
  // Here a list is installed but has no rules, so the search loop ends without a match instead of
  // taking the early return for no list.
  EXPECT_FALSE(RewardChoiceManager::LoadRewardChoice("a"));
}

TEST(RewardChoiceManagerTest, TheBuiltInRuleAssetsLoadWithTheirKeys) {
  engine::test::TestEngine e;
  for (const char* name : RewardChoiceSO::kAllAssets) {
    auto so = RewardChoiceSO::Load(*e, name);
    ASSERT_TRUE(so) << name;
    EXPECT_FALSE(so->RewardChoice.Key.empty());
    // from_json reads only the rule, so the counter keeps its default from the struct.
    EXPECT_EQ(so->NotAppearedCount, 9999);
    // Compares pointers, not contents: with two copies, the missed appearances of one offer would
    // be split over two counters.
    EXPECT_EQ(so, RewardChoiceSO::Load(*e, name));  // one shared asset for the run
  }
}

}  // namespace
}  // namespace battle_ui
