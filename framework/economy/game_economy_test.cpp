/*
 * Checks the economy's rules against a test engine: what is stored, what lives only for the run,
 * where amounts are clamped and which event is raised. The fixture counts gem and coin events
 * separately, so a test can also show that the other currency stayed quiet. Restarting the engine
 * stands for closing and reopening the game.
 */
#include "framework/economy/game_economy.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/test_support.h"
#include "engine/storage/settings.h"

namespace framework {
namespace {

class GameEconomyTest : public ::testing::Test {
 protected:
  engine::test::TestEngine e;
  int gemEvents = 0;
  int coinEvents = 0;
  void SetUp() override {
    GameEconomy::OnPlayerMoneyUpdate.Subscribe([this] { ++gemEvents; });
    GameEconomy::OnInGameMoneyUpdate.Subscribe([this] { ++coinEvents; });
  }
};

TEST_F(GameEconomyTest, GemsAreStoredBeforeTheEventAndNeverGoBelowZero) {
  // The handler reads the settings directly, which proves the order of store and event; -1 would
  // mean that it never ran.
  int seenInStore = -1;
  GameEconomy::OnPlayerMoneyUpdate.Subscribe([&] { seenInStore = e->settings().GetInt("PlayerMoney"); });
  GameEconomy::AdjustPlayerMoney(50);
  EXPECT_EQ(seenInStore, 50);
  GameEconomy::AdjustPlayerMoney(-80);
  EXPECT_EQ(GameEconomy::PlayerMoney(), 0);
  EXPECT_EQ(seenInStore, 0);
  EXPECT_EQ(gemEvents, 2);
  EXPECT_EQ(coinEvents, 0);
}

TEST_F(GameEconomyTest, GemsPersistAcrossARestart) {
  GameEconomy::AdjustPlayerMoney(120);
  GameEconomy::SetPiggyEarnedAmount(35);
  e.Restart();
  EXPECT_EQ(GameEconomy::PlayerMoney(), 120);
  EXPECT_EQ(GameEconomy::PiggyEarnedAmount(), 35);
  EXPECT_TRUE(GameEconomy::HasPlayerEnoughMoney(120));
  EXPECT_FALSE(GameEconomy::HasPlayerEnoughMoney(121));
  EXPECT_FALSE(GameEconomy::HasPlayerEnoughMoney(121, false));
}

TEST_F(GameEconomyTest, LevelCoinsClampInAdjustButNotInTheSetter) {
  GameEconomy::SetInGameMoney(30);
  GameEconomy::AdjustPlayerMoney(-45, true);
  EXPECT_EQ(GameEconomy::InGameMoney(), 0);
  // One event comes from the setter and one from the adjustment, which clamps 30 - 45 to 0 and
  // then uses the same setter.
  EXPECT_EQ(coinEvents, 2);
  GameEconomy::SetInGameMoney(-5);
  EXPECT_EQ(GameEconomy::InGameMoney(), -5);
  EXPECT_EQ(gemEvents, 0);
}

TEST_F(GameEconomyTest, LevelCoinsAndIncomeLiveOnlyForTheRun) {
  GameEconomy::AdjustPlayerMoney(40, true);
  GameEconomy::UpgradeIncome(3);
  EXPECT_TRUE(GameEconomy::HasPlayerEnoughMoney(40, true));
  EXPECT_FALSE(GameEconomy::HasPlayerEnoughMoney(40));  // gems, not coins
  // Coins never touch the gem entry, so the key does not even exist.
  EXPECT_FALSE(e->settings().HasKey("PlayerMoney"));
  e.Restart();
  EXPECT_EQ(GameEconomy::InGameMoney(), 0);
  EXPECT_FLOAT_EQ(GameEconomy::IncomeValue, 1.0f);
}

TEST_F(GameEconomyTest, IncomeStepsByAFifthPerUpgrade) {
  GameEconomy::UpgradeIncome(0);
  EXPECT_FLOAT_EQ(GameEconomy::IncomeValue, 1.0f);
  GameEconomy::UpgradeIncome(3);
  EXPECT_FLOAT_EQ(GameEconomy::IncomeValue, 1.6f);
  // Going from index 3 to 5 gives 2.0, not 2.6, because each call replaces the multiplier.
  GameEconomy::UpgradeIncome(5);
  EXPECT_FLOAT_EQ(GameEconomy::IncomeValue, 2.0f);
}

TEST_F(GameEconomyTest, PiggyBankSetterLogsAndRaisesNothing) {
  engine::log::Capture log;
  GameEconomy::SetPiggyEarnedAmount(12);
  // Two spaces before 12: one ends the text, the other separates the logged arguments.
  EXPECT_TRUE(log.Contains("-----> PiggyEarnedAmount Set :  12"));
  EXPECT_EQ(e->settings().GetInt("PiggyEarnedAmount"), 12);
  EXPECT_EQ(gemEvents + coinEvents, 0);
}

TEST_F(GameEconomyTest, HugeSumsStopAtTheIntegerEdge) {
  GameEconomy::AdjustPlayerMoney(INT_MAX);
  // If the sum wrapped to a negative number, the clamp at 0 would wipe out the whole balance.
  GameEconomy::AdjustPlayerMoney(10);
  EXPECT_EQ(GameEconomy::PlayerMoney(), INT_MAX);
}

}  // namespace
}  // namespace framework
