/*
 * Checks level loading and camp building against the level, enemy and settings assets the engine
 * reads, so an edit to one of them can fail a test here. The LevelData tests build an
 * EnemyCatalog, hand it to LoadLevelData and look at the resolved waves. The BuildCamp tests start
 * from a level number alone and build under a root that Instantiate supplies. Each test creates
 * its own TestEngine first, since loads, objects and frames all go through it.
 */
#include "battle/level_builder.h"

#include <gtest/gtest.h>

#include <utility>

#include "battle/battle_settings.h"
#include "battle/effect_templates.h"
#include "battle/enemy_catalog.h"
#include "battle/fence.h"
#include "battle/fire.h"
#include "battle/item_drop.h"
#include "battle/level_data.h"
#include "battle/remote_keys.h"
#include "battle/spawn_manager.h"
#include "battle/spawn_timer.h"
#include "battle/tent.h"
#include "battle/testing/level_screen_recorder.h"
#include "engine/core/log.h"
#include "engine/core/test_support.h"
#include "engine/storage/assets.h"
#include "framework/flow/level_manager.h"
#include "services/remote/remote_config_manager.h"
#include "services/remote/remote_configs.h"

namespace battle {
namespace {

TEST(LevelData, EveryLevelLoadsWithResolvedGroupsAndGrowsHarder) {
  engine::test::TestEngine e;
  engine::log::Capture log;
  auto settings = e->assets().Load<BattleSettings>(kBattleSettingsAsset);
  ASSERT_TRUE(settings);
  EnemyCatalog catalog(*settings);
  int previousWaves = 0, bossLevels = 0;
  for (int n = 1; n <= 21; ++n) {
    auto level = LoadLevelData(*e, n, catalog);
    ASSERT_TRUE(level) << n;
    const auto& waves = level->Waves->Waves;
    // ASSERT rather than EXPECT, as waves[0] is read just below and a short list must stop the
    // test first.
    ASSERT_GE(waves.size(), 3u) << n;
    // With 7 waves at one level the next may have 6, but not 5.
    EXPECT_GE(static_cast<int>(waves.size()), previousWaves - 1) << n;  // a boss wave may come and go
    previousWaves = static_cast<int>(waves.size());
    EXPECT_FALSE(waves[0]->IsBoss) << n;
    bool boss = false;
    for (const auto& w : waves) {
      ASSERT_FALSE(w->EnemyGroups.empty()) << n;
      for (const auto& g : w->EnemyGroups) {
        EXPECT_TRUE(g.Enemy) << n << " " << g.EnemyName;
        EXPECT_TRUE(g.EnemyStats) << n << " " << g.EnemyStatsName;
      }
      boss = boss || w->IsBoss;
      // Used grid cells stay inside the level's spawn point grid.
      EXPECT_LE(w->SpawnCountArrays.columns, level->SpawnGrid.Columns) << n;
      EXPECT_LE(w->SpawnCountArrays.rows, level->SpawnGrid.Rows) << n;
    }
    bossLevels += boss;
    // Levels 5, 10, 15 and 20 must each have a boss wave, which already gives the four that
    // bossLevels needs below.
    if (n % 5 == 0) {
      EXPECT_TRUE(boss) << n;
    }
  }
  EXPECT_GE(bossLevels, 4);
  // ResolveWaves removes a group it cannot resolve, so the loops above never see it; the log still
  // shows the loss.
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
  // Later levels hit harder: the last wave of level 21 against that of level 1.
  auto first = LoadLevelData(*e, 1, catalog), last = LoadLevelData(*e, 21, catalog);
  EXPECT_GT(last->Waves->Waves.back()->MaxAliveLimit, first->Waves->Waves.back()->MaxAliveLimit);
  EXPECT_GT(last->Waves->Waves[0]->EnemyGroups[0].EnemyStats->Health, first->Waves->Waves[0]->EnemyGroups[0].EnemyStats->Health);
}

TEST(LevelData, GroupsShareTheirStatAssets) {
  engine::test::TestEngine e;
  auto settings = e->assets().Load<BattleSettings>(kBattleSettingsAsset);
  EnemyCatalog catalog(*settings);
  auto level = LoadLevelData(*e, 4, catalog);
  auto stats = e->assets().Load<EnemyStats>("enemies/" + level->Waves->Waves[0]->EnemyGroups[0].EnemyStatsName);
  // Compares pointers, not values: a separate copy with equal numbers would fail.
  EXPECT_EQ(level->Waves->Waves[0]->EnemyGroups[0].EnemyStats, stats);  // what remote values overwrite
}

// The remote values are set before the level loads. LoadLevelData knows nothing of them and takes
// the stats from the asset store, so 77 arrives only if the store hands out the same objects that
// the remote list wrote to.
TEST(LevelData, TheRemoteEnemyStatListReachesTheSpawnedEnemies) {
  engine::test::TestEngine e;
  services::RemoteKeyRegistry keys;
  auto remote = RegisterRemoteKeys(keys);
  e->CreateObject("Remote").AddComponent<services::RemoteConfigManager>(std::move(keys));
  ASSERT_FALSE(remote->enemyStatSOList.empty());  // the stat assets in "enemies/enemy_stat_order"
  services::RemoteConfigs::SetRemoteConfigs(
      {{"enemy-stat-list", R"({"EnemyStats": [{"Health": 77, "Speed": 2, "Damage": 0.5, "Level": 3, "GoldDrop": 9, "XpDrop": 11}]})"}});
  auto settings = e->assets().Load<BattleSettings>(kBattleSettingsAsset);
  EnemyCatalog catalog(*settings);
  auto level = LoadLevelData(*e, 7, catalog);
  for (const auto& w : level->Waves->Waves)
    for (const auto& g : w->EnemyGroups) {
      EXPECT_FLOAT_EQ(g.EnemyStats->Health, 77) << g.EnemyStatsName;  // a one-entry list repeats for all
      EXPECT_EQ(g.EnemyStats->GoldDrop, 9);
    }
}

// An empty catalog leaves each group without a template, so ResolveWaves drops them, yet the waves
// stay and the level is still returned. Only a level that cannot be loaded, here 99, gives null.
TEST(LevelData, UnknownKindsAndMissingFilesAreLoggedAndDropped) {
  engine::test::TestEngine e;
  engine::log::Capture log;
  EnemyCatalog catalog;  // knows no kind
  auto level = LoadLevelData(*e, 1, catalog);
  ASSERT_TRUE(level);
  EXPECT_TRUE(level->Waves->Waves[0]->EnemyGroups.empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be resolved"));
  EXPECT_FALSE(LoadLevelData(*e, 99, catalog));
}

TEST(BuildCamp, BuildsAPlayableCampForALevel) {
  engine::test::TestEngine e;
  auto* screen = e->CreateObject("LevelScreen").AddComponent<testing::LevelScreenRecorder>();
  CampObjects camp;
  e->Instantiate([&](engine::GameObject& root) { camp = BuildCamp(root, 3); }, nullptr, "Battle");
  ASSERT_TRUE(camp.spawner);
  ASSERT_TRUE(camp.tent);
  EXPECT_EQ(camp.fences.size(), 8u);
  EXPECT_EQ(SpawnManager::Instance(), camp.spawner.Get());
  ASSERT_EQ(camp.spawner->fences.size(), camp.fences.size()) << "the spawner holds the camp's fences";
  for (std::size_t i = 0; i < camp.fences.size(); ++i) EXPECT_EQ(camp.spawner->fences[i].Get(), camp.fences[i].Get());
  ASSERT_TRUE(camp.effects);
  EXPECT_NE(camp.effects->FireTemplate(), nullptr);
  EXPECT_FALSE(camp.effects->FireTemplate()->gameObject().activeSelf());
  // Five columns by five rows, the SpawnGridLayout defaults; a different grid in level 3 would
  // change the count.
  EXPECT_EQ(camp.spawner->spawnPoints.size(), 25u);
  EXPECT_EQ(camp.spawner->TrapTfList.size(), 8u);

  framework::LevelManager::IsLevelPlaying = true;
  screen->levelStart.Raise();
  e->RunFrames(60 * 6);
  EXPECT_GT(camp.spawner->spawnCount, 0);
  EXPECT_TRUE(SpawnTimer::Counting);
  // Enemies head for the tent and stop at the fences.
  e->RunFrames(60 * 20);
  // Summed over all fences, as the test does not fix which one the enemies reach; 360 + 1200 =
  // 1560 frames have run by now.
  int atFences = 0;
  for (auto& f : camp.fences) atFences += f->EnemyCount;
  EXPECT_GT(atFences, 0);
}

TEST(BuildCamp, AnUnreadableLevelFallsBackToTheFirst) {
  engine::test::TestEngine e;
  engine::log::Capture log;
  CampObjects camp;
  e->Instantiate([&](engine::GameObject& root) { camp = BuildCamp(root, 42); }, nullptr, "Battle");
  ASSERT_TRUE(camp.spawner);
  EXPECT_FALSE(camp.spawner->WaveStatsSO->Waves.empty());
  // The message is what tells the fallback apart, so rewording it in BuildCamp breaks this test.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "level 1 is built instead"));
}

}  // namespace
}  // namespace battle
