/*
 * Exercises the path from a list of key and text pairs to the values the game reads. The fixture
 * builds asset settings, switches the manager on with them, and hands lists to RemoteConfigs.
 * Results are then read from the static accessors of the value holders and from the assets the
 * manager writes into. Those accessors are shared state, so the expected answer depends on the
 * stage reached: before the manager is enabled, enabled with no list, after one list, or after a
 * later one. When a list lacks a key, the fallback depends on the kind of value: plain values
 * return to a default, main menu values stay as they were, and JSON records become none.
 */
#include "services/remote/remote_config_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/enemy_stats.h"
#include "battle/enemy_stats_list.h"
#include "battle/remote_keys.h"
#include "battle/remote_values.h"
#include "battle/weapon_store_data_list.h"
#include "battle_ui/remote_keys.h"
#include "battle_ui/remote_values.h"
#include "battle_ui/reward_choice_manager.h"
#include "battle_ui/reward_choice_so.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/test_support.h"
#include "engine/storage/assets.h"
#include "framework/extensions/convert_string.h"
#include "menu/remote_values.h"
#include "scenes/remote_keys.h"
#include "services/analytics/user_journey_timings.h"
#include "services/remote/remote_configs.h"
#include "shared_ui/remote_keys.h"

namespace services {
namespace {

using M = RemoteConfigManager;
// The holders of each room, read as the reader's own used to be.
using Battle = battle::RemoteValues;
using BattleUi = battle_ui::RemoteValues;
using Menu = menu::RemoteValues;
using List = std::vector<RemoteConfigData>;

// Makes numbers that can be traced back to their position: weapon i is named "w" + i and costs 100
// * (i + 1) gems, and its level j has power 10 + j and length 1 + j. With 4 weapons and 5 levels,
// weapon 2 costs 300 and its level 3 has power 13 and length 4. Later checks such as a kept power
// of 13 or a kept price of 100 rest on these formulas, so change both together.
std::shared_ptr<battle::WeaponStoreDataList> MakeWeapons(int weapons, int levels) {
  auto list = std::make_shared<battle::WeaponStoreDataList>();
  for (int i = 0; i < weapons; ++i) {
    auto store = std::make_shared<battle::WeaponStoreData>();
    store->weaponName = "w" + std::to_string(i);
    // Replaces the whole price list with a single entry; the full list later gives some weapons
    // two, which shows that the list is swapped and not edited in place.
    store->weaponPriceList = {{100 * (i + 1), 1}};
    list->WeaponStoreDatas.push_back(store);
    auto stat = std::make_shared<battle::WeaponInGameStatData>();
    for (int j = 0; j < levels; ++j) stat->WeaponLevelData.push_back({float(10 + j), float(1 + j), {}});
    list->WeaponInGameStatDataList.push_back(stat);
  }
  return list;
}

// Only the health varies between calls, so it is what tells one enemy asset from another; the
// other figures are fixed and differ from those in the third enemy entry of the full list.
std::shared_ptr<battle::EnemyStats> MakeEnemy(float health) {
  auto e = std::make_shared<battle::EnemyStats>();
  e->Health = health;
  e->Speed = 1;
  e->Damage = 2;
  e->Level = 1;
  e->GoldDrop = 3;
  e->XpDrop = 4;
  return e;
}

// The minimum wave of 2 is the mark of an untouched rule: the lists below send 4, 5, 6 or 9, so a
// 2 found later means that no record was applied to this asset.
std::shared_ptr<battle_ui::RewardChoiceSO> MakeRule(const std::string& key) {
  auto so = std::make_shared<battle_ui::RewardChoiceSO>();
  so->RewardChoice.Key = key;
  so->RewardChoice.MinimumWaveAppear = 2;
  return so;
}

// The manager with every room's keys on a kept-alive object, with its asset settings made here
// (card tables and gem amounts come from the built-in assets).
class RemoteConfigManagerTest : public ::testing::Test {
 protected:
  // Brings the manager up with test assets and returns them, so that a test can see what the
  // manager writes. No list is installed here, which leaves the built-in state open to checking.
  // Tests that want the state before enabling, or the manager's own choice of assets, do not call
  // it.
  scenes::RemoteAssets& Start() {
    engine::GameObject& o = e->CreateObject("Managers");
    // The object must be inactive before the manager is added. On an active object the manager
    // would take its settings at once, before the enemies, weapons and rules below are in place.
    o.SetActive(false);
    manager = scenes::AddRemoteConfigManager(o, &assets);
    // Healths run from 100 to 104, so asset 2 has 102 and asset 4 has 104. Five assets are more
    // than the three entries of the full list, which makes the rule for short lists visible.
    for (int i = 0; i < 5; ++i) assets.battle->enemyStatSOList.push_back(MakeEnemy(100.f + i));
    assets.battle->_weaponStoreDataList = MakeWeapons(4, 5);
    assets.battleUi->rewardChoiceSoList = {MakeRule("double_speed"), MakeRule("one_more_skill")};
    // Enabling happens here, with all settings filled in; the defaults and built-in records are
    // readable as soon as this returns.
    o.SetActive(true);
    // Keeps the manager's object alive when another scene is loaded, which the scene load test
    // depends on.
    e->DontDestroyOnLoad(&o);
    return assets;
  }
  // Replaces the installed list as a whole, and the manager has handled it by the time this
  // returns, so tests read results on the next line without running frames.
  void Install(List list) { RemoteConfigs::SetRemoteConfigs(std::move(list)); }

  // The value holders are reached through static calls, so tests stay independent only because a
  // new engine puts those holders back to their start values.
  engine::test::TestEngine e;
  // Does not own the manager, which belongs to its game object. It is null until Start has run, so
  // only tests that call Start may use it.
  M* manager = nullptr;
  // Passed to the manager by address: its writes show up here, and through the reference that
  // Start returns.
  scenes::RemoteAssets assets;
};

// Serves two states, enabled without a list and after an empty list, so it may hold only values
// that are equal in both. The revive health is left out for that reason (50 in the first, 52 in
// the second), and so are the JSON records, which an empty list turns into none.
void ExpectDefaults(const scenes::RemoteAssets& m) {
  EXPECT_EQ(BattleUi::MergeIncrementalStat().BasePrice, 100);
  EXPECT_EQ(BattleUi::MergeIncrementalStat().IncreaseAmount, 100);
  EXPECT_EQ(BattleUi::AddIncrementalStat().BasePrice, 20);
  EXPECT_EQ(BattleUi::AddIncrementalStat().IncreaseAmount, 16);
  EXPECT_EQ(BattleUi::IncomeIncrementalStat().BasePrice, 25);
  EXPECT_EQ(BattleUi::IncomeIncrementalStat().IncreaseAmount, 20);
  EXPECT_FLOAT_EQ(BattleUi::RwAddButtonDuration(), 8);
  EXPECT_FLOAT_EQ(BattleUi::RwMergeButtonDuration(), 8);

  const battle::SkillEffectRemoteValues& s = Battle::SkillEffectRemoteValues();
  EXPECT_FLOAT_EQ(s.ValueSkillEffectFireWallDuration(), 15);
  EXPECT_FLOAT_EQ(s.ValueSkillEffectBoomerangDuration(), 10);
  EXPECT_FLOAT_EQ(s.ValueSkillEffectArrowDuration(), 10);
  EXPECT_FLOAT_EQ(s.ValueSkillEffectStunDuration(), 10);
  EXPECT_FLOAT_EQ(s.ValueSkillEffectThunderDuration(), 6);

  const battle::PromptRemoteValues& p = Battle::PromptRemoteValues();
  EXPECT_EQ(p.valueXpAmount, "350,1000,2500,4000,5600,10000,50000");
  EXPECT_TRUE(p.valueOneMoreFellowOn);
  EXPECT_TRUE(p.valueOneMoreSkillOn);
  EXPECT_EQ(p.valueSkillHealthPercent, "15,15,20,20,30,30");
  EXPECT_TRUE(p.valueDoubleSpeedButtonOn);
  EXPECT_FLOAT_EQ(p.valueDoubleSpeedEffectDuration, 15);
  EXPECT_FLOAT_EQ(p.valueDoubleSpeedButtonRemainTime, 15);
  // Compared as raw text, blanks after the commas included. The holder's own start text has 800 as
  // its third number where this has 600, so a match proves that the manager wrote it.
  EXPECT_EQ(p.valueCoinAmount, "400, 400, 600, 1500, 2000, 4500");

  const menu::MainMenuRemoteValues& mm = Menu::MainMenuRemoteValues();
  EXPECT_TRUE(mm.dailyRewardToggle);
  EXPECT_EQ(mm.dailyRewardMinLevel, 1);
  EXPECT_EQ(mm.commonChestPrice, 1000);
  EXPECT_EQ(mm.rareChestPrice, 3000);
  EXPECT_EQ(mm.epicChestPrice, 5000);
  EXPECT_EQ(mm.mapLevelOrder, "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21");
  EXPECT_EQ(mm.dailyRewardCooldownTimes, "5,60,300,600");

  const battle_ui::EndGameRemoteValues& eg = BattleUi::EndGameRemoteValues();
  EXPECT_EQ(eg.GemAmountDefeat, 400);
  EXPECT_EQ(eg.GemAmountSuccess, 600);
  EXPECT_EQ(eg.RwGemAmountDefeat, 1200);
  EXPECT_EQ(eg.RwGemAmountSuccess, 1800);
  EXPECT_FLOAT_EQ(eg.ChestPercentageCommon, 0.75f);
  EXPECT_FLOAT_EQ(eg.ChestPercentageRare, 0.225f);
  EXPECT_FLOAT_EQ(eg.ChestPercentageEpic, 0.025f);
  // Guards the dereferences that follow. A failed ASSERT leaves only this helper, not the test
  // that called it, so the test's later checks still run.
  ASSERT_TRUE(m.battleUi->gemAmountDefeat && m.battleUi->gemAmountSuccess && m.battleUi->rwGemAmountDefeat &&
              m.battleUi->rwGemAmountSuccess);
  // Each gem amount lives in two places, the end game values above and a shared integer asset
  // here, and both have to agree.
  EXPECT_EQ(m.battleUi->gemAmountDefeat->Value, 400);
  EXPECT_EQ(m.battleUi->gemAmountSuccess->Value, 600);
  EXPECT_EQ(m.battleUi->rwGemAmountDefeat->Value, 1200);
  EXPECT_EQ(m.battleUi->rwGemAmountSuccess->Value, 1800);

  // A sample of the card fields is enough here; the test with the full list goes through all nine
  // chest and card pairs.
  EXPECT_FLOAT_EQ(m.sharedUi->CommonChestCommonCardPossibility, 0.8f);
  EXPECT_EQ(m.sharedUi->CommonChestCommonCardPRange, 4);
  EXPECT_EQ(m.sharedUi->CommonChestCommonCardPRangeMax, 6);
  EXPECT_FLOAT_EQ(m.sharedUi->RareChestRareCardPossibility, 0.7f);
  EXPECT_EQ(m.sharedUi->RareChestRareCardRange, 2);
  EXPECT_FLOAT_EQ(m.sharedUi->EpicChestEpicCardPossibility, 0.6f);
  EXPECT_EQ(m.sharedUi->EpicChestEpicCardRangeMax, 2);

  EXPECT_EQ(UserJourneyTimings::RateUsTimerDuration(), 60);
  EXPECT_EQ(UserJourneyTimings::RateUsDelay(), 0);
  // These defaults are parsed number lists, not text, so they are compared as vectors; a remote
  // list may be shorter or longer than three.
  EXPECT_EQ(UserJourneyTimings::RegularInterTimerDuration(), (std::vector<int>{90, 90, 90}));
  EXPECT_EQ(UserJourneyTimings::RegularInterDelay(), (std::vector<int>{60, 60, 60}));
  EXPECT_EQ(UserJourneyTimings::FirstInterTimerDuration(), 60);
  EXPECT_EQ(UserJourneyTimings::FirstInterDelay(), 60);
  EXPECT_TRUE(BattleUi::InterShownAfterRevive());
  EXPECT_TRUE(BattleUi::InterShownAfterSkillChoice());

  EXPECT_TRUE(Battle::RwReviveOn());
  EXPECT_FLOAT_EQ(Battle::RwReviveTimer(), 5);
  EXPECT_EQ(Battle::RwReviveMinimumLevel(), 1);
}

// Valid only while no list has been installed since the manager was enabled: an installation
// without these keys sets the holders to none, and the first ASSERT would fail.
void ExpectBuiltInRecords() {
  ASSERT_TRUE(Menu::GemDataList() && Menu::TicketDataList() && Menu::BundleDataList() &&
              Menu::LegendaryWeaponBundle() && Menu::UnlockEverythingBundle());
  // The size is asserted first so that index 3 below is sure to exist; the ticket and bundle lists
  // are handled the same way.
  ASSERT_EQ(Menu::GemDataList()->storeGemDataList.size(), 6u);
  EXPECT_EQ(Menu::GemDataList()->storeGemDataList[3].gemAmount, 230000);
  EXPECT_EQ(Menu::GemDataList()->storeGemDataList[3].percentage, 30);
  ASSERT_EQ(Menu::TicketDataList()->storeTicketDataList.size(), 3u);
  // The time is kept as unparsed text, so its leading blank is part of the expected value.
  EXPECT_EQ(Menu::TicketDataList()->storeTicketDataList[0].timeString, " 0, 0, 2, 30");
  EXPECT_EQ(Menu::TicketDataList()->storeTicketDataList[1].ticketAmount, 110);
  // Two levels can be missing here: the holder's record, and the optional list inside it.
  ASSERT_TRUE(Menu::BundleDataList()->bundleDataList);
  ASSERT_EQ(Menu::BundleDataList()->bundleDataList->size(), 4u);
  const menu::BundleData& chestPack = (*Menu::BundleDataList()->bundleDataList)[3];
  EXPECT_EQ(chestPack.title, "CHEST PACK");
  EXPECT_EQ(chestPack.discount, 24);
  EXPECT_EQ(chestPack.chestEpicAmount, 10);
  EXPECT_EQ(chestPack.bundlePrefKey, "test");
  EXPECT_TRUE((*Menu::BundleDataList()->bundleDataList)[0].isOneTimePurchase);
  EXPECT_EQ(Menu::LegendaryWeaponBundle()->title, "TWINDLE");
  EXPECT_EQ(Menu::LegendaryWeaponBundle()->discount, 29);
  EXPECT_FALSE(Menu::LegendaryWeaponBundle()->isNoAdds);
  EXPECT_EQ(Menu::UnlockEverythingBundle()->ticketAmount, 200);
  EXPECT_EQ(Menu::UnlockEverythingBundle()->discount, 18);
}

// Start is not called, so no manager has touched the holders. Their own values differ from the
// manager's defaults in places (a merge base price of 50 against 100, a common chest price of 0
// against 1000), and those differences let the next test show that enabling did something.
TEST_F(RemoteConfigManagerTest, BeforeEnablingTheHoldersHaveTheirStartValues) {
  EXPECT_EQ(Battle::PromptRemoteValues().valueCoinAmount, "400, 400, 800, 1200, 1600, 2000");
  EXPECT_EQ(BattleUi::MergeIncrementalStat().BasePrice, 50);
  EXPECT_EQ(Menu::MainMenuRemoteValues().commonChestPrice, 0);
  EXPECT_FLOAT_EQ(BattleUi::ReviveHealth(), 50);
  // The same before and after enabling, so this value alone says nothing about whether the manager
  // ran.
  EXPECT_FLOAT_EQ(Battle::RwReviveTimer(), 5);
  // The two lists start out empty in different ways: the gem record exists with a list of no
  // entries, while the bundle record exists with no list at all, so code reading them has to test
  // for both.
  EXPECT_TRUE(Menu::GemDataList()->storeGemDataList.empty());
  EXPECT_FALSE(Menu::BundleDataList()->bundleDataList);
}

// Covers the state of a game that has not received a list: plain values and shop records come from
// the manager, while values that only a list can change stay as they were.
TEST_F(RemoteConfigManagerTest, WhenEnabledEveryKeyAnswersItsDefaultOrBuiltIn) {
  scenes::RemoteAssets& m = Start();
  ExpectDefaults(m);
  ExpectBuiltInRecords();
  // Assets read only from an installed list keep their authored values.
  EXPECT_FLOAT_EQ(m.battle->enemyStatSOList[2]->Health, 102);
  // Still the holder's start value. Enabling does not set it; an installation does, even one
  // without this key, and then it becomes 52.
  EXPECT_FLOAT_EQ(BattleUi::ReviveHealth(), 50);
  EXPECT_FALSE(Menu::piggyBankData());
  EXPECT_FALSE(m.battle->EnemyStatList());
  // Tables are indexed by chest and then by card, both in the order common, rare, epic, so [1]
  // with row [1] is the rare card of the rare chest.
  ASSERT_EQ(m.sharedUi->_cardProbabilitySos.size(), 3u);
  ASSERT_TRUE(m.sharedUi->_cardProbabilitySos[1]);
  EXPECT_FLOAT_EQ(m.sharedUi->_cardProbabilitySos[1]->cardProbability[1].Percentage, 0.7f);
  EXPECT_EQ(m.sharedUi->_cardProbabilitySos[2]->cardProbability[2].Rarity, battle::Rarity::Epic);
}

// A list that sets every one of the 84 keys to a valid value other than its default.
List FullList() {
  // The spellings vary on purpose of coverage: switches come as "False", "false" and "FALSE",
  // number lists come with and without blanks, and durations come whole and fractional. The 57
  // pairs here and the 27 added by the loops below make 84. A new key needs a value unlike its
  // default, or the check for it would pass without the key being read.
  List l = {
      {"merge-incremental-base-price", "110"},
      {"merge-incremental-increase-amount", "120"},
      {"add-fellow-incremental-base-price", "30"},
      {"add-fellow-incremental-increase-amount", "17"},
      {"income-incremental-base-price", "26"},
      {"income-incremental-increase-amount", "21"},
      {"incremental-button-add-fellow-rw-duration", "9.5"},
      {"incremental-button-merge-rw-duration", "7"},
      {"fire-wall-effect-duration", "16"},
      {"boomerang-effect-duration", "11"},
      {"arrow-effect-duration", "12"},
      {"stun-effect-duration", "13"},
      {"thunder-effect-duration", "7.5"},
      {"xp_amount", "100, 200, 300"},
      {"one-more-fellow-rw_on", "False"},
      {"one-more-skill-rw_on", "false"},
      {"skill_health_percent", "10, 12.5"},
      {"double-speed-button-rw_on", "FALSE"},
      {"double-speed-effect-duration", "20"},
      {"double-speed-button-rw_remain-time", "25"},
      {"skill_coin_amount", "1,2,3"},
      {"daily-chests-rw_on", "false"},
      {"daily-chests-rw_minimum-level", "3"},
      {"shop_common-chest_price", "1100"},
      {"shop_rare-chest_price", "3300"},
      {"shop_epic-chest_price", "5500"},
      {"level_order", "3,2,1"},
      {"daily_rw_cooldown_times", "1, 2, 3, 4"},
      {"gem-amount-defeat", "401"},
      {"gem-amount-success", "601"},
      {"rw-gem-amount-defeat", "1201"},
      {"rw-gem-amount-success", "1801"},
      {"common-chest-reward-percentage", "0.5"},
      {"rare-chest-reward-percentage", "0.3"},
      {"epic-chest-reward-percentage", "0.2"},
      {"rate-us-timer-duration", "61"},
      {"rate-us-delay", "1"},
      {"regular-inter-timer-duration", "91, 92"},
      {"regular-inter-delay", "61,62,63,64"},
      {"first-inter-timer-duration", "62"},
      {"first-inter-delay", "63"},
      {"inter-shown-after-revive", "false"},
      {"inter-shown-after-skill-choice-rw", "false"},
      {"gem_offers_shop", R"({"storeGemDataList": [{"productKey": "g1", "gemAmount": 5, "price": 1.5, "percentage": 10}]})"},
      {"ticket_offers_shop", R"({"storeTicketDataList": [{"productKey": "t1", "ticketAmount": 2, "timeString": "0,0,1,0"}]})"},
      {"weapon_bundle_content", R"({"title": "AXE", "purchaseId": "axe", "discount": 10, "gemAmount": 7})"},
      {"unlock_everything_bundle_content", R"({"title": "ALL", "ticketAmount": 300, "isNoAdds": true})"},
      {"reward-list",
       R"({"RewardChoiceList": [{"Key": "double_speed", "MinimumWaveAppear": 4, "MaximumHealthRate": 60}]})"},
      {"revive-rw_on", "false"},
      {"revive-rw_timer", "7.5"},
      {"revive-rw_minimum-level", "3"},
      {"enemy-stat-list",
       R"({"EnemyStats": [{"Health": 10, "Speed": 2, "Damage": 3, "Level": 4, "GoldDrop": 5, "XpDrop": 6},
                           {"Health": 20, "Speed": 2, "Damage": 3, "Level": 4, "GoldDrop": 5, "XpDrop": 6},
                           {"Health": 30, "Speed": 2.5, "Damage": 3.5, "Level": 9, "GoldDrop": 8, "XpDrop": 7}]})"},
      {"bundle_data_list", R"({"bundleDataList": [{"title": "ONE", "discount": 5, "gemAmount": 9}]})"},
      {"weapon-ingame-data-list",
       R"({"weaponInGameStatDataList": [{"weaponInGameStatDataList": [{"power": 50, "lenght": 5}, {"power": 60, "lenght": 6}, {"power": 70, "lenght": 7}]}]})"},
      {"weapon-price-data-list",
       R"({"WeaponPriceDataList": [{"tag": "w0", "WeaponPriceList": [{"gemPrice": 1, "requiredCount": 2}]},
                                    {"tag": "w1", "WeaponPriceList": [{"gemPrice": 3, "requiredCount": 4}, {"gemPrice": 5, "requiredCount": 6}]}]})"},
      {"piggy_bank_data_list",
       R"({"productID": "piggy", "active": true, "minGem": 100, "maxGem": 1000,
           "thresholds": [{"thresholdValue": 0.3, "multiplierValue": 1.5, "color": {"r": 1, "g": 0, "b": 0, "a": 1}}],
           "startColor": {"r": 0.5, "g": 0.5, "b": 0.5, "a": 1}})"},
      {"revive_health_percentage", "60"},
  };
  // The chest names also serve as the card names, so the double loop yields the nine pairs in the
  // order chest first, then card.
  const char* chests[] = {"common", "rare", "epic"};
  int n = 0;
  for (const char* c : chests)
    for (const char* card : chests) {
      std::string stem = std::string(c) + "_chest_" + card + "_card";
      // The digit is appended to the text, not added as a number: n = 5 gives "0.35" for the epic
      // card of the rare chest, with counts from 5 to 15. This works because n stays a single
      // digit; an n of 10 would give "0.310".
      l.push_back({stem + "_possibility", "0.3" + std::to_string(n)});
      l.push_back({stem + "_range", std::to_string(n)});
      l.push_back({stem + "_range_max", std::to_string(n + 10)});
      ++n;
    }
  return l;
}

// A set drops repeated keys, so equal sizes prove that no key occurs twice. A repeated key could
// hide one that is missing from the list while the length still looked right.
TEST_F(RemoteConfigManagerTest, FullListHasEightyFourDistinctKeys) {
  List l = FullList();
  std::set<std::string> keys;
  for (const auto& d : l) keys.insert(d.key);
  EXPECT_EQ(keys.size(), 84u);
  EXPECT_EQ(l.size(), 84u);
}

TEST_F(RemoteConfigManagerTest, AfterAnInstallationEveryKeyAnswersItsRemoteValue) {
  scenes::RemoteAssets& m = Start();
  int raised = 0;
  // The subscription lives as long as this local variable. The counter is declared before it and
  // so outlives it, which keeps the captured reference valid.
  engine::Subscription<> count(RemoteConfigs::OnRemoteConfigLoaded, [&] { ++raised; });
  Install(FullList());
  // One installation raises the event once, and does so before Install returns.
  EXPECT_EQ(raised, 1);

  EXPECT_EQ(BattleUi::MergeIncrementalStat().BasePrice, 110);
  EXPECT_EQ(BattleUi::MergeIncrementalStat().IncreaseAmount, 120);
  EXPECT_EQ(BattleUi::AddIncrementalStat().BasePrice, 30);
  EXPECT_EQ(BattleUi::AddIncrementalStat().IncreaseAmount, 17);
  EXPECT_EQ(BattleUi::IncomeIncrementalStat().BasePrice, 26);
  EXPECT_EQ(BattleUi::IncomeIncrementalStat().IncreaseAmount, 21);
  EXPECT_FLOAT_EQ(BattleUi::RwAddButtonDuration(), 9.5f);
  EXPECT_FLOAT_EQ(BattleUi::RwMergeButtonDuration(), 7);

  const battle::SkillEffectRemoteValues& s = Battle::SkillEffectRemoteValues();
  EXPECT_FLOAT_EQ(s.ValueSkillEffectFireWallDuration(), 16);
  EXPECT_FLOAT_EQ(s.ValueSkillEffectBoomerangDuration(), 11);
  EXPECT_FLOAT_EQ(s.ValueSkillEffectArrowDuration(), 12);
  EXPECT_FLOAT_EQ(s.ValueSkillEffectStunDuration(), 13);
  EXPECT_FLOAT_EQ(s.ValueSkillEffectThunderDuration(), 7.5f);

  const battle::PromptRemoteValues& p = Battle::PromptRemoteValues();
  EXPECT_EQ(p.valueXpAmount, "100, 200, 300");
  // The three switches in this group were sent in three different letter cases, and each has to be
  // read as off.
  EXPECT_FALSE(p.valueOneMoreFellowOn);
  EXPECT_FALSE(p.valueOneMoreSkillOn);
  // Stored exactly as sent, with the blank and the fraction; turning the text into numbers is left
  // to its reader.
  EXPECT_EQ(p.valueSkillHealthPercent, "10, 12.5");
  EXPECT_FALSE(p.valueDoubleSpeedButtonOn);
  EXPECT_FLOAT_EQ(p.valueDoubleSpeedEffectDuration, 20);
  EXPECT_FLOAT_EQ(p.valueDoubleSpeedButtonRemainTime, 25);
  EXPECT_EQ(p.valueCoinAmount, "1,2,3");

  const menu::MainMenuRemoteValues& mm = Menu::MainMenuRemoteValues();
  EXPECT_FALSE(mm.dailyRewardToggle);
  EXPECT_EQ(mm.dailyRewardMinLevel, 3);
  EXPECT_EQ(mm.commonChestPrice, 1100);
  EXPECT_EQ(mm.rareChestPrice, 3300);
  EXPECT_EQ(mm.epicChestPrice, 5500);
  EXPECT_EQ(mm.mapLevelOrder, "3,2,1");
  EXPECT_EQ(mm.dailyRewardCooldownTimes, "1, 2, 3, 4");

  const battle_ui::EndGameRemoteValues& eg = BattleUi::EndGameRemoteValues();
  EXPECT_EQ(eg.GemAmountDefeat, 401);
  EXPECT_EQ(eg.GemAmountSuccess, 601);
  EXPECT_EQ(eg.RwGemAmountDefeat, 1201);
  EXPECT_EQ(eg.RwGemAmountSuccess, 1801);
  EXPECT_FLOAT_EQ(eg.ChestPercentageCommon, 0.5f);
  EXPECT_FLOAT_EQ(eg.ChestPercentageRare, 0.3f);
  EXPECT_FLOAT_EQ(eg.ChestPercentageEpic, 0.2f);
  // The same four amounts again, this time in the assets, so a change that updated only the holder
  // would fail here.
  EXPECT_EQ(m.battleUi->gemAmountDefeat->Value, 401);
  EXPECT_EQ(m.battleUi->gemAmountSuccess->Value, 601);
  EXPECT_EQ(m.battleUi->rwGemAmountDefeat->Value, 1201);
  EXPECT_EQ(m.battleUi->rwGemAmountSuccess->Value, 1801);
  // The gem amounts are the shared named assets the gem buttons load too.
  EXPECT_EQ(e->assets().Load<framework::IntSO>(battle_ui::RemoteAssets::kRwGemAmountSuccessAsset)->Value, 1801);

  // Card tables: chest c, row r got chance 0.3n, counts n .. n + 10, with n = 3c + r.
  const float* chances[] = {&m.sharedUi->CommonChestCommonCardPossibility, &m.sharedUi->CommonChestRareCardPossibility,
                            &m.sharedUi->CommonChestEpicCardPossibility,   &m.sharedUi->RareChestCommonCardPossibility,
                            &m.sharedUi->RareChestRareCardPossibility,     &m.sharedUi->RareChestEpicCardPossibility,
                            &m.sharedUi->EpicChestCommonCardPossibility,   &m.sharedUi->EpicChestRareCardPossibility,
                            &m.sharedUi->EpicChestEpicCardPossibility};
  // All three pointer arrays must keep the order in which FullList numbers the pairs, since index
  // n ties a field to its expected value. Two fields of the first pair carry an extra P in their
  // names.
  const int* mins[] = {&m.sharedUi->CommonChestCommonCardPRange, &m.sharedUi->CommonChestRareCardRange,
                       &m.sharedUi->CommonChestEpicCardRange,    &m.sharedUi->RareChestCommonCardRange,
                       &m.sharedUi->RareChestRareCardRange,      &m.sharedUi->RareChestEpicCardRange,
                       &m.sharedUi->EpicChestCommonCardRange,    &m.sharedUi->EpicChestRareCardRange,
                       &m.sharedUi->EpicChestEpicCardRange};
  const int* maxes[] = {&m.sharedUi->CommonChestCommonCardPRangeMax, &m.sharedUi->CommonChestRareCardRangeMax,
                        &m.sharedUi->CommonChestEpicCardRangeMax,    &m.sharedUi->RareChestCommonCardRangeMax,
                        &m.sharedUi->RareChestRareCardRangeMax,      &m.sharedUi->RareChestEpicCardRangeMax,
                        &m.sharedUi->EpicChestCommonCardRangeMax,    &m.sharedUi->EpicChestRareCardRangeMax,
                        &m.sharedUi->EpicChestEpicCardRangeMax};
  // Checks both homes of each card value, the flat field and the table row. For n = 5, n / 3 = 1
  // picks the rare chest and n % 3 = 2 its epic row, with chance 0.35 and counts 5 to 15.
  for (int n = 0; n < 9; ++n) {
    SCOPED_TRACE(n);
    // Parses the same text that was installed, so no arithmetic can bring in a rounding
    // difference.
    const float chance = std::stof("0.3" + std::to_string(n));
    EXPECT_FLOAT_EQ(*chances[n], chance);
    EXPECT_EQ(*mins[n], n);
    EXPECT_EQ(*maxes[n], n + 10);
    const shared_ui::CardProbability& row = m.sharedUi->_cardProbabilitySos[n / 3]->cardProbability[n % 3];
    // The shares are stored as sent and not scaled to a total of 1: the common chest's 0.30, 0.31
    // and 0.32 add up to 0.93, and the epic chest's 0.36, 0.37 and 0.38 to 1.11.
    EXPECT_FLOAT_EQ(row.Percentage, chance);
    EXPECT_EQ(row.MinCount, n);
    EXPECT_EQ(row.MaxCount, n + 10);
  }

  EXPECT_EQ(UserJourneyTimings::RateUsTimerDuration(), 61);
  EXPECT_EQ(UserJourneyTimings::RateUsDelay(), 1);
  // Two entries here and four in the next list, against three in the defaults: the remote list
  // replaces the whole vector and its length is free.
  EXPECT_EQ(UserJourneyTimings::RegularInterTimerDuration(), (std::vector<int>{91, 92}));
  EXPECT_EQ(UserJourneyTimings::RegularInterDelay(), (std::vector<int>{61, 62, 63, 64}));
  EXPECT_EQ(UserJourneyTimings::FirstInterTimerDuration(), 62);
  EXPECT_EQ(UserJourneyTimings::FirstInterDelay(), 63);
  EXPECT_FALSE(BattleUi::InterShownAfterRevive());
  EXPECT_FALSE(BattleUi::InterShownAfterSkillChoice());

  // One offer remains of the built-in six, so a remote record replaces the built-in one and is not
  // merged with it.
  ASSERT_EQ(Menu::GemDataList()->storeGemDataList.size(), 1u);
  EXPECT_EQ(Menu::GemDataList()->storeGemDataList[0].productKey, "g1");
  EXPECT_FLOAT_EQ(Menu::GemDataList()->storeGemDataList[0].price, 1.5f);
  ASSERT_EQ(Menu::TicketDataList()->storeTicketDataList.size(), 1u);
  EXPECT_EQ(Menu::TicketDataList()->storeTicketDataList[0].ticketAmount, 2);
  EXPECT_EQ(Menu::LegendaryWeaponBundle()->title, "AXE");
  EXPECT_EQ(Menu::LegendaryWeaponBundle()->gemAmount, 7);
  EXPECT_EQ(Menu::UnlockEverythingBundle()->ticketAmount, 300);
  ASSERT_TRUE(Menu::BundleDataList()->bundleDataList);
  ASSERT_EQ(Menu::BundleDataList()->bundleDataList->size(), 1u);
  EXPECT_EQ((*Menu::BundleDataList()->bundleDataList)[0].title, "ONE");

  // Reward rules: the matching asset takes the whole rule; the other keeps its own.
  ASSERT_TRUE(battle_ui::RewardChoiceManager::SelectedRewardChoices());
  EXPECT_EQ(battle_ui::RewardChoiceManager::SelectedRewardChoices()->RewardChoiceList.size(), 1u);
  EXPECT_EQ(m.battleUi->rewardChoiceSoList[0]->RewardChoice.MinimumWaveAppear, 4);
  EXPECT_FLOAT_EQ(m.battleUi->rewardChoiceSoList[0]->RewardChoice.MaximumHealthRate, 60);
  // This counter sits on the asset beside the rule and is not part of the JSON record.
  EXPECT_EQ(m.battleUi->rewardChoiceSoList[0]->NotAppearedCount, 9999);
  EXPECT_EQ(m.battleUi->rewardChoiceSoList[1]->RewardChoice.MinimumWaveAppear, 2);

  EXPECT_FALSE(Battle::RwReviveOn());
  EXPECT_FLOAT_EQ(Battle::RwReviveTimer(), 7.5f);
  EXPECT_EQ(Battle::RwReviveMinimumLevel(), 3);
  EXPECT_FLOAT_EQ(BattleUi::ReviveHealth(), 60);

  // Enemy stats: 3 entries for 5 assets, the last entry repeats.
  ASSERT_TRUE(m.battle->EnemyStatList());
  // The stored record keeps its three entries; the repetition happens only when they are copied to
  // the assets.
  EXPECT_EQ(m.battle->EnemyStatList()->EnemyStats.size(), 3u);
  // Asset i takes entry min(i, 2), so assets 0 and 1 have their own entries and assets 2, 3 and 4
  // share the third.
  EXPECT_FLOAT_EQ(m.battle->enemyStatSOList[0]->Health, 10);
  EXPECT_FLOAT_EQ(m.battle->enemyStatSOList[1]->Health, 20);
  // The third entry differs from the other two in every field, so a field left out of the copy
  // would show up here.
  for (int i : {2, 3, 4}) {
    const battle::EnemyStats& a = *m.battle->enemyStatSOList[i];
    EXPECT_FLOAT_EQ(a.Health, 30);
    EXPECT_FLOAT_EQ(a.Speed, 2.5f);
    EXPECT_FLOAT_EQ(a.Damage, 3.5f);
    EXPECT_EQ(a.Level, 9);
    EXPECT_EQ(a.GoldDrop, 8);
    EXPECT_EQ(a.XpDrop, 7);
  }

  // Weapons: weapon 0 has 5 levels, the remote gives 3; weapons 1..3 are not in the stat list.
  const auto& w0 = m.battle->_weaponStoreDataList->WeaponInGameStatDataList[0]->WeaponLevelData;
  // Only the levels present in the remote list are overwritten, by position; level 2 is the last
  // of the three sent.
  EXPECT_FLOAT_EQ(w0[2].power, 70);
  // The JSON key for this field is spelled "lenght", and the list of levels has the same key as
  // the list of weapons around it. Test data has to use these names to be read.
  EXPECT_FLOAT_EQ(w0[2].length, 7);
  EXPECT_FLOAT_EQ(w0[3].power, 13);  // kept
  // Unlike enemies and prices, weapon stats do not repeat the last entry: weapon 1 keeps the power
  // 10 that MakeWeapons gave its level 0.
  EXPECT_FLOAT_EQ(m.battle->_weaponStoreDataList->WeaponInGameStatDataList[1]->WeaponLevelData[0].power, 10);
  // Prices: 2 entries for 4 weapons; weapons 2 and 3 take entry 1.
  const auto& stores = m.battle->_weaponStoreDataList->WeaponStoreDatas;
  // Prices go by position, weapon i taking entry min(i, 1). The tag does not decide it, as w2 and
  // w3 receive the entry tagged "w1".
  EXPECT_EQ(stores[0]->weaponPriceList[0].gemPrice, 1);
  for (int i : {1, 2, 3}) {
    // These weapons began with one price each, so a size of 2 shows that the whole list was
    // replaced; it also guards index 1 below.
    ASSERT_EQ(stores[i]->weaponPriceList.size(), 2u);
    EXPECT_EQ(stores[i]->weaponPriceList[1].requiredCount, 6);
  }

  ASSERT_TRUE(Menu::piggyBankData());
  EXPECT_EQ(Menu::piggyBankData()->productID, "piggy");
  EXPECT_TRUE(Menu::piggyBankData()->active);
  EXPECT_EQ(Menu::piggyBankData()->maxGem, 1000);
  ASSERT_EQ(Menu::piggyBankData()->thresholds.size(), 1u);
  EXPECT_FLOAT_EQ(Menu::piggyBankData()->thresholds[0].multiplierValue, 1.5f);
  EXPECT_FLOAT_EQ(Menu::piggyBankData()->thresholds[0].color.g, 0);
  EXPECT_FLOAT_EQ(Menu::piggyBankData()->startColor.r, 0.5f);
}

// An empty list still counts as an installation. It moves values to their defaults and clears
// records, which is not the same as having received no list.
TEST_F(RemoteConfigManagerTest, AnEmptyListGivesTheReaderDefaultsAndNoRecords) {
  scenes::RemoteAssets& m = Start();
  const float enemyHealth = m.battle->enemyStatSOList[4]->Health;
  // A copy and not a reference, so that the comparison after the installation is against the rule
  // as it was before.
  const battle_ui::RewardChoice rule = m.battleUi->rewardChoiceSoList[0]->RewardChoice;
  // Shows that a value is present beforehand; without this, finding none afterwards would not
  // prove that the installation cleared it.
  ASSERT_TRUE(battle_ui::RewardChoiceManager::SelectedRewardChoices());
  Install({});
  // Keys with a default give it; the main menu's values keep their built-ins...
  ExpectDefaults(m);
  // ...while every record holder becomes none, for its users to fall back on their own.
  EXPECT_FALSE(Menu::GemDataList());
  EXPECT_FALSE(Menu::TicketDataList());
  EXPECT_FALSE(Menu::BundleDataList());
  EXPECT_FALSE(Menu::LegendaryWeaponBundle());
  EXPECT_FALSE(Menu::UnlockEverythingBundle());
  EXPECT_FALSE(Menu::piggyBankData());
  EXPECT_FALSE(m.battle->EnemyStatList());
  // Only the selection is cleared. The rules on the assets are separate copies and stay usable, as
  // the next checks show.
  EXPECT_FALSE(battle_ui::RewardChoiceManager::SelectedRewardChoices());
  // The assets keep their rules and values.
  EXPECT_FLOAT_EQ(m.battle->enemyStatSOList[4]->Health, enemyHealth);
  EXPECT_EQ(m.battleUi->rewardChoiceSoList[0]->RewardChoice.Key, rule.Key);
  EXPECT_EQ(m.battleUi->rewardChoiceSoList[0]->RewardChoice.MinimumWaveAppear, rule.MinimumWaveAppear);
  // The revive health moves from its start value to the reader's default.
  EXPECT_FLOAT_EQ(BattleUi::ReviveHealth(), 52);
}

// A second list is not laid over the first. After it, three behaviours can be told apart: main
// menu values persist, records vanish whether they are broken or just absent, and plain values
// return to their defaults.
TEST_F(RemoteConfigManagerTest, AbsentOrBrokenRecordsOfLaterInstallationsBecomeNone) {
  scenes::RemoteAssets& m = Start();
  Install(FullList());
  ASSERT_TRUE(m.battle->EnemyStatList());
  // Three kinds of unusable record: malformed text, valid JSON of the wrong shape (an array in
  // place of an object), and an object that is cut off. Keys such as the ticket offers and the
  // enemy stats are simply not there, and must end up the same way.
  Install({{"gem_offers_shop", "{not json"}, {"bundle_data_list", "[]"}, {"piggy_bank_data_list", "{"}});
  // The main menu's values have no per-key default: they keep the earlier remote ones.
  EXPECT_EQ(Menu::MainMenuRemoteValues().mapLevelOrder, "3,2,1");
  EXPECT_EQ(Menu::MainMenuRemoteValues().commonChestPrice, 1100);
  EXPECT_FALSE(Menu::GemDataList());
  EXPECT_FALSE(Menu::BundleDataList());
  EXPECT_FALSE(Menu::piggyBankData());
  EXPECT_FALSE(Menu::TicketDataList());
  // Now none although the first list had set it; the assertion before the second installation
  // makes this a real change.
  EXPECT_FALSE(m.battle->EnemyStatList());
  EXPECT_FALSE(battle_ui::RewardChoiceManager::SelectedRewardChoices());
  // The assets keep what the earlier list wrote.
  EXPECT_FLOAT_EQ(m.battle->enemyStatSOList[0]->Health, 10);
  EXPECT_EQ(m.battleUi->rewardChoiceSoList[0]->RewardChoice.MinimumWaveAppear, 4);
  // Keys with a per-key default go back to it.
  EXPECT_EQ(BattleUi::MergeIncrementalStat().BasePrice, 100);
}

// Offers of nothing are offers still (a card of 0 tickets flies one icon); a record the shop
// would divide by zero for is refused.
TEST_F(RemoteConfigManagerTest, OffersOfZeroAreKept) {
  Start();
  // The entries leave out fields such as price and percentage, which does not get them refused.
  // Zero is the lowest amount accepted; the table of rejections below covers -1.
  Install({{"gem_offers_shop", R"({"storeGemDataList": [{"productKey": "g0", "gemAmount": 0}, {"productKey": "g1", "gemAmount": 5}]})"},
           {"ticket_offers_shop", R"({"storeTicketDataList": [{"ticketAmount": 0}, {"ticketAmount": 2}]})"}});
  ASSERT_TRUE(Menu::GemDataList());
  // Both entries are still there, so the one with 0 was neither filtered out nor a reason to drop
  // the record.
  ASSERT_EQ(Menu::GemDataList()->storeGemDataList.size(), 2u);
  EXPECT_EQ(Menu::GemDataList()->storeGemDataList[0].gemAmount, 0);
  ASSERT_TRUE(Menu::TicketDataList());
  ASSERT_EQ(Menu::TicketDataList()->storeTicketDataList.size(), 2u);
  EXPECT_EQ(Menu::TicketDataList()->storeTicketDataList[0].ticketAmount, 0);
}

// The map's order is handed on as stored: the map repairs what it cannot use.
TEST_F(RemoteConfigManagerTest, TheLevelOrderTextIsHandedOnAsStored) {
  Start();
  // A word, a zero, a large number and a gap between commas all pass through unchanged. This sets
  // the key apart from lists such as the xp amounts, where one unusable item rejects the whole
  // text.
  for (const char* text : {"3,word,0,25", "1,,2", ""}) {
    Install({{"level_order", text}});
    EXPECT_EQ(Menu::MainMenuRemoteValues().mapLevelOrder, text);
  }
}

// Values the game would divide by or charge: each is rejected, logged, and the fallback kept.
struct Rejection {
  // Besides choosing what is installed, the key is the text that the logged warning has to
  // contain.
  std::string key;
  std::string value;
  // Called after the installation and returns true if the fallback is in force. Entries that look
  // at assets capture the test's local reference, so the table must not outlive the test.
  std::function<bool()> fallbackHeld;
};

// All cases run one after another on the same engine. Main menu values and assets keep whatever
// was last accepted, so a case with a valid value for one of those would change the fallback that
// later cases expect.
TEST_F(RemoteConfigManagerTest, OutOfRangeValuesAreRejectedAndTheFallbackKept) {
  scenes::RemoteAssets& m = Start();
  // One bad item refuses the whole value: "5,60,86401,600" leaves all four built-in times, and one
  // negative gem offer drops the good one beside it. The fallback follows the kind of value.
  // Revive health expects 52, the default after an installation, and not the start value 50.
  // Records expect none, and asset data expects the fixture's numbers, such as health 100 or price
  // 100. A maximum card count of 4 is refused against the built-in minimum of 4, and the pair
  // stays at 4 and 6.
  const std::vector<Rejection> cases = {
      {"revive-rw_timer", "0", [] { return Battle::RwReviveTimer() == 5; }},
      {"revive-rw_timer", "-3", [] { return Battle::RwReviveTimer() == 5; }},
      {"revive-rw_timer", "abc", [] { return Battle::RwReviveTimer() == 5; }},
      {"revive_health_percentage", "0", [] { return BattleUi::ReviveHealth() == 52; }},
      {"fire-wall-effect-duration", "0", [] { return Battle::SkillEffectRemoteValues().ValueSkillEffectFireWallDuration() == 15; }},
      {"thunder-effect-duration", "-1", [] { return Battle::SkillEffectRemoteValues().ValueSkillEffectThunderDuration() == 6; }},
      {"incremental-button-add-fellow-rw-duration", "0", [] { return BattleUi::RwAddButtonDuration() == 8; }},
      {"double-speed-effect-duration", "-15", [] { return Battle::PromptRemoteValues().valueDoubleSpeedEffectDuration == 15; }},
      {"merge-incremental-base-price", "0", [] { return BattleUi::MergeIncrementalStat().BasePrice == 100; }},
      {"add-fellow-incremental-increase-amount", "-16", [] { return BattleUi::AddIncrementalStat().IncreaseAmount == 16; }},
      {"gem-amount-success", "-600", [] { return BattleUi::EndGameRemoteValues().GemAmountSuccess == 600; }},
      {"shop_common-chest_price", "0", [] { return Menu::MainMenuRemoteValues().commonChestPrice == 1000; }},
      {"shop_epic-chest_price", "-5000", [] { return Menu::MainMenuRemoteValues().epicChestPrice == 5000; }},
      {"daily_rw_cooldown_times", "5,-60,300,600", [] { return Menu::MainMenuRemoteValues().dailyRewardCooldownTimes == "5,60,300,600"; }},
      {"daily_rw_cooldown_times", "5,60,300,2147483647", [] { return Menu::MainMenuRemoteValues().dailyRewardCooldownTimes == "5,60,300,600"; }},
      {"daily_rw_cooldown_times", "5,60,86401,600", [] { return Menu::MainMenuRemoteValues().dailyRewardCooldownTimes == "5,60,300,600"; }},
      {"xp_amount", "350,0,2500", [] { return Battle::PromptRemoteValues().valueXpAmount == "350,1000,2500,4000,5600,10000,50000"; }},
      {"skill_coin_amount", "four hundred", [] { return Battle::PromptRemoteValues().valueCoinAmount == "400, 400, 600, 1500, 2000, 4500"; }},
      {"rate-us-timer-duration", "0", [] { return UserJourneyTimings::RateUsTimerDuration() == 60; }},
      {"regular-inter-timer-duration", "90,0,90", [] { return UserJourneyTimings::RegularInterTimerDuration() == std::vector<int>{90, 90, 90}; }},
      {"regular-inter-delay", "sixty", [] { return UserJourneyTimings::RegularInterDelay() == std::vector<int>{60, 60, 60}; }},
      {"common_chest_rare_card_possibility", "1.5", [&m] { return m.sharedUi->CommonChestRareCardPossibility == 0.15f; }},
      {"epic_chest_common_card_range_max", "4", [&m] { return m.sharedUi->EpicChestCommonCardRange == 4 && m.sharedUi->EpicChestCommonCardRangeMax == 6; }},
      {"gem_offers_shop", R"({"storeGemDataList": [{"gemAmount": 100, "percentage": 100}]})", [] { return !Menu::GemDataList(); }},
      {"gem_offers_shop", R"({"storeGemDataList": [{"gemAmount": 100}, {"gemAmount": -1}]})", [] { return !Menu::GemDataList(); }},
      {"ticket_offers_shop", R"({"storeTicketDataList": [{"ticketAmount": -1}]})", [] { return !Menu::TicketDataList(); }},
      {"weapon_bundle_content", R"({"title": "X", "discount": 150})", [] { return !Menu::LegendaryWeaponBundle(); }},
      {"bundle_data_list", R"({"bundleDataList": [{"title": "X", "ticketAmount": -5}]})", [] { return !Menu::BundleDataList(); }},
      {"bundle_data_list", R"({"bundleDataList": []})", [] { return !Menu::BundleDataList(); }},
      {"enemy-stat-list", R"({"EnemyStats": [{"Health": 0, "Speed": 1}]})", [&m] { return m.battle->enemyStatSOList[0]->Health == 100; }},
      {"enemy-stat-list", R"({"EnemyStats": [{"Health": 10, "Speed": -1}]})", [&m] { return m.battle->enemyStatSOList[0]->Health == 100; }},
      {"weapon-ingame-data-list", R"({"weaponInGameStatDataList": [{"weaponInGameStatDataList": [{"power": 5}]}]})",
       [&m] { return m.battle->_weaponStoreDataList->WeaponInGameStatDataList[0]->WeaponLevelData[0].length == 1; }},
      {"weapon-price-data-list", R"({"WeaponPriceDataList": [{"WeaponPriceList": [{"gemPrice": -100}]}]})",
       [&m] { return m.battle->_weaponStoreDataList->WeaponStoreDatas[0]->weaponPriceList[0].gemPrice == 100; }},
      {"piggy_bank_data_list", R"({"active": true, "minGem": 500, "maxGem": 100})", [] { return !Menu::piggyBankData(); }},
      {"piggy_bank_data_list", R"({"active": true, "maxGem": 100, "thresholds": [{"thresholdValue": 0.5, "multiplierValue": 0}]})",
       [] { return !Menu::piggyBankData(); }},
  };
  for (const Rejection& c : cases) {
    SCOPED_TRACE(c.key + " = " + c.value);
    // Made anew for each case so that it holds only that case's messages. Keys occur more than
    // once in the table, and a shared capture would let an earlier warning satisfy a later check.
    engine::log::Capture log;
    Install({{c.key, c.value}});
    EXPECT_TRUE(c.fallbackHeld());
    // A silent fallback is not enough: the message must have warning level and name the key.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.key));
  }
}

TEST_F(RemoteConfigManagerTest, ListsWithBlanksAfterTheCommasParse) {
  Start();
  // The built-in coin list has blanks after its commas; its consumer reads it with ConvertString.
  auto coins = framework::ConvertString::ToInt(Battle::PromptRemoteValues().valueCoinAmount);
  ASSERT_TRUE(coins);
  EXPECT_EQ(*coins, (std::vector<int>{400, 400, 600, 1500, 2000, 4500}));
  // Blanks before, after and at the end of numbers are dropped where the manager parses the list
  // itself, while the level order stays text and keeps its blank.
  Install({{"regular-inter-timer-duration", " 90, 120 ,150 "}, {"level_order", "2, 1"}});
  EXPECT_EQ(UserJourneyTimings::RegularInterTimerDuration(), (std::vector<int>{90, 120, 150}));
  EXPECT_EQ(Menu::MainMenuRemoteValues().mapLevelOrder, "2, 1");
}

TEST_F(RemoteConfigManagerTest, RewardRuleWithoutMatchingAssetIsSkipped) {
  scenes::RemoteAssets& m = Start();
  // Must exist before the installation, because the message is written while the list is being
  // handled.
  engine::log::Capture log;
  // The record without an asset comes first on purpose of order: the two after it are applied only
  // if the manager skips it and carries on.
  Install({{"reward-list", R"({"RewardChoiceList": [{"Key": "nobody", "MinimumWaveAppear": 9},
                                                     {"Key": "one_more_skill", "MinimumWaveAppear": 5},
                                                     {"Key": "one_more_skill", "MinimumWaveAppear": 6}]})"}});
  EXPECT_TRUE(log.Contains("NULL SO"));
  // No record names double_speed, so this asset keeps the 2 from MakeRule.
  EXPECT_EQ(m.battleUi->rewardChoiceSoList[0]->RewardChoice.MinimumWaveAppear, 2);
  EXPECT_EQ(m.battleUi->rewardChoiceSoList[1]->RewardChoice.MinimumWaveAppear, 6);  // the later record wins
}

// A possibility of 0 is valid by itself; the fault lies in the sum over a chest. The check
// therefore has to look at three keys together, after each has been read.
TEST_F(RemoteConfigManagerTest, AChestWhosePossibilitiesSumToZeroKeepsItsBuiltInShares) {
  scenes::RemoteAssets& m = Start();
  const char* kChests[3] = {"common", "rare", "epic"};
  List zeros;
  for (const char* chest : kChests)
    for (const char* card : kChests) zeros.push_back({std::string(chest) + "_chest_" + card + "_card_possibility", "0"});
  // A valid count for one of the affected chests, used below to show that the fallback does not
  // reach beyond the shares.
  zeros.push_back({"rare_chest_rare_card_range_max", "9"});
  engine::log::Capture log;
  Install(zeros);
  // Rows are chests and columns are cards, both from common to epic, and each row adds up to 1.
  const float builtIn[3][3] = {{0.8f, 0.15f, 0.05f}, {0.15f, 0.7f, 0.15f}, {0.1f, 0.3f, 0.6f}};
  for (std::size_t chest = 0; chest < 3; ++chest) {
    for (std::size_t row = 0; row < 3; ++row)
      EXPECT_FLOAT_EQ(m.sharedUi->_cardProbabilitySos[chest]->cardProbability[row].Percentage, builtIn[chest][row]);
    // Each chest gets its own warning under its own name, as the sum is checked chest by chest.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             std::string("the ") + kChests[chest] + " chest's card possibilities sum to 0"));
  }
  EXPECT_EQ(m.sharedUi->_cardProbabilitySos[1]->cardProbability[1].MaxCount, 9) << "only the shares fall back";

  // A chest with one share left draws from it.
  log.Clear();
  // The other two chests have no keys in this list and so return to their built-in shares, which
  // gives them no reason to warn either.
  Install({{"epic_chest_common_card_possibility", "0"}, {"epic_chest_rare_card_possibility", "0"},
           {"epic_chest_epic_card_possibility", "0.2"}});
  EXPECT_FLOAT_EQ(m.sharedUi->_cardProbabilitySos[2]->cardProbability[0].Percentage, 0);
  // The share stays 0.2 and is not raised to 1, although it is the only one left in its chest.
  EXPECT_FLOAT_EQ(m.sharedUi->_cardProbabilitySos[2]->cardProbability[2].Percentage, 0.2f);
  // Relies on the log having been cleared, since the first installation did write this text for
  // the same chest.
  EXPECT_FALSE(log.Contains("sum to 0"));
}

// Sends a single card key, to show that it reaches the right row of the right table and leaves its
// neighbours alone.
TEST_F(RemoteConfigManagerTest, ARareChestChanceReachesItsAsset) {
  scenes::RemoteAssets& m = Start();
  Install({{"rare_chest_epic_card_possibility", "0.3"}});
  EXPECT_FLOAT_EQ(m.sharedUi->_cardProbabilitySos[1]->cardProbability[2].Percentage, 0.3f);
  // The neighbour is not lowered to make room: the shares become 0.15, 0.7 and 0.3, which add up
  // to 1.15.
  EXPECT_FLOAT_EQ(m.sharedUi->_cardProbabilitySos[1]->cardProbability[1].Percentage, 0.7f);
}

TEST_F(RemoteConfigManagerTest, QaBuildRunsItsHookOnInstallation) {
  Start();
  M& m = *manager;
  int calls = 0;
  // Set while the QA flag is still off, so the first installation shows that a hook alone is not
  // enough.
  m.initQaButtons = [&] { ++calls; };
  Install({});
  EXPECT_EQ(calls, 0);
  m.SetIsOnQA(true);
  Install({});
  // Exactly one call: switching the flag on does not run the hook by itself, and the earlier
  // installation is not made up for.
  EXPECT_EQ(calls, 1);
}

TEST_F(RemoteConfigManagerTest, ADisabledReaderIgnoresInstallations) {
  Start();
  M& m = *manager;
  m.SetEnabled(false);
  // The list is stored by RemoteConfigs even though the disabled manager does not react. That
  // stored list is what the manager picks up when enabled again, with no second installation.
  Install({{"revive-rw_timer", "9"}, {"gem_offers_shop", R"({"storeGemDataList": [{"gemAmount": 5}]})"}});
  EXPECT_FLOAT_EQ(Battle::RwReviveTimer(), 5);
  // Enabled again, it reads the installed list over its built-in records.
  m.SetEnabled(true);
  EXPECT_FLOAT_EQ(Battle::RwReviveTimer(), 9);
  // One offer and not the six built-in ones, so the installed record wins over the built-in one on
  // enabling.
  EXPECT_EQ(Menu::GemDataList()->storeGemDataList.size(), 1u);
}

// Guards against values leaking from one engine to the next. The full list is installed first so
// that the holders are far from their start values when the engine is replaced.
TEST_F(RemoteConfigManagerTest, AFreshEngineStartsFromTheStartValues) {
  Start();
  Install(FullList());
  // Start is not called again, so the checks below see the holders without a manager. The manager
  // pointer belongs to the replaced engine and must not be used from here on.
  e.Restart();
  EXPECT_FLOAT_EQ(BattleUi::ReviveHealth(), 50);
  EXPECT_FLOAT_EQ(Battle::RwReviveTimer(), 5);
  EXPECT_TRUE(Battle::RwReviveOn());
  EXPECT_EQ(BattleUi::MergeIncrementalStat().BasePrice, 50);
  EXPECT_EQ(Menu::MainMenuRemoteValues().mapLevelOrder, "");
  EXPECT_EQ(Battle::PromptRemoteValues().valueCoinAmount, "400, 400, 800, 1200, 1600, 2000");
  EXPECT_TRUE(Menu::GemDataList()->storeGemDataList.empty());
  EXPECT_FALSE(Menu::piggyBankData());
  // The full list had set 61, so 60 shows a reset even though the start value and the default are
  // the same here.
  EXPECT_EQ(UserJourneyTimings::RateUsTimerDuration(), 60);
  EXPECT_EQ(UserJourneyTimings::RegularInterTimerDuration(), (std::vector<int>{90, 90, 90}));
  ASSERT_TRUE(battle_ui::RewardChoiceManager::SelectedRewardChoices());
  EXPECT_EQ(battle_ui::RewardChoiceManager::SelectedRewardChoices()->RewardChoiceList.size(), 1u);
  // The size of 1 would also fit the full list; the minimum wave tells them apart, being 4 there
  // and 0 in the start record.
  EXPECT_EQ(battle_ui::RewardChoiceManager::SelectedRewardChoices()->RewardChoiceList[0].MinimumWaveAppear, 0);
  // The built-in gem assets are loaded afresh by the new engine.
  EXPECT_EQ(e->assets().Load<framework::IntSO>(battle_ui::RemoteAssets::kGemAmountDefeatAsset)->Value, 400);
}

TEST_F(RemoteConfigManagerTest, ItSurvivesSceneLoadsOnItsKeptObject) {
  Start();
  // The scene is empty, so a manager found after the load can only be the one that was kept.
  e->RegisterScene("Other", [](engine::Scene&) {});
  e->LoadSceneAsync("Other");
  // The load is asynchronous and needs frames to complete; checking at once would look at the old
  // scene.
  e->RunFrames(10);
  ASSERT_NE(e->FindObjectOfType<M>(), nullptr);
  // Finding the object is not enough; this shows that it still reacts to installations after the
  // scene change.
  Install({{"revive-rw_timer", "6"}});
  EXPECT_FLOAT_EQ(Battle::RwReviveTimer(), 6);
}

// Leaves out Start and adds the manager to an object that is already active, with settings nobody
// has filled. It uses a local settings object, so the fixture's own assets play no part.
TEST_F(RemoteConfigManagerTest, WithoutSceneSettingsItTakesTheBuiltInAssets) {
  engine::GameObject& o = e->CreateObject("Managers");
  scenes::RemoteAssets m;
  scenes::AddRemoteConfigManager(o, &m);
  ASSERT_EQ(m.sharedUi->_cardProbabilitySos.size(), 3u);
  // Each table must exist and have three rows, one per card rarity, as other code indexes the rows
  // directly.
  for (const auto& so : m.sharedUi->_cardProbabilitySos) ASSERT_TRUE(so && so->cardProbability.size() == 3);
  EXPECT_FALSE(m.battle->enemyStatSOList.empty());  // the enemy assets in their listed order
  // The enemy entry gives only a health. A missing speed is accepted, whereas the negative one in
  // the rejection table is not.
  Install({{"gem-amount-defeat", "444"}, {"enemy-stat-list", R"({"EnemyStats": [{"Health": 77}]})"}});
  // Loaded by name and not through the settings, which proves that the manager writes to the
  // shared asset and not to a private copy.
  EXPECT_EQ(e->assets().Load<framework::IntSO>(battle_ui::RemoteAssets::kGemAmountDefeatAsset)->Value, 444);
  // The single entry repeats for all enemies, so even the last one in the built-in order has
  // health 77.
  EXPECT_FLOAT_EQ(m.battle->enemyStatSOList.back()->Health, 77);
}

}  // namespace
}  // namespace services
