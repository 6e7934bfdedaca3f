/*
 * Checks the stored progress values and the small savers against the literal keys they use. Each
 * test creates its own TestEngine, then writes through one side and reads through the other: a
 * saver's write is read from the raw settings, so a changed key constant fails here even if Load
 * and Save still agree with each other. Log captures check which writes are announced and in what
 * exact words.
 */
#include "framework/saving/player_pref_keys.h"

#include <gtest/gtest.h>

#include "engine/core/test_support.h"
#include "engine/storage/settings.h"
#include "framework/saving/current_level_saver.h"
#include "framework/saving/daily_reward_saver.h"
#include "framework/saving/equipped_weapon_saver.h"
#include "framework/saving/last_unlocked_map_index_saver.h"
#include "framework/saving/weapon_blueprint_saver.h"
#include "framework/saving/weapon_level_saver.h"

namespace framework {
namespace {

// Pins the default of each getter listed, where 1 and 0 are easily confused: reached, merge and
// add button levels give 1, the other counters 0.
TEST(PlayerPrefKeysTest, AFreshInstallationReadsTheDefaults) {
  engine::test::TestEngine e;
  EXPECT_EQ(PlayerPrefKeys::ReachedLevel(), 1);
  EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 0);
  EXPECT_EQ(PlayerPrefKeys::MergeButtonLevel(), 1);
  EXPECT_EQ(PlayerPrefKeys::AddButtonLevel(), 1);
  EXPECT_EQ(PlayerPrefKeys::CurrentLeague(), 0);
  EXPECT_EQ(PlayerPrefKeys::CurrentChallengeLevelIndex(), 0);
  EXPECT_EQ(PlayerPrefKeys::GetCurrentFTUESequence(FTUEType::MainMenu), 0);
  EXPECT_EQ(PlayerPrefKeys::GetPromptShownCount("gem_offer"), 0);
  EXPECT_EQ(CurrentLevelSaver::Load(), 0);
  EXPECT_EQ(LastUnlockedMapIndexSaver::Load(), 0);
  EXPECT_EQ(EquippedWeaponSaver::Load(), "No weapon");
  EXPECT_EQ(WeaponLevelSaver::Load("Axe"), 0);
  EXPECT_EQ(WeaponBlueprintSaver::Load("Axe"), 0);
  // The defaulted comparison covers all eleven fields, so a single nonzero default would fail.
  EXPECT_EQ(DailyRewardSaver::Load(), DailyRewardData{});
}

// The keys are spelled out rather than taken from the constants, so renaming a constant's text,
// which would orphan stored progress, is caught.
TEST(PlayerPrefKeysTest, SettersWriteTheirExactKeysAndLogTheValueAfterTwoBlanks) {
  engine::test::TestEngine e;
  engine::log::Capture log;
  PlayerPrefKeys::SetReachedLevel(7);
  // Both blanks before the 7 matter: one ends the text Set builds, the other comes from the
  // logging helper.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "-----> ReachedLevel Set :  7"));
  PlayerPrefKeys::SetCurrentLevel(3);
  PlayerPrefKeys::SetCurrentChallengeLevelIndex(2);
  auto& s = e->settings();
  EXPECT_EQ(s.GetInt("ReachedLevel"), 7);
  EXPECT_EQ(s.GetInt("CurrentLevel"), 3);
  EXPECT_EQ(s.GetInt("CurrentChallengeLevelIndex"), 2);
}

TEST(PlayerPrefKeysTest, GuidanceStepKeyNamesTheTrackButTheLogDoesNot) {
  engine::test::TestEngine e;
  engine::log::Capture log;
  PlayerPrefKeys::SetCurrentFTUESequence(FTUEType::InGame, 4);
  EXPECT_EQ(e->settings().GetInt("CurrentFTUESequence_InGame"), 4);
  // Step 4 of one track must leave the other track's entry absent, not merely zero.
  EXPECT_FALSE(e->settings().HasKey("CurrentFTUESequence_MainMenu"));
  EXPECT_EQ(PlayerPrefKeys::GetCurrentFTUESequence(FTUEType::InGame), 4);
  ASSERT_FALSE(log.Lines().empty());
  EXPECT_EQ(log.Lines().back().text, "-----> CurrentFTUESequence Set :  4");
}

// The count bypasses the logging setter, so two increases give 2 in the store and an empty log.
TEST(PlayerPrefKeysTest, PromptCountsAddOneSilently) {
  engine::test::TestEngine e;
  engine::log::Capture log;
  PlayerPrefKeys::IncreasePromptShownCount("gem_offer");
  PlayerPrefKeys::IncreasePromptShownCount("gem_offer");
  EXPECT_EQ(e->settings().GetInt("prompt_shown_count_gem_offer"), 2);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(SaversTest, EachSaverOwnsItsKey) {
  engine::test::TestEngine e;
  CurrentLevelSaver::Save(4);
  // Loads the 4 just saved and stores 5, which is checked below.
  CurrentLevelSaver::IncreaseCurrentLevel();
  LastUnlockedMapIndexSaver::Save(2);
  WeaponLevelSaver::Save("Axe", 3);
  WeaponBlueprintSaver::Save("Axe", 12);
  EquippedWeaponSaver::Save("Axe");
  EquippedWeaponSaver::Save("Bow");
  auto& s = e->settings();
  EXPECT_EQ(s.GetInt("Current_Level"), 5);
  EXPECT_EQ(s.GetInt("Map_Level"), 2);
  EXPECT_EQ(s.GetInt("Axe_Weapon_Level"), 3);
  EXPECT_EQ(s.GetInt("Axe_Blueprint"), 12);
  // One entry for the equipped weapon, overwritten.
  EXPECT_EQ(s.GetString("Equipped_"), "Bow");
  // The weapon's name is the stored value and never part of the key, unlike the level and
  // blueprint entries.
  EXPECT_FALSE(s.HasKey("Equipped_Axe"));
  // Two different level counters: the played map level is not the scene counter.
  EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 0);
}

TEST(DailyRewardSaverTest, WritesElevenKeysAndResetKeepsTheSlot) {
  engine::test::TestEngine e;
  // The values follow the struct's declaration order: reward index 1, slot 3, then the date, the
  // time and the refresh date. Reordering the fields would shift them.
  DailyRewardData d{1, 3, 2024, 5, 17, 8, 30, 15, 2024, 5, 18};
  DailyRewardSaver::Save(d);
  auto& s = e->settings();
  EXPECT_EQ(s.GetInt("CurrentRewardIndex_DailyReward"), 1);
  EXPECT_EQ(s.GetInt("RewardSlotIndex_DailyReward"), 3);
  EXPECT_EQ(s.GetInt("Year_DailyReward"), 2024);
  EXPECT_EQ(s.GetInt("Second_DailyReward"), 15);
  EXPECT_EQ(s.GetInt("RefreshDay_DailyReward"), 18);
  EXPECT_EQ(DailyRewardSaver::Load(), d);

  DailyRewardSaver::ResetData();
  DailyRewardData expected;
  // After the reset a default record with only the slot set must match, which proves the other ten
  // fields went back to 0.
  expected.RewardSlotIndex = 3;
  EXPECT_EQ(DailyRewardSaver::Load(), expected);
}

}  // namespace
}  // namespace framework
