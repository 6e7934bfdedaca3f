/*
 * Runs the spawner and its clock in a small battle scene, stepping game time and then reading the
 * enemy lists, the counters and the level screen's record. The batch tests cover rounding, the
 * alive limit, grid cells and frame spacing; the wave tests follow the clock through delays,
 * bosses and the win. Most timings add the wave length to the 2 s delay before the next wave, so
 * changing that delay shifts the expected moments.
 */
#include "battle/spawn_manager.h"

#include <gtest/gtest.h>

#include <map>

#include "battle/base_enemy.h"
#include "battle/boss_track.h"
#include "battle/spawn_timer.h"
#include "battle/stats_counters.h"
#include "battle/testing/wave_test_scene.h"
#include "engine/core/log.h"
#include "engine/path/camera.h"

namespace battle {
namespace {

using testing::Grid;
using testing::Stats;
using testing::Wave;
using testing::Waves;
using testing::WaveTestScene;

// Tells groups apart by the address of their stats, which works because the spawner hands the
// group's own object to each enemy.
std::map<const EnemyStats*, int> CountByStats(const WaveTestScene& s) {
  std::map<const EnemyStats*, int> n;
  for (BaseEnemy* e : s.Enemies()) n[e->enemyStats.get()]++;
  return n;
}

TEST(SpawnBatch, EachGroupGetsItsRoundedUpShareEvenPastTheBatchCount) {
  struct Case {
    int perBatch;
    std::vector<float> shares;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {10, {50, 25, 0}, {5, 3, 0}},  // 2.5 rounds up; a 0 % group spawns none
      {5, {50, 50}, {3, 3}},         // 2.5 each: six in a batch of five
      {3, {70, 30}, {3, 1}},         // 2.1 and 0.9: the second group is not starved
      {4, {100}, {4}},
  };
  for (const Case& c : cases) {
    std::vector<std::shared_ptr<EnemyStats>> stats;
    std::vector<std::pair<float, std::shared_ptr<EnemyStats>>> groups;
    for (float share : c.shares) {
      stats.push_back(Stats(10, 0));
      groups.push_back({share, stats.back()});
    }
    // The arguments of Wave are the length, alive limit, batch size, batch interval, groups and an
    // optional boss flag. An interval of 50 s leaves just the first batch within the second that
    // is played.
    WaveTestScene s(Waves({Wave(100, 100, c.perBatch, 50, groups)}));
    s.Start();
    s.Seconds(1);
    auto n = CountByStats(s);
    for (std::size_t g = 0; g < stats.size(); ++g) EXPECT_EQ(n[stats[g].get()], c.expected[g]) << c.perBatch << " group " << g;
    EXPECT_EQ(s.spawner->spawnCount, static_cast<int>(s.Enemies().size()));
  }
}

TEST(SpawnBatch, TheAliveLimitCutsTheBatchAndRoundingNeverPassesIt) {
  auto a = Stats(10, 0), b = Stats(10, 0);
  auto wave = Wave(100, 12, 10, 5, {{50, a}, {50, b}});
  WaveTestScene s(Waves({wave}));
  s.Start();
  s.Seconds(1);
  ASSERT_EQ(s.Enemies().size(), 10u);
  // The spawner shares this wave object and reads it when a batch starts, so edits made here take
  // effect from the next batch.
  wave->SpawnAmountCount = 5;  // 10 alive, limit 12: the next batch has 2
  s.Seconds(5);
  EXPECT_EQ(s.Enemies().size(), 12u);

  // One place left and two groups of 50 %: each rounds 0.5 up, but only one comes.
  wave->MaxAliveLimit = 13;
  // The batch after 10 s has min(5, 13 - 12) = 1 place. Both groups pass their loop test with 0 <
  // 0.5, but the second finds the limit reached.
  s.Seconds(6);
  EXPECT_EQ(s.Enemies().size(), 13u);
  // Two more intervals pass at the full limit, and no batch may start.
  s.Seconds(12);
  EXPECT_EQ(s.spawner->spawnCount, 13);
}

TEST(SpawnBatch, GridCellsTakeTheirCountPlusOneThenTheLastCellTakesTheRest) {
  auto wave = Wave(100, 100, 8, 50, {{100, Stats(10, 0)}});
  wave->SpawnCountArrays = Grid({{2, 1}});
  WaveTestScene s(Waves({wave}), 1, 2, 1);
  s.Start();
  s.Seconds(1);
  auto enemies = s.Enemies();
  ASSERT_EQ(enemies.size(), 8u);
  const engine::Vector3 p0{-20, 0, -20}, p1{-10, 0, -20};
  for (std::size_t i = 0; i < enemies.size(); ++i) {
    engine::Vector3 at = enemies[i]->transform().position();
    // The first cell goes 2, 1, 0, -1 over three enemies. The fourth finds it below 0 and moves on
    // without lowering the second cell, the fifth and sixth take that from 1 to -1, and the last
    // two stay there.
    engine::Vector3 expect = i < 3 ? p0 : p1;
    EXPECT_NEAR(engine::Vector3::Distance(at, expect), 3, 0.01f) << "enemy " << i;
  }
  ASSERT_EQ(s.spawner->_spawnCoordList.size(), 2u);
  EXPECT_EQ(s.spawner->_spawnCoordList[0].Count, -1);
  EXPECT_EQ(s.spawner->_spawnCoordList[1].Count, -1);
}

TEST(SpawnBatch, MissingSpawnPointsAreLoggedAndTheEnemiesComeOnTheRing) {
  engine::log::Capture log;
  auto wave = Wave(100, 100, 3, 50, {{100, Stats(10, 0)}});
  wave->SpawnCountArrays = Grid({{1, 1, 1}});
  WaveTestScene s(Waves({wave}));  // the scene has no spawn points
  s.Start();
  s.Seconds(1);
  ASSERT_EQ(s.Enemies().size(), 3u);
  // The ring in this scene has a radius of 20, not the header's default of 25, and is centred on
  // the origin.
  for (BaseEnemy* e : s.Enemies()) EXPECT_NEAR(e->transform().position().Magnitude(), 20, 0.01f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no spawn point"));
}

TEST(SpawnBatch, SpawnedEnemiesAppearOneToFourFramesApart) {
  WaveTestScene s(Waves({Wave(100, 100, 6, 50, {{100, Stats(10, 0)}})}));
  s.Start();
  std::vector<std::int64_t> frames;
  std::size_t seen = 0;
  // Six enemies at no more than 4 frames each need at most 24 frames of waiting, so 60 leave room
  // to spare.
  for (int f = 0; f < 60; ++f) {
    s.e->Step();
    if (s.Enemies().size() != seen) {
      seen = s.Enemies().size();
      frames.push_back(s.e->time().frameCount);
    }
  }
  ASSERT_EQ(seen, 6u);
  for (std::size_t i = 1; i < frames.size(); ++i) {
    EXPECT_GE(frames[i] - frames[i - 1], 1);
    EXPECT_LE(frames[i] - frames[i - 1], 4);
  }
}

TEST(Waves, ThreeWavesWinOnceAndTheClockStopsOnTheWin) {
  // A batch size of 0 and no groups keep the waves empty, so only the clock matters.
  WaveTestScene s(Waves({Wave(3, 10, 0, 50, {}), Wave(3, 10, 0, 50, {}), Wave(3, 10, 0, 50, {})}));
  s.Start();
  EXPECT_EQ(SpawnManager::WaveCount(), 0);
  s.Seconds(14.9f);  // ends at 3, 8, 13; the last NextWave comes 2 s after 13
  EXPECT_EQ(s.screen->successGames, 0);
  EXPECT_EQ(SpawnManager::WaveCount(), 2);
  s.Seconds(0.2f);
  EXPECT_EQ(s.screen->successGames, 1);
  // The recorded number is the delay passed with the success request, which the spawner sets to 2
  // s.
  EXPECT_EQ(s.screen->Count("SuccessGame 2.000000"), 1);
  EXPECT_FALSE(SpawnTimer::Counting);
  // Left running, the clock would end the last wave again and count past the waves.
  s.Seconds(20);
  EXPECT_EQ(SpawnManager::WaveCount(), 3);
  EXPECT_EQ(StatsCounters::WaveCount(), 3);
  EXPECT_EQ(s.screen->successGames, 1);
}

TEST(Waves, TheClockCountsOnlyWhileTheLevelIsPlaying) {
  WaveTestScene s(Waves({Wave(3, 10, 0, 50, {})}));
  s.Start();
  s.Seconds(1);
  framework::LevelManager::IsLevelPlaying = false;
  float held = SpawnTimer::Timer;
  s.Seconds(5);
  EXPECT_FLOAT_EQ(SpawnTimer::Timer, held);
  EXPECT_EQ(s.screen->successGames, 0);
  framework::LevelManager::IsLevelPlaying = true;
  // One second was counted before the pause, so the wave needs 2 s more and the win follows after
  // the 2 s delay: 4 of these 5 s.
  s.Seconds(5);
  EXPECT_EQ(s.screen->successGames, 1);
}

TEST(Waves, TheCountdownComesOncePerWaveEvenForShortWaves) {
  WaveTestScene s(Waves({Wave(3, 10, 0, 50, {}), Wave(8, 10, 0, 50, {})}));
  int countdowns = 0;
  std::vector<float> at;
  SpawnTimer::OnCountDown.Subscribe([&] {
    ++countdowns;
    at.push_back(SpawnTimer::Timer);
  });
  s.Start();
  s.Seconds(1);
  EXPECT_EQ(countdowns, 1);  // a 3 s wave is inside the last 5 s from its first frame
  // The second wave starts at 5 s and gives its countdown 3 s in, at 8 s; the test has then
  // reached 9 s.
  s.Seconds(8);
  EXPECT_EQ(countdowns, 2);
  EXPECT_NEAR(at[1], 3, 0.02f);  // 5 s before the end of the 8 s wave
}

TEST(Waves, ABossFlagOnTheFirstWaveIsIgnored) {
  auto boss = Stats(1000, 0);
  WaveTestScene s(Waves({Wave(3, 10, 0, 50, {{0, boss}}, true), Wave(3, 10, 0, 50, {})}));
  s.Start();
  s.Seconds(1);
  EXPECT_TRUE(SpawnTimer::Counting);
  EXPECT_EQ(s.spawner->BossCount, 0);
  // Both waves run as normal ones: ends at 3 and 8 s, and the win at 10 s, within the 11 s played.
  s.Seconds(10);
  EXPECT_EQ(s.screen->successGames, 1);
}

// A level with one short empty wave and then the given number of boss waves, advanced until the
// first boss has just come. The scene takes its waves on construction, so the list is built in a
// lambda called in the initializer.
struct BossLevel {
  BossLevel(int bossWaves = 1)
      : s([&] {
          std::vector<std::shared_ptr<WaveStats>> list{Wave(2, 10, 0, 50, {})};
          for (int i = 0; i < bossWaves; ++i) list.push_back(Wave(5, 10, 0, 50, {{0, Stats(1000, 0)}}, true));
          return Waves(list);
        }()) {
    s.Start();
    s.Seconds(4.2f);  // the first wave ends at 2, the boss comes 2 s later
  }
  BaseEnemy* Boss() const { return s.spawner->BossEnemy.Get(); }
  void KillBoss() {
    Boss()->TakeDamage({5000, false, engine::Color::white()}, true, true);
    // Long enough for the death to finish and BossDied to run, so callers can check the next wave
    // straight away.
    s.Seconds(1.2f);
  }
  WaveTestScene s;
};

TEST(Waves, ABossWaveHoldsTheClockAndTheLastBossDeathWins) {
  BossLevel b;
  ASSERT_NE(b.Boss(), nullptr);
  EXPECT_EQ(b.s.spawner->BossCount, 1);
  EXPECT_FALSE(SpawnTimer::Counting);
  EXPECT_TRUE(b.s.spawner->EnemyList.empty());  // a boss is not an ordinary enemy
  ASSERT_EQ(b.s.spawner->BossEnemyList.size(), 1u);
  EXPECT_NE(b.Boss()->gameObject().GetComponent<BossTrack>(), nullptr);
  // Far longer than the boss wave's 5 s: with the clock held, its length has no effect.
  b.s.Seconds(30);
  EXPECT_EQ(b.s.screen->successGames, 0);
  b.KillBoss();
  EXPECT_EQ(b.s.spawner->BossCount, 0);
  EXPECT_EQ(b.s.screen->successGames, 1);
  EXPECT_EQ(b.s.spawner->FirstLivingBoss(), nullptr);
}

TEST(Waves, ABossThatGoesWithItsSceneStartsNothing) {
  BossLevel b(2);
  b.s.e->Destroy(&b.Boss()->gameObject());  // as an unload does
  b.s.Seconds(2);
  // Destroying the object is not a death: BossDied does not run, so the count stays at 1 and no
  // wave follows.
  EXPECT_EQ(b.s.spawner->BossCount, 1);
  EXPECT_EQ(SpawnManager::WaveCount(), 1);
  EXPECT_EQ(b.s.screen->successGames, 0);
  EXPECT_EQ(b.s.spawner->BossEnemyList.size(), 1u);
  EXPECT_FALSE(b.s.spawner->BossEnemyList[0]);  // reads as absent
}

TEST(Waves, TwoBossWavesInARowKeepTheClockPaused) {
  BossLevel b(2);
  BaseEnemy* first = b.Boss();
  b.KillBoss();
  EXPECT_NE(b.Boss(), first);
  EXPECT_EQ(SpawnManager::WaveCount(), 2);
  // The first death turns the clock on and the second boss turns it off within the same call, so
  // it must read as off here.
  EXPECT_FALSE(SpawnTimer::Counting);
  EXPECT_EQ(b.s.spawner->BossCount, 1);
  b.s.Seconds(20);
  EXPECT_EQ(b.s.screen->successGames, 0);
  b.KillBoss();
  EXPECT_EQ(b.s.screen->successGames, 1);
}

TEST(Waves, ABossWaveBatchDrawsBossKindCopiesAsOrdinaryEnemies) {
  auto bossStats = Stats(1000, 0), other = Stats(10, 0);
  WaveTestScene s(Waves({Wave(2, 10, 0, 50, {}), Wave(5, 3, 4, 50, {{50, bossStats}, {50, other}}, true)}));
  s.Start();
  s.Seconds(5);
  ASSERT_EQ(s.spawner->BossEnemyList.size(), 1u);
  // The boss comes before the batch, so the batch has min(4, 3 - 1) = 2 places and each 50 % group
  // gets one.
  auto n = CountByStats(s);  // the alive limit 3 counts the boss: 2 more
  EXPECT_EQ(n[bossStats.get()], 1);
  EXPECT_EQ(n[other.get()], 1);
  EXPECT_EQ(s.spawner->spawnCount, 3);
}

TEST(Waves, IsBossComingLooksAtTheNextWave) {
  WaveTestScene s(Waves({Wave(2, 10, 0, 50, {}), Wave(2, 10, 0, 50, {{0, Stats(1000, 0)}}, true)}));
  s.Start();
  EXPECT_TRUE(s.spawner->IsBossComing());
  // The boss wave is now current, and index 2 is past the end of a list of two waves.
  s.Seconds(4.2f);
  EXPECT_FALSE(s.spawner->IsBossComing());
}

TEST(Waves, KillAllEnemyKillsOrdinaryEnemiesNotBosses) {
  WaveTestScene s(Waves({Wave(2, 10, 3, 50, {{100, Stats(10, 0)}}), Wave(50, 10, 0, 50, {{0, Stats(1000, 0)}}, true)}));
  s.Start();
  s.Seconds(4.2f);
  ASSERT_EQ(s.Enemies().size(), 3u);
  s.spawner->KillAllEnemy();
  // An enemy counts as dead as soon as its death starts; that it has left the list is checked 1.2
  // s later.
  for (BaseEnemy* e : s.Enemies()) EXPECT_TRUE(e->IsDead());
  s.Seconds(1.2f);
  EXPECT_TRUE(s.Enemies().empty());
  EXPECT_EQ(StatsCounters::KillCount(), 3);
  ASSERT_NE(s.spawner->FirstLivingBoss(), nullptr);
  // The boss is the one left in the count.
  EXPECT_EQ(s.spawner->spawnCount, 1);
}

TEST(Waves, TheAimingLookupReturnsAnEnemyInTheCamerasView) {
  WaveTestScene s(Waves({Wave(100, 10, 2, 50, {{100, Stats(10, 0)}})}));
  s.Start();
  s.Seconds(1);
  ASSERT_EQ(s.Enemies().size(), 2u);
  EXPECT_EQ(s.spawner->GetEnemyInsideCam(), nullptr);  // no camera
  BaseEnemy* target = s.Enemies()[0];
  engine::GameObject& cam = s.e->CreateObject("Camera");
  cam.SetTag(engine::Camera::kMainCameraTag);
  engine::Vector3 at = target->transform().position();
  cam.transform().SetPosition(at + engine::Vector3{0, 3, 0});
  cam.transform().LookAt(at);
  // A narrow view from 3 units above the target, so the other enemy is in sight only if it stands
  // almost beside it.
  cam.AddComponent<engine::Camera>()->fieldOfView = 20;
  // Repeated because each call shuffles the list: the answer must depend on the view, not on the
  // order.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s.spawner->GetEnemyInsideCam(), target);
}

TEST(Waves, ALevelWithoutWavesIsLoggedAndDoesNotStart) {
  engine::log::Capture log;
  WaveTestScene s(Waves({}));
  s.Start();
  s.Seconds(2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no waves"));
  EXPECT_FALSE(SpawnTimer::Counting);
}

}  // namespace
}  // namespace battle
