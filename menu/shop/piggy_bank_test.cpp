// The piggy bank: filling from battle gems, the bar and its marks, the break and the loss.
#include "menu/shop/piggy_bank.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "battle/level_screen_hooks.h"
#include "engine/core/log.h"
#include "engine/core/test_support.h"
#include "framework/economy/game_economy.h"
#include "framework/ui/panel_manager.h"
#include "menu/remote_values.h"
#include "menu/shop/testing/shop_world.h"

namespace menu {
namespace {

using testing::ShopWorld;
using testing::ShopWorldOptions;

// The grey start colour differs from both mark colours, so a test can tell that no mark is
// reached.
RemotePiggyBankData Settings(int minGem, int maxGem, std::vector<PiggyBankThresholdData> marks) {
  RemotePiggyBankData d;
  d.productID = "piggy";
  d.active = true;
  d.minGem = minGem;
  d.maxGem = maxGem;
  d.thresholds = std::move(marks);
  d.startColor = {0.5f, 0.5f, 0.5f, 1};
  return d;
}

const engine::Color kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1};

// Builds a shop whose bank wakes with the given state. Settings, stored gems and battle earning
// are set in beforeShop because Awake reads them.
struct PiggyWorld {
  explicit PiggyWorld(RemotePiggyBankData settings, int stored = 0, int earning = 0, float multiplier = 0.5f) {
    ShopWorldOptions o;
    o.beforeShop = [=] {
      menu::RemoteValues::SetPiggyBankData(settings);
      framework::GameEconomy::SetPiggyEarnedAmount(stored);
      PiggyBank::InGameEarning = earning;
    };
    world = std::make_unique<ShopWorld>(o);
    // Set after Awake has run, yet still in time, because LoadGems reads the multiplier after its
    // 0.4 second wait.
    bank().gemMultiplier = multiplier;
  }
  std::unique_ptr<ShopWorld> world;
  PiggyBank& bank() { return *world->shop.piggyBank; }
  // Looks at the panel, not at the bank's own object, which stays active with the icon.
  bool Shown() { return bank().panelTransform->activeSelf(); }
};

TEST(PiggyBankTest, TheBarShowsTheLastMarkReachedAndTheBreakPaysItsMultiplier) {
  // 550 lies halfway between 100 and 1000, so the fill of 0.5 passes the mark at 0.3 but not the
  // one at 0.6.
  PiggyWorld p(Settings(100, 1000, {{0.3f, 1.5f, kGreen}, {0.6f, 2.f, kRed}}), 550);
  PiggyBank& bank = p.bank();
  EXPECT_FLOAT_EQ(bank.FillAmount(), 0.5f);
  EXPECT_EQ(bank.minAmountLabel->text(), "100");
  EXPECT_EQ(bank.thresholds()[1]->thresholdLabel->text(), "2x");
  EXPECT_EQ(bank.thresholds()[0]->rectTransform->anchorMin().x, 0.3f);
  bank.Open();
  // Lets the opening animation finish, since clicks are off until then.
  p.world->e.RunFrames(40);
  ASSERT_TRUE(p.Shown());
  EXPECT_EQ(bank.multiplyLabel->text(), "150%");
  EXPECT_EQ(bank.fillImage->color(), kGreen);
  EXPECT_EQ(bank.CurrentThreshold(), bank.thresholds()[0].Get());
  EXPECT_FALSE(bank.loseButton->gameObject().activeSelf());
  EXPECT_TRUE(bank.closeButton->IsInteractable());

  // Starting from zero makes the final count equal the payout.
  ShopWorld::SetGems(0);
  ASSERT_TRUE(ShopWorld::Press(bank.breakButton.Get()));
  ASSERT_TRUE(ShopWorld::Press(bank.breakButton.Get()));  // a second press while breaking pays nothing more
  p.world->e.RunFrames(60 * 4);
  EXPECT_EQ(ShopWorld::Gems(), 825);  // ceil(1.5 * 550)
  EXPECT_EQ(framework::GameEconomy::PiggyEarnedAmount(), 0);
  EXPECT_EQ(bank.activeBoost(), 1.f);
  EXPECT_FALSE(p.Shown());
  EXPECT_FALSE(framework::PanelManager::IsPanelOpen());
  EXPECT_EQ(bank.multiplyLabel->text(), "100%");
}

TEST(PiggyBankTest, BelowEveryMarkTheBankPaysItsGemsWithFiveIcons) {
  // 300 gems fill (300 - 100) / 900, about 0.22, well short of the mark at 0.8.
  PiggyWorld p(Settings(100, 1000, {{0.8f, 3.f, kGreen}}), 300);
  PiggyBank& bank = p.bank();
  // The break takes its boost from the fill shown on the image, so the bar is set first.
  bank.SetFillBar(bank.FillAmount(), false);
  EXPECT_EQ(bank.multiplyLabel->text(), "100%");
  EXPECT_EQ(bank.fillImage->color(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  ShopWorld::SetGems(0);
  bank.OnBreak();
  int most = 0;
  for (int i = 0; i < 240; ++i) {
    p.world->e.Step();
    most = std::max(most, p.world->Flying("GemIcon"));
  }
  EXPECT_EQ(ShopWorld::Gems(), 300);
  // Without a mark the boost stays 1, and 1 * 5 gives five icons.
  EXPECT_EQ(most, 5);
}

TEST(PiggyBankTest, EqualMinimumAndMaximumKeepTheBarEmpty) {
  PiggyWorld p(Settings(500, 500, {}), 400);
  EXPECT_EQ(p.bank().FillAmount(), 0.f);
}

TEST(PiggyBankTest, BattleGemsLoadIntoTheBankWithBoundedIcons) {
  struct Case {
    int earning;
    float multiplier;
    int added;
    int icons;
  } cases[] = {{40, 0.5f, 20, 20}, {300, 1.f, 300, 50}, {3, 0.5f, 2, 2}};
  // The cases cover a plain half share, the cap of 50 icons, and rounding up from 1.5 to 2. The
  // maximum of 100000 keeps the bank from filling and opening itself.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.earning);
    PiggyWorld p(Settings(0, 100000, {}), 10, c.earning, c.multiplier);
    // The block is in place before the gems are moved, while LoadGems is still waiting.
    EXPECT_TRUE(p.world->Blocking());
    int most = 0;
    for (int i = 0; i < 120; ++i) {
      p.world->e.Step();
      // Keeps the peak number of icons in the air at one time, as they come and go between steps.
      most = std::max(most, p.world->Flying("GemIcon"));
    }
    EXPECT_EQ(framework::GameEconomy::PiggyEarnedAmount(), 10 + c.added);
    EXPECT_EQ(PiggyBank::InGameEarning, 0);
    EXPECT_EQ(most, c.icons);
    EXPECT_EQ(p.bank().iconAmountLabel->text(), std::to_string(10 + c.added));
  }
}

TEST(PiggyBankTest, AFullBankOpensItselfOnceAndMustBeBrokenOrGivenUp) {
  // The bank starts below its maximum and is filled by the battle gems, 990 + 40 = 1030, so the
  // opening comes from AddGemToPiggyBank.
  PiggyWorld p(Settings(0, 1000, {{0.5f, 2.f, kGreen}}), 990, 40, 1.f);
  PiggyBank& bank = p.bank();
  p.world->e.RunFrames(90);
  EXPECT_TRUE(bank.HasMaxed());
  ASSERT_TRUE(p.Shown());
  EXPECT_TRUE(bank.requested());
  EXPECT_TRUE(bank.loseButton->gameObject().activeSelf());
  EXPECT_FALSE(ShopWorld::Press(bank.closeButton.Get())) << "a full bank cannot be closed";
  // The bank is still full, but the earlier request is remembered, so no second popup is queued.
  bank.AddGemToPiggyBank(1);
  EXPECT_EQ(framework::PanelManager::PanelQueue().size(), 0u) << "opened once per visit";
  // Noted beforehand to show that giving up pays nothing.
  const int gems = ShopWorld::Gems();
  ASSERT_TRUE(ShopWorld::Press(bank.loseButton.Get()));
  p.world->e.RunFrames(10);
  EXPECT_EQ(framework::GameEconomy::PiggyEarnedAmount(), 0);
  EXPECT_EQ(ShopWorld::Gems(), gems);
  EXPECT_FALSE(p.Shown());
  EXPECT_FALSE(bank.requested());
  EXPECT_TRUE(tests::ServicesWorld::HasBackendEvent(PiggyBank::kDeclinedEvent));
}

TEST(PiggyBankTest, EveryMarkIsMadeAndTheHighestPaysAndAnInactiveBankIsHidden) {
  // 100 of 100 gems fill the bar completely, so all five marks are reached and the last, at 0.9,
  // pays 3 * 100 = 300.
  PiggyWorld p(Settings(0, 100, {{0.1f, 1.1f, kGreen}, {0.2f, 1.2f, kGreen}, {0.3f, 1.3f, kGreen}, {0.4f, 1.4f, kGreen},
                                 {0.9f, 3.f, kRed}}),
               100);
  PiggyBank& bank = p.bank();
  ASSERT_EQ(bank.thresholds().size(), 5u);
  for (auto& m : bank.thresholds()) EXPECT_TRUE(m);
  EXPECT_EQ(bank.thresholds()[4]->thresholdLabel->text(), "3x");
  EXPECT_EQ(bank.thresholds()[3]->rectTransform->anchorMin().x, 0.4f);
  bank.SetFillBar(bank.FillAmount(), false);
  EXPECT_EQ(bank.multiplyLabel->text(), "300%");
  EXPECT_EQ(bank.CurrentThreshold(), bank.thresholds()[4].Get());
  ShopWorld::SetGems(0);
  bank.OnBreak();
  p.world->e.RunFrames(60 * 4);
  EXPECT_EQ(ShopWorld::Gems(), 300) << "the fifth mark's multiplier";

  RemotePiggyBankData off = Settings(0, 100, {});
  off.active = false;
  PiggyWorld hidden(off);
  // Checked through the hierarchy because the bank turns off the button's parent, not the button.
  EXPECT_FALSE(hidden.bank().iconButton->gameObject().activeInHierarchy());
  EXPECT_FALSE(hidden.Shown());
}

TEST(PiggyBankTest, RunawayMultipliersAreRefusedAndTheBreaksIconsAreBounded) {
  // Must exist before the world, since the refusals are logged while the bank wakes.
  engine::log::Capture capture;
  PiggyWorld p(Settings(0, 1000, {{0.1f, 1e6f, kGreen}, {0.2f, 3.0e38f, kGreen}, {0.5f, 40.f, kRed}}), 1000);
  PiggyBank& bank = p.bank();
  // The two refused marks leave no gap, so the third one in the settings becomes index 0.
  ASSERT_EQ(bank.thresholds().size(), 1u);
  EXPECT_EQ(bank.thresholds()[0]->thresholdData.multiplierValue, 40.f);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "mark 1 has the multiplier 1e+06"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "mark 2 has the multiplier 3e+38"));
  bank.SetFillBar(bank.FillAmount(), false);
  ShopWorld::SetGems(0);
  bank.OnBreak();
  int most = 0;
  for (int i = 0; i < 60 * 7; ++i) {
    p.world->e.Step();
    most = std::max(most, p.world->Flying("GemIcon"));
  }
  // 40 * 1000; the refused multipliers have no part in the payout even though the bar passes their
  // positions.
  EXPECT_EQ(ShopWorld::Gems(), 40000);
  EXPECT_EQ(most, PiggyBank::kMaxBreakIcons) << "ceil(40 * 5) icons would be 200";
  EXPECT_EQ(framework::GameEconomy::PiggyEarnedAmount(), 0);
}

// The payout and the emptied bank are one write: a kill between them neither pays the bank
// twice (paid and still full after the restart) nor loses it.
TEST(PiggyBankTest, ABreakKilledBetweenThePayoutAndTheEmptiedBankLeavesTheBankFull) {
  PiggyWorld p(Settings(100, 1000, {{0.3f, 1.5f, kGreen}}), 550);
  p.bank().Open();
  p.world->e.RunFrames(40);
  ShopWorld::SetGems(0);
  const int status = engine::test::RunInKilledChild([&] {
    // The update fires inside the save group, after the payment and before the bank is set to 0,
    // which is exactly the moment to test.
    framework::GameEconomy::OnPlayerMoneyUpdate.Subscribe([] { engine::test::KillNow(); });  // the payout stored
    // The exit codes tell the failures apart: 3 means the press was refused, 4 that the payout
    // never triggered the kill.
    if (!ShopWorld::Press(p.bank().breakButton.Get())) _exit(3);
    p.world->e.RunFrames(60 * 4);
    _exit(4);
  });
  ASSERT_TRUE(engine::test::KilledOutright(status)) << "exit " << WEXITSTATUS(status);
  // After the restart the values come from what the killed child left in storage, so both must
  // match the state before the break.
  p.world->w.e.Restart();
  EXPECT_EQ(ShopWorld::Gems(), 0);
  EXPECT_EQ(framework::GameEconomy::PiggyEarnedAmount(), 550);
}

TEST(PiggyBankTest, TheLevelStartClearsTheBattleEarningAndRewardsRaiseIt) {
  PiggyWorld p(Settings(0, 100, {}));
  // Kept so the last line can put the earlier connection back for other tests.
  battle::IPiggyBankEarning* connected = battle::IPiggyBankEarning::Connected();
  battle::IPiggyBankEarning::Connect(&PiggyBank::LevelEarning());
  PiggyBank::InGameEarning = 70;
  battle::IPiggyBankEarning* earning = battle::IPiggyBankEarning::Connected();
  ASSERT_TRUE(earning);
  earning->ResetPiggyBankEarning();
  EXPECT_EQ(PiggyBank::InGameEarning, 0);
  earning->AddPiggyBankEarning(400);
  // The true sum, 2147483900, is 253 above the largest int, so the total must stop at the limit.
  earning->AddPiggyBankEarning(2'147'483'500);
  EXPECT_EQ(PiggyBank::InGameEarning, 2'147'483'647);
  battle::IPiggyBankEarning::Connect(connected);
}

}  // namespace
}  // namespace menu
