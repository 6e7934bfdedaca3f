/*
 * Drives a Player through a test engine and reads the results from its state and from recorders
 * that stand in for the level screen and health bar. The tests cover the defaults, the two-hit
 * death with and without a life, the refusal of a success after a decided death, the health
 * limits, the experience thresholds and the remote values read at start. Remote values and saved
 * levels have to be set before Make, because it runs both Awake and Start.
 */
#include "battle/player.h"

#include <gtest/gtest.h>

#include "battle/remote_values.h"
#include "battle/testing/level_screen_recorder.h"
#include "engine/core/log.h"
#include "engine/core/test_support.h"
#include "framework/economy/game_economy.h"
#include "framework/saving/current_level_saver.h"

using battle::Player;
using battle::testing::HealthBarRecorder;
using battle::testing::LevelScreenRecorder;

namespace {

// The pointers stay null until Make is called; a test that builds its own Player must not touch
// screen or health.
class PlayerTest : public ::testing::Test {
 protected:
  // The screen first, as in the level scene, then the player; one frame runs Start.
  Player& Make() {
    engine::GameObject& ui = e->CreateObject("UI");
    screen = ui.AddComponent<LevelScreenRecorder>();
    health = ui.AddComponent<HealthBarRecorder>();
    player = e->CreateObject("Player").AddComponent<Player>();
    e->Step();
    return *player;
  }

  engine::test::TestEngine e;
  LevelScreenRecorder* screen = nullptr;
  HealthBarRecorder* health = nullptr;
  Player* player = nullptr;
};

TEST_F(PlayerTest, StartsFromDefaultsWithFullBarsReset) {
  Player& p = Make();
  EXPECT_FLOAT_EQ(p.Health(), 100);
  EXPECT_EQ(p.LifeCount(), 1);
  EXPECT_EQ(p.CurrentLevel(), 0);
  // The first built-in threshold, at index 0; the level text below shows the same level counted
  // from 1.
  EXPECT_EQ(p.MaxSkillPoint(), 350);
  EXPECT_FLOAT_EQ(p.CriticalChance(), 0.001f);
  EXPECT_FLOAT_EQ(p.CriticalDamage(), 1.5f);
  EXPECT_FLOAT_EQ(health->fill, 1);
  EXPECT_FLOAT_EQ(screen->xpFill, 0);
  EXPECT_EQ(screen->levelText, "1");
  EXPECT_EQ(Player::Instance(), &p);
}

TEST_F(PlayerTest, LevelStartClearsTheLevelCoins) {
  framework::GameEconomy::SetInGameMoney(77);
  struct PiggyResets final : battle::IPiggyBankEarning {
    int count = 0;
    void ResetPiggyBankEarning() override { ++count; }
    void AddPiggyBankEarning(int) override {}
  } piggyResets;
  battle::IPiggyBankEarning* connected = battle::IPiggyBankEarning::Connected();
  battle::IPiggyBankEarning::Connect(&piggyResets);
  Make();
  // The former connection is put back before the checks, because piggyResets is a local and must
  // not stay connected after the test ends.
  battle::IPiggyBankEarning::Connect(connected);
  EXPECT_EQ(framework::GameEconomy::InGameMoney(), 0);
  EXPECT_EQ(piggyResets.count, 1);
}

TEST_F(PlayerTest, EmptyingHitLeavesHealthBelowZeroAndTheNextOpensTheReviveOnce) {
  Player& p = Make();
  p.SetHealth(5);
  p.TakeDamage(10);
  EXPECT_FLOAT_EQ(p.Health(), -5);
  // The fill follows the raw health: -5 / 100.
  EXPECT_FLOAT_EQ(health->fill, -0.05f);
  EXPECT_FALSE(p.IsDead());
  EXPECT_EQ(screen->reviveOffers, 0);

  // Health is already below 0, so this hit subtracts nothing: it sets health to 0 and decides the
  // death.
  p.TakeDamage(10);
  EXPECT_FLOAT_EQ(p.Health(), 0);
  EXPECT_TRUE(p.IsDead());
  EXPECT_EQ(screen->reviveOffers, 1);
  EXPECT_EQ(screen->collapses, 0);
  EXPECT_FALSE(p.HasDecidedDeath());  // a revive may still save the level

  // The dead flag swallows further hits, so the offer is not opened again.
  p.TakeDamage(10);
  p.TakeDamage(10);
  EXPECT_EQ(screen->reviveOffers, 1);
  // Longer than the 2 s fail delay, which shows that the offer path schedules no failure.
  e->RunSeconds(5);
  EXPECT_EQ(screen->failGames, 0);
}

TEST_F(PlayerTest, DeathWithoutLivesCollapsesAndFailsAfterTwoRealSeconds) {
  Player& p = Make();
  p.SetLifeCount(0);
  p.SetHealth(0);
  e->SetGameTimeScale(0);  // the fail delay runs on real time
  // Health is already 0, so a single hit decides the death.
  p.TakeDamage(1);
  EXPECT_TRUE(p.IsDead());
  EXPECT_TRUE(p.HasDecidedDeath());
  EXPECT_EQ(screen->collapses, 1);
  EXPECT_EQ(screen->reviveOffers, 0);

  // Samples on both sides of the 2 s delay: at 1.9 s nothing has failed, at 2.1 s the level has.
  e->RunSeconds(1.9f);
  EXPECT_EQ(screen->failGames, 0);
  e->RunSeconds(0.2f);
  EXPECT_EQ(screen->failGames, 1);

  p.TakeDamage(1);
  e->RunSeconds(3);
  EXPECT_EQ(screen->failGames, 1);
  EXPECT_EQ(screen->collapses, 1);
}

TEST_F(PlayerTest, NoSuccessDuringTheCollapseDelayOfADecidedDeath) {
  Player& p = Make();
  // A success is granted while no death is decided, which gives the refusals below something to
  // differ from.
  EXPECT_TRUE(battle::RequestLevelSuccess(*e, 2));
  EXPECT_EQ(screen->successGames, 1);

  p.SetLifeCount(0);
  p.SetHealth(0);
  p.TakeDamage(1);
  e->RunSeconds(1);  // the last wave runs out during the collapse
  EXPECT_FALSE(battle::RequestLevelSuccess(*e, 2));
  EXPECT_EQ(screen->successGames, 1);
  // 1 s and 1.1 s together pass the 2 s delay, and the refusal must hold after the failure as
  // well.
  e->RunSeconds(1.1f);
  EXPECT_EQ(screen->failGames, 1);
  EXPECT_FALSE(battle::RequestLevelSuccess(*e, 2));
  EXPECT_EQ(screen->successGames, 1);
}

TEST_F(PlayerTest, AGrantedReviveDoesNotCountAsADecidedDeath) {
  Player& p = Make();
  p.SetHealth(0);
  p.TakeDamage(1);
  ASSERT_TRUE(p.IsDead());
  // What the revive offer does when it is paid.
  p.IncreaseHealth(52);
  // Clearing the flag lets CheckForRevive run again, and taking the life from 1 to 0 sends the
  // next death down the collapse branch.
  p.SetIsDead(false);
  p.SetLifeCount(p.LifeCount() - 1);
  EXPECT_FLOAT_EQ(p.Health(), 52);
  EXPECT_FALSE(p.HasDecidedDeath());

  // The second death has no life left: now it is decided.
  p.SetHealth(0);
  p.TakeDamage(1);
  EXPECT_TRUE(p.HasDecidedDeath());
  EXPECT_EQ(screen->collapses, 1);
}

TEST_F(PlayerTest, IncreaseHealthClampsBetweenMinusTwoAndHundred) {
  Player& p = Make();
  struct Case {
    // Both limits are crossed: 0 + 200 is cut to 100, while -5 + 1 = -4 and -1 - 10 = -11 are both
    // raised to -2.
    float start, add, expected;
  } cases[] = {{0, 52, 52}, {0, 200, 100}, {-5, 1, -2}, {-1, -10, -2}, {40, 10, 50}};
  for (const Case& c : cases) {
    p.SetHealth(c.start);
    p.IncreaseHealth(c.add);
    EXPECT_FLOAT_EQ(p.Health(), c.expected) << c.start << " + " << c.add;
    EXPECT_FLOAT_EQ(health->fill, c.expected / 100);
  }
}

TEST_F(PlayerTest, ReachingTheThresholdExactlyDoesNotLevelUpAndTheSurplusIsKept) {
  Player& p = Make();
  // 350 / 350 is exactly 1.0, which is not above 1, so the bar fills and the level stays.
  p.AddXp(350);
  EXPECT_EQ(p.CurrentLevel(), 0);
  EXPECT_FLOAT_EQ(screen->xpFill, 1);
  EXPECT_EQ(screen->levelUpCues, 0);

  // 351 points pass 350: 1 is left over and the next threshold is 1000.
  p.AddXp(1);
  EXPECT_EQ(p.CurrentLevel(), 1);
  EXPECT_EQ(p.SkillPoint(), 1);
  EXPECT_EQ(p.MaxSkillPoint(), 1000);
  EXPECT_EQ(screen->levelText, "2");
  EXPECT_EQ(screen->levelUpCues, 1);
  EXPECT_FLOAT_EQ(screen->xpFill, 1);  // not moved on the level-up path

  // 1 + 499 = 500 of 1000, half a bar.
  p.AddXp(499);
  EXPECT_FLOAT_EQ(screen->xpFill, 0.5f);
}

TEST_F(PlayerTest, PastTheLastThresholdTheLastRepeats) {
  Player& p = Make();
  // LevelUp raises the level before it reads the list, so 350 at index 0 does not appear, and the
  // levels after 6 repeat 50000.
  const int expected[] = {1000, 2500, 4000, 5600, 10000, 50000, 50000, 50000};
  for (int want : expected) {
    p.LevelUp();
    EXPECT_EQ(p.MaxSkillPoint(), want) << "level " << p.CurrentLevel();
  }
  EXPECT_EQ(p.CurrentLevel(), 8);
}

TEST_F(PlayerTest, AZeroThresholdSetByHandMakesAnyGainALevelUp) {
  Player& p = Make();
  // With a threshold of 0 AddXp skips the division and asks only whether there are points: 0 is no
  // gain, 1 levels up.
  p.SetMaxSkillPoint(0);
  p.AddXp(0);
  EXPECT_EQ(p.CurrentLevel(), 0);
  p.AddXp(1);
  EXPECT_EQ(p.CurrentLevel(), 1);
}

TEST(PlayerXpValues, BadRemoteListsFallBackToTheBuiltInThresholds) {
  engine::test::TestEngine e;
  const std::vector<int> builtIn = {350, 1000, 2500, 4000, 5600, 10000, 50000};
  struct Case {
    const char* text;
    std::vector<int> expected;
    bool logged;
  } cases[] = {
      {"10, 20,30", {10, 20, 30}, false},
      {"", builtIn, true},
      {"abc", builtIn, true},
      {"350,,1000", builtIn, true},
      {"100,0,300", builtIn, true},
      {"-5", builtIn, true},
  };
  // A new capture for each case, so an error logged by an earlier text cannot satisfy a later
  // check.
  for (const Case& c : cases) {
    engine::log::Capture capture;
    EXPECT_EQ(Player::ParseXpValues(c.text), c.expected) << '"' << c.text << '"';
    EXPECT_EQ(capture.Contains(engine::LogLevel::Error, "xp_amount"), c.logged) << '"' << c.text << '"';
  }
}

TEST_F(PlayerTest, AnEmptyRemoteXpListStillGivesAFirstThreshold) {
  battle::PromptRemoteValues values = battle::RemoteValues::PromptRemoteValues();
  values.valueXpAmount = "";
  // Set before Make, because Awake reads the text and builds the thresholds from it.
  battle::RemoteValues::SetPromptRemoteValues(values);
  Player& p = Make();
  EXPECT_EQ(p.MaxSkillPoint(), 350);
  ASSERT_EQ(p.levelXpProgression->XpValues.size(), 7u);
  p.AddXp(351);
  EXPECT_EQ(p.CurrentLevel(), 1);
}

// The cases show that the comparison is strict: with the switch off, level 0 under a minimum of 1
// loses its life, while level 1 keeps it.
TEST_F(PlayerTest, ReviveSwitchOffBelowTheMinimumLevelTakesTheLife) {
  struct Case {
    bool reviveOn;
    int playedLevel;
    int minimum;
    int lives;
  } cases[] = {{false, 0, 1, 0}, {false, 1, 1, 1}, {true, 0, 1, 1}, {false, 3, 5, 0}};
  for (const Case& c : cases) {
    // Each case gets a restarted engine, as Make creates another Player. The values come after the
    // restart and before Make, whose Start reads them.
    e.Restart();
    battle::RemoteValues::SetRwReviveOn(c.reviveOn);
    battle::RemoteValues::SetRwReviveMinimumLevel(c.minimum);
    framework::CurrentLevelSaver::Save(c.playedLevel);
    Player& p = Make();
    EXPECT_EQ(p.LifeCount(), c.lives) << c.reviveOn << " " << c.playedLevel << " " << c.minimum;
  }
}

// Make is not used, so there is no UI object: death and level-up must work with every bar and
// screen lookup finding nothing.
TEST_F(PlayerTest, RunsWithoutALevelScreen) {
  player = e->CreateObject("Player").AddComponent<Player>();
  e->Step();
  player->SetLifeCount(0);
  player->SetHealth(0);
  player->TakeDamage(1);
  player->AddXp(400);
  e->RunSeconds(3);
  EXPECT_TRUE(player->HasDecidedDeath());
  EXPECT_EQ(player->CurrentLevel(), 1);
}

}  // namespace
