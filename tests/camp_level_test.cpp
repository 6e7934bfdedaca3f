// A whole level with no input but the scripted bot: the real level screen, player and patrol,
// and the camp, spawner, drops and floating numbers of the level's data. Enemies come in
// batches on the wave clock, walk to the fences and strike the camp, take the patrol's hits,
// die, drop gold for the carts and experience for the player, and the level ends by itself.
#include <gtest/gtest.h>

#include <set>

#include <algorithm>

#include "battle/base_enemy.h"
#include "battle/fence.h"
#include "battle/floating_text_pooler.h"
#include "battle/level_builder.h"
#include "battle/player.h"
#include "battle/spawn_manager.h"
#include "battle/spawn_timer.h"
#include "battle/stats_counters.h"
#include "battle_ui/in_game_ui_manager.h"
#include "battle_ui/testing/ui_level.h"
#include "bots/level_bot.h"
#include "framework/economy/game_economy.h"

namespace {

using battle_ui::LevelOutcome;

struct LevelRun {
  LevelOutcome outcome = LevelOutcome::Playing;
  int kills = 0;
  int coinsEarned = 0;
  int waves = 0;
  int maxAtFences = 0;
  int maxNumbers = 0;
  float lowestHealth = 100;
  int xpSeen = 0;  // experience points and levels the player gained
  int batches = 0;
  int frames = 0;
};

LevelRun PlayLevel(int level, std::uint64_t seed, int maxFrames) {
  battle_ui::testing::UiLevel ui([level](engine::Scene& scene) { battle::BuildCamp(scene.CreateObject("Battle"), level); });
  auto& e = *ui.e;
  e.random().Seed(seed);
  LevelRun run;
  int lastMoney = framework::GameEconomy::InGameMoney();
  framework::GameEconomy::OnInGameMoneyUpdate.Subscribe([&] {
    int now = framework::GameEconomy::InGameMoney();
    if (now > lastMoney) run.coinsEarned += now - lastMoney;
    lastMoney = now;
  });
  // The hero listens for the level start from its first frame; a tap before that would leave
  // it unscaled (reported to the patrol's owner), so the bot waits two frames.
  e.RunFrames(2);
  bots::LevelBot bot(e, seed);
  battle::SpawnManager* spawner = battle::SpawnManager::Instance();
  int lastCount = 0, quietFrames = 1000;
  for (; run.frames < maxFrames && ui.Manager().Outcome() == LevelOutcome::Playing; ++run.frames) {
    bot.Act();
    e.Step();
    // A batch brings its enemies a few frames apart; a new batch follows a quiet spell.
    if (spawner->spawnCount > lastCount) {
      if (quietFrames > 30) ++run.batches;
      quietFrames = 0;
    } else {
      ++quietFrames;
    }
    lastCount = spawner->spawnCount;
    int atFences = 0;
    for (battle::Fence* f : e.FindObjectsOfType<battle::Fence>()) atFences += f->EnemyCount;
    run.maxAtFences = std::max(run.maxAtFences, atFences);
    if (auto* numbers = battle::FloatingTextPooler::Instance())
      run.maxNumbers = std::max(run.maxNumbers, static_cast<int>(numbers->ActiveTexts().size()));
    battle::Player& player = ui.ThePlayer();
    run.lowestHealth = std::min(run.lowestHealth, player.Health());
    run.xpSeen = std::max(run.xpSeen, player.SkillPoint() + player.CurrentLevel() * 1000);
  }
  run.outcome = ui.Manager().Outcome();
  run.kills = battle::StatsCounters::KillCount();
  run.waves = battle::SpawnManager::WaveCount();
  return run;
}

TEST(CampLevel, TheFirstLevelPlaysToItsEndWithTheBotAndReproduces) {
  const LevelRun run = PlayLevel(1, 20240611, 60 * 60 * 6);
  ASSERT_NE(run.outcome, LevelOutcome::Playing) << "the level did not end in " << run.frames << " frames";
  EXPECT_GT(run.batches, 3);
  EXPECT_GT(run.maxAtFences, 0);
  EXPECT_LT(run.lowestHealth, 100);  // the fences were struck
  EXPECT_GT(run.maxNumbers, 0);
  EXPECT_GT(run.kills, 0);
  EXPECT_GT(run.coinsEarned, 0);  // gold collected by the carts
  EXPECT_GT(run.xpSeen, 0);
  if (run.outcome == LevelOutcome::Won) {
    EXPECT_EQ(run.waves, 3);
  } else {
    EXPECT_LE(run.lowestHealth, 0);
  }
  EXPECT_EQ(run.outcome, LevelOutcome::Won);  // level 1 is meant to be easy

  const LevelRun again = PlayLevel(1, 20240611, 60 * 60 * 6);
  EXPECT_EQ(again.outcome, run.outcome);
  EXPECT_EQ(again.kills, run.kills);
  EXPECT_EQ(again.coinsEarned, run.coinsEarned);
  EXPECT_EQ(again.frames, run.frames);
}

// The third level's first wave comes from one side: a bot that taps blindly keeps the patrol
// dithering on the other and loses; one that steers onto the enemies wins it.
TEST(CampLevel, TheBotSteersOntoTheEnemiesAndWinsTheThirdLevel) {
  const LevelRun run = PlayLevel(3, bots::LevelBot::AttemptSeed(1, 3, 1), 60 * 60 * 4);
  EXPECT_EQ(run.outcome, LevelOutcome::Won) << run.kills << " kills";
  EXPECT_GE(run.kills, 40);
}

TEST(CampLevel, EachAttemptOfALevelGetsItsOwnReproducibleSeed) {
  std::set<std::uint64_t> seeds;
  for (std::uint64_t run : {1, 2})
    for (int level : {1, 2, 3})
      for (int attempt : {1, 2, 3}) {
        EXPECT_EQ(bots::LevelBot::AttemptSeed(run, level, attempt), bots::LevelBot::AttemptSeed(run, level, attempt));
        seeds.insert(bots::LevelBot::AttemptSeed(run, level, attempt));
      }
  EXPECT_EQ(seeds.size(), 18u);
}

TEST(CampLevel, TheBossWaveHoldsTheClockAndItsDeathWinsTheLevel) {
  battle_ui::testing::UiLevel ui([](engine::Scene& scene) { battle::BuildCamp(scene.CreateObject("Battle"), 5); });
  auto& e = *ui.e;
  e.RunFrames(2);
  bots::LevelBot bot(e, 7);
  battle::SpawnManager* spawner = battle::SpawnManager::Instance();
  battle::Player& player = ui.ThePlayer();
  auto play = [&](int frames) {
    for (int f = 0; f < frames && ui.Manager().Outcome() == LevelOutcome::Playing; ++f) {
      if (player.Health() < 50) player.IncreaseHealth(50);  // a healer keeps the camp standing
      bot.Act();
      e.Step();
    }
  };
  for (int f = 0; f < 60 * 60 * 10 && spawner->BossCount == 0 && ui.Manager().Outcome() == LevelOutcome::Playing; ++f)
    play(1);
  ASSERT_EQ(spawner->BossCount, 1) << "no boss came";
  EXPECT_EQ(battle::SpawnManager::WaveCount(), spawner->WaveTotal() - 1);
  play(60 * 20);
  EXPECT_FALSE(battle::SpawnTimer::Counting);
  EXPECT_EQ(battle::SpawnTimer::Timer, 0);
  EXPECT_EQ(ui.Manager().Outcome(), LevelOutcome::Playing);
  battle::BaseEnemy* boss = spawner->FirstLivingBoss();
  ASSERT_NE(boss, nullptr);
  boss->TakeDamage({1e6f, true, engine::Color::white()}, true, true);
  play(60 * 3);
  EXPECT_EQ(spawner->BossCount, 0);
  EXPECT_EQ(ui.Manager().Outcome(), LevelOutcome::Won);
}

}  // namespace
