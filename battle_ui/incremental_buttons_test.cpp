/*
 * Checks the add, merge and income buttons on a built level screen: their prices, when they light
 * up, what a purchase changes and how they slide. Most tests share a fixture that starts a fresh
 * level, set the coins through SetCoins, then click or call a button and read back coins, price
 * and state. The slide test builds its own level because it swaps the free-merge offer for a
 * counting probe.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/patrol_manager.h"
#include "battle_ui/add_button.h"
#include "battle_ui/add_incremental_stat.h"
#include "battle_ui/income_button.h"
#include "battle_ui/income_incremental_stat.h"
#include "battle_ui/level_screen_builder.h"
#include "battle_ui/level_screen_links.h"
#include "battle_ui/merge_button.h"
#include "battle_ui/merge_incremental_stat.h"
#include "battle_ui/remote_values.h"
#include "battle_ui/testing/ui_level.h"
#include "engine/platform/haptics.h"
#include "framework/economy/game_economy.h"

namespace battle_ui {
namespace {

using framework::GameEconomy;
using testing::UiLevel;

// The free-merge offer under the merge button, counting its re-checks.
struct FreeMergeOfferProbe : engine::Component, IFreeMergeOffer {
  int checks = 0;
  void InitReward() override { ++checks; }
};

class IncrementalButtonsTest : public ::testing::Test {
 protected:
  IncrementalButtonsTest() {
    level.Start();
  }
  AddButton& Add() { return *level.Screen().AddButton(); }
  MergeButton& Merge() { return *level.Screen().MergeButton(); }
  IncomeButton& Income() { return *level.Screen().IncomeButton(); }
  bool Clickable(ButtonHandler& b) { return b.B()->interactable(); }
  void SetCoins(int coins) {
    GameEconomy::SetInGameMoney(coins);
    // One engine step lets the screen settle on the new amount before a test looks at it.
    level.e->Step();
  }

  UiLevel level;
};

// Calls UpdatePrice directly, so no coins are needed. Each price is compared with the button's
// running sum and with the stat's closed formula: for the add button, purchase 4 costs 20 + 16 x 4
// x 5 / 2 = 180.
TEST_F(IncrementalButtonsTest, PricesGrowByAGrowingStepFromTheRemoteDefaults) {
  struct Case {
    IncrementalButtonBase* button;
    IncrementalStat stat;
    std::vector<int> prices;
  };
  const Case cases[] = {
      {&Add(), battle_ui::RemoteValues::AddIncrementalStat(), {20, 36, 68, 116, 180}},
      {&Merge(), battle_ui::RemoteValues::MergeIncrementalStat(), {100, 200, 400, 700, 1100}},
      {&Income(), battle_ui::RemoteValues::IncomeIncrementalStat(), {25, 45, 85, 145, 225}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button->gameObject().name());
    // Starting the level has already run Init once, which takes the index from 0 to 1.
    EXPECT_EQ(c.button->CurrentIndex(), 1);
    for (int k = 0; k < static_cast<int>(c.prices.size()); ++k) {
      EXPECT_EQ(c.button->CurrentPrice(), c.prices[k]) << "purchase " << k;
      EXPECT_EQ(c.stat.PriceOf(k), c.prices[k]);
      c.button->UpdatePrice();
    }
  }
  GameEconomy::SetInGameMoney(0);
}

// The boundary case: exactly 20 coins pay the price of 20 and leave 0, and the next price is 36.
TEST_F(IncrementalButtonsTest, CoinsEqualToThePriceBuyAFellow) {
  SetCoins(20);
  ASSERT_TRUE(Clickable(Add()));
  level.Click(kAddButtonName);
  EXPECT_EQ(GameEconomy::InGameMoney(), 0);
  EXPECT_EQ(level.Patrol().CurrentState(), battle::PatrolState::Adding);
  EXPECT_EQ(Add().CurrentPrice(), 36);
  EXPECT_FALSE(Clickable(Add()));  // Adding: no second purchase until the fellow rides
}

TEST_F(IncrementalButtonsTest, APressWhileThePatrolIsBusyOnlyPlaysTheHaptic) {
  // 500 coins cover both prices, 20 and 100, so a lack of coins cannot be what refuses the
  // presses.
  SetCoins(500);
  level.Patrol().SetCurrentState(battle::PatrolState::Adding);
  engine::platform::Haptics& device = engine::platform::Haptics::Of(*level.e);
  device.Initialize();
  device.ClearEvents();
  Add().ClickFunc();
  EXPECT_EQ(device.events().size(), 1u);
  // Without this wait the second press would fall inside the lock and add no haptic event.
  level.e->RunSeconds(0.2f);  // past the haptic lock
  Merge().ClickFunc();
  EXPECT_EQ(GameEconomy::InGameMoney(), 500);
  EXPECT_EQ(Add().CurrentPrice(), 20);
  EXPECT_EQ(Merge().CurrentPrice(), 100);
  EXPECT_EQ(device.events().size(), 2u);
}

TEST_F(IncrementalButtonsTest, AFullPatrolShowsMaxAndNeverLightsTheAddButton) {
  level.Patrol().patrolCapacity = 1;  // only the hero fits
  // Far more than the price, so only the full patrol can keep the button dark.
  SetCoins(10000);
  EXPECT_FALSE(Clickable(Add()));
  EXPECT_TRUE(Add().maxObject->activeSelf());
  EXPECT_FALSE(Add().capObject->activeSelf());
}

TEST_F(IncrementalButtonsTest, CapacityTextLeavesTheHeroOut) {
  SetCoins(0);
  EXPECT_EQ(Add().capacityText->text(), "0/7");
}

TEST_F(IncrementalButtonsTest, ThreeIncomePurchasesPayTheirPricesAndRaiseTheMultiplier) {
  // Exactly the first three prices: 155 falls to 130, 85 and then 0, so each click can just go
  // through and a wrong price would leave a remainder or block one.
  SetCoins(25 + 45 + 85);
  // The index goes from 1 to 2, 3 and 4, and 0.2 x index + 1 gives these values.
  const std::vector<std::string> labels = {"X 1.4", "X 1.6", "X 1.8"};
  for (const std::string& label : labels) {
    level.Click(kIncomeButtonName);
    EXPECT_EQ(Income().levelText->text(), label);
  }
  EXPECT_EQ(GameEconomy::InGameMoney(), 0);
  EXPECT_FLOAT_EQ(GameEconomy::IncomeValue, 1.8f);
}

// The button is looked at against the price it asks next, not the one just paid.
TEST_F(IncrementalButtonsTest, IncomeButtonGoesDarkWhenTheNextPriceIsOutOfReach) {
  SetCoins(60);  // 25 now, then 45: 35 left is enough for the old price only
  ASSERT_TRUE(Clickable(Income()));
  level.Click(kIncomeButtonName);
  EXPECT_EQ(GameEconomy::InGameMoney(), 35);
  EXPECT_EQ(Income().CurrentPrice(), 45);
  EXPECT_FALSE(Clickable(Income()));
}

TEST_F(IncrementalButtonsTest, MergeEntersMergingBeforeTheCoinsChange) {
  battle::PatrolManager& patrol = level.Patrol();
  patrol.CanMerge = true;
  SetCoins(150);
  // No real amount is negative, so -1 left here would show that the state was never entered.
  int coinsSeenByMerging = -1;
  auto token = patrol.OnMergingStateEnter.Subscribe([&] { coinsSeenByMerging = GameEconomy::InGameMoney(); });
  Merge().ClickFunc();
  patrol.OnMergingStateEnter.Unsubscribe(token);
  // The listener still sees the full 150; the price of 100 is taken only after the state has
  // changed.
  EXPECT_EQ(coinsSeenByMerging, 150);
  EXPECT_EQ(GameEconomy::InGameMoney(), 50);
  EXPECT_EQ(Merge().CurrentPrice(), 200);
  // 50 coins are left against a next price of 200.
  EXPECT_FALSE(Clickable(Merge()));
}

TEST(IncrementalButtonSlide, OpeningAnOpenRowTakesNoTimeAndStillRechecksTheFreeMerge) {
  UiLevel level;
  level.Start();
  MergeButton& merge = *level.Screen().MergeButton();
  // The probe stands in for the screen's own free-merge offer.
  level.e->Destroy(testing::FindDeep(merge.gameObject(), kFreeMergeOfferName));
  // Lets the destruction take effect before the probe is added, so the old offer is not found in
  // its place.
  level.e->Step();
  auto* probe = merge.gameObject().CreateChild("FreeMerge").AddComponent<FreeMergeOfferProbe>();

  level.Screen().OpenMergeButton(true);
  // Longer than the row's 0.5 s opening, so the slide has ended and its re-check is already
  // counted in the number read below.
  level.e->RunSeconds(0.6f);
  ASSERT_EQ(merge.transform().localPosition(), merge.StartPoint);
  const int before = probe->checks;
  level.Screen().OpenMergeButton(true);
  level.e->Step();
  // The row is already open, so the slide has no way to go, yet its completion must still run the
  // check exactly once.
  EXPECT_EQ(probe->checks, before + 1);
  EXPECT_EQ(merge.transform().localPosition(), merge.StartPoint);

  // Closing without animation jumps at once; half-way back takes half the time.
  level.Screen().CloseMergeButton(false);
  EXPECT_EQ(merge.transform().localPosition(), merge.EndPoint);
  merge.transform().SetLocalPosition((merge.StartPoint + merge.EndPoint) * 0.5f);
  merge.SetOpenedPosition(true, 0.5f, engine::Ease::Linear);
  // Half of the way at 0.5 s is 0.25 s; the extra sixtieth of a second allows for the frame in
  // which the slide ends.
  level.e->RunSeconds(0.25f + 1.f / 60);
  EXPECT_EQ(merge.transform().localPosition(), merge.StartPoint);
}

}  // namespace
}  // namespace battle_ui
