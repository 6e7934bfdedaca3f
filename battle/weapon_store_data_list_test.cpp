/*
 * Checks how remote powers, lengths and prices are laid over a weapon list, how a blueprint count
 * is kept in the settings, and that the authored asset loads with matching records. The remote
 * tests each build a fresh list in memory, so what one of them changes in the shared records does
 * not reach another. Their remote data is parsed from JSON text, so the key names are tested
 * together with the merge itself.
 */
#include "battle/weapon_store_data_list.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "battle/weapon_price_datas.h"
#include "battle/weapon_stat_datas.h"
#include "engine/core/log.h"
#include "engine/core/test_support.h"
#include "engine/storage/assets.h"
#include "engine/storage/settings.h"

using battle::WeaponPriceDatas;
using battle::WeaponStatDatas;
using battle::WeaponStoreDataList;

namespace {

// Level l has power 10 * (l + 1), so levels 0 to 4 hold 10 to 50, and both prices are multiples of
// 100. The remote values in the tests are all below 10, so a kept value can't be mistaken for an
// overwritten one.
WeaponStoreDataList FourWeapons() {
  WeaponStoreDataList list;
  for (const char* name : {"BAT", "Axe", "Spear", "Hammer"}) {
    auto store = std::make_shared<battle::WeaponStoreData>();
    store->weaponName = name;
    store->weaponPriceList = {{100, 1}, {200, 2}};
    list.WeaponStoreDatas.push_back(store);
    auto stats = std::make_shared<battle::WeaponInGameStatData>();
    for (int l = 0; l < 5; ++l) stats->WeaponLevelData.push_back({10.f * (l + 1), 2, {}});
    list.WeaponInGameStatDataList.push_back(stats);
  }
  return list;
}

TEST(WeaponStoreDataListTest, AShorterRemotePriceListRepeatsItsLastEntry) {
  WeaponStoreDataList list = FourWeapons();
  auto remote = nlohmann::json::parse(R"({"WeaponPriceDataList": [
      {"tag": "BAT", "WeaponPriceList": [{"gemPrice": 5, "requiredCount": 1}]},
      {"tag": "Axe", "WeaponPriceList": [{"gemPrice": 7, "requiredCount": 3}, {"gemPrice": 9, "requiredCount": 4}]}]})")
                    .get<WeaponPriceDatas>();
  // With two remote entries for four weapons, weapon 0 takes entry 0 and weapons 1, 2 and 3 all
  // take entry 1, whose second price is 9.
  list.ApplyRemotePrices(remote);
  EXPECT_EQ(list.WeaponStoreDatas[0]->weaponPriceList.size(), 1u);
  for (int i = 1; i < 4; ++i) {
    ASSERT_EQ(list.WeaponStoreDatas[i]->weaponPriceList.size(), 2u) << i;
    EXPECT_EQ(list.WeaponStoreDatas[i]->weaponPriceList[1].gemPrice, 9) << i;
  }
}

TEST(WeaponStoreDataListTest, AnEntryWithoutPricesIsSkippedAndLogged) {
  WeaponStoreDataList list = FourWeapons();
  auto remote = nlohmann::json::parse(R"({"WeaponPriceDataList": [
      {"tag": "BAT", "WeaponPriceList": [{"gemPrice": 5, "requiredCount": 1}]},
      {"tag": "Axe"},
      {"tag": "Spear", "WeaponPriceList": []}]})")
                    .get<WeaponPriceDatas>();
  engine::log::Capture log;
  list.ApplyRemotePrices(remote);
  EXPECT_EQ(list.WeaponStoreDatas[0]->weaponPriceList[0].gemPrice, 5);
  // Axe, and Spear and Hammer (which take the last, empty entry), keep their own prices.
  for (int i = 1; i < 4; ++i) {
    ASSERT_EQ(list.WeaponStoreDatas[i]->weaponPriceList.size(), 2u) << i;
    EXPECT_EQ(list.WeaponStoreDatas[i]->weaponPriceList[0].gemPrice, 100) << i;
  }
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Axe keeps its own"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Hammer keeps its own"));

  engine::log::Capture none;
  // An empty remote list has no last entry to repeat, so nothing is applied. BAT still shows the 5
  // from the first call, not its original 100.
  list.ApplyRemotePrices(WeaponPriceDatas{});
  EXPECT_EQ(list.WeaponStoreDatas[0]->weaponPriceList[0].gemPrice, 5);
  EXPECT_TRUE(none.Contains(engine::LogLevel::Error, "no entries"));
}

TEST(WeaponStoreDataListTest, RemoteStatsOverwriteOnlyThePairsTheyHave) {
  WeaponStoreDataList list = FourWeapons();
  // The key is spelled "lenght" in the remote data, and the length check below relies on that
  // spelling being read.
  auto remote = nlohmann::json::parse(R"({"weaponInGameStatDataList": [
      {"weaponInGameStatDataList": [{"power": 1, "lenght": 4}, {"power": 2, "lenght": 5}, {"power": 3, "lenght": 6}]},
      {"weaponInGameStatDataList": []}]})")
                    .get<WeaponStatDatas>();
  list.ApplyRemoteStats(remote);
  const auto& sword = list.WeaponInGameStatDataList[0]->WeaponLevelData;
  EXPECT_FLOAT_EQ(sword[2].power, 3);
  EXPECT_FLOAT_EQ(sword[2].length, 6);
  EXPECT_FLOAT_EQ(sword[3].power, 40) << "levels 3 and 4 keep their asset values";
  EXPECT_FLOAT_EQ(sword[4].power, 50);
  // Weapon 1 has a remote entry without levels and weapon 3 has no entry at all; both keep their
  // first power of 10.
  EXPECT_FLOAT_EQ(list.WeaponInGameStatDataList[1]->WeaponLevelData[0].power, 10);
  EXPECT_FLOAT_EQ(list.WeaponInGameStatDataList[3]->WeaponLevelData[0].power, 10);
}

TEST(WeaponStoreDataListTest, BlueprintCountIsStoredUnderTheWeaponsName) {
  engine::test::TestEngine e;
  battle::WeaponStoreData axe;
  axe.weaponName = "Axe";
  // The settings key is built from weaponName, so the name must be set before the count is stored
  // or loaded. The second object shares only the name, which shows that its 7 comes from the
  // settings.
  axe.SetBlueprintCount(7);
  EXPECT_EQ(axe.BlueprintCount(), 7);
  EXPECT_EQ(e->settings().GetInt("Axe_Blueprint", 0), 7);
  battle::WeaponStoreData again;
  again.weaponName = "Axe";
  again.LoadBlueprintData();
  EXPECT_EQ(again.BlueprintCount(), 7);
}

TEST(WeaponStoreDataListTest, TheAuthoredWeaponsLoadAndNameTheirSkills) {
  engine::test::TestEngine e;
  auto list = e->assets().Load<WeaponStoreDataList>("weapons/weapon_store_data_list");
  ASSERT_TRUE(list);
  // The loop below reads both lists with one index, so a difference in size has to stop the test
  // here.
  ASSERT_EQ(list->WeaponStoreDatas.size(), list->WeaponInGameStatDataList.size());
  ASSERT_GE(list->WeaponStoreDatas.size(), 4u);
  for (std::size_t i = 0; i < list->WeaponStoreDatas.size(); ++i) {
    EXPECT_FALSE(list->WeaponStoreDatas[i]->weaponName.empty());
    EXPECT_FALSE(list->WeaponStoreDatas[i]->weaponPriceList.empty());
    EXPECT_FALSE(list->WeaponInGameStatDataList[i]->WeaponLevelData.empty());
  }
  auto poison = nlohmann::json::parse(R"({"Skill": 4})").get<battle::WeaponInGameStatData>();
  EXPECT_EQ(poison.SkillName, "Poison");
}

}  // namespace
