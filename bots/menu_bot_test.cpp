// The menu bot in the real menu: it claims the daily strip's ready card with a ticket or a
// video (and asks once for a video that does not pay), unlocks, raises and carries the
// strongest weapon through the cards, breaks a full piggy bank, and starts the map's card.
#include "bots/menu_bot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/ad_network.h"
#include "framework/economy/game_economy.h"
#include "framework/economy/ticket_manager.h"
#include "framework/flow/game_manager.h"
#include "framework/saving/current_level_saver.h"
#include "framework/saving/daily_reward_saver.h"
#include "framework/saving/equipped_weapon_saver.h"
#include "framework/saving/last_unlocked_map_index_saver.h"
#include "framework/saving/weapon_blueprint_saver.h"
#include "framework/saving/weapon_level_saver.h"
#include "framework/ui/panel_manager.h"
#include "menu/rewards/daily_reward_chest_opening_ui.h"
#include "scenes/main_menu_scene.h"
#include "scenes/testing/daily_strip.h"
#include "scenes/testing/main_menu.h"

namespace bots {
namespace {

using scenes::testing::DailyStripTest;
using scenes::testing::DailyStripVideoTest;
using scenes::testing::Look;
using scenes::testing::LookOf;
using scenes::testing::MainMenuTest;

// The menu's bot claims what is ready, pays as a player does and opens the chest it wins.
TEST_F(DailyStripTest, TheMenuBotClaimsTheReadyChestWithATicketAndTapsThroughItsOpening) {
  framework::DailyRewardData d;
  d.CurrentRewardIndex = 1;  // card 1 of set 0: a common chest, its cooldown long over
  d.DateYear = 2026, d.DateMonth = 3, d.DateDay = 10, d.TimeHour = 11;
  d.RefreshDateYear = 2026, d.RefreshDateMonth = 3, d.RefreshDateDay = 10;
  framework::DailyRewardSaver::Save(d);
  framework::TicketManager::EarnTicket(1);
  OpenMenu();
  ASSERT_EQ(LookOf(Card(1)), Look::Active);
  MenuBot bot(*e);
  bool opened = false;
  int frames = 0;
  while (!bot.Act() && frames++ < 60 * 120) {
    e->Step();
    if (auto* opener = menu::DailyRewardChestOpeningUI::Find()) opened = opened || opener->IsOpening();
  }
  ASSERT_LT(frames, 60 * 120);
  EXPECT_TRUE(opened);
  EXPECT_EQ(bot.dailyClaims(), (std::vector<std::string>{"chest:Common"}));
  EXPECT_EQ(framework::TicketManager::TicketCount(), 0);
  EXPECT_EQ(framework::DailyRewardSaver::Load().CurrentRewardIndex, 2);
  EXPECT_FALSE(menu::DailyRewardChestOpeningUI::Find()->IsOpening()) << "opened to its end before the level";
}

TEST_F(DailyStripVideoTest, TheMenuBotWatchesAVideoForTheReadyCardAndAsksOnceForOneThatDoesNotPay) {
  ASSERT_TRUE(VideoReady());
  Network().rewardedOutcome = engine::platform::AdOutcome::CloseWithoutReward;
  {
    MenuBot bot(*e);
    for (int f = 0; f < 60 * 120 && !bot.Act(); ++f) e->Step();
    EXPECT_TRUE(bot.dailyClaims().empty());
    EXPECT_EQ(LookOf(Card(0)), Look::Active) << "not claimed";
  }
  // It started the level instead; back in the menu, the next visit's video pays.
  ASSERT_TRUE(e->RunUntil(
      [&] {
        return e->activeScene() && e->activeScene()->name() != scenes::kMainMenuScene &&
               !framework::GameManager::Instance()->IsLoading();
      },
      600));
  OpenMenu();
  Network().rewardedOutcome = engine::platform::AdOutcome::Reward;
  ASSERT_TRUE(VideoReady());
  MenuBot bot(*e);
  for (int f = 0; f < 60 * 120 && !bot.Act(); ++f) e->Step();
  EXPECT_EQ(bot.dailyClaims(), (std::vector<std::string>{"gems:50"}));
  EXPECT_EQ(framework::DailyRewardSaver::Load().CurrentRewardIndex, 1);
}

TEST_F(MainMenuTest, TheMenuBotUnlocksAndEquipsThroughTheCardsAndStartsTheMapsCard) {
  framework::LastUnlockedMapIndexSaver::Save(3);
  framework::CurrentLevelSaver::Save(3);
  OpenMenu();
  MenuBot bot(*e);
  int frames = 0;
  while (!bot.Act() && frames++ < 3000) e->Step();
  ASSERT_LT(frames, 3000);
  // Every weapon but the legendary one unlocks for nothing; the strongest is carried.
  EXPECT_EQ(bot.unlocks(), 5);
  EXPECT_EQ(framework::EquippedWeaponSaver::Load(), "Scythe");
  ASSERT_TRUE(e->RunUntil([&] { return Active() == "B_LevelScene_3"; }, 120));
  EXPECT_EQ(framework::CurrentLevelSaver::Load(), 3);
  e->RunFrames(10);
}

TEST_F(MainMenuTest, TheMenuBotRaisesAWeakerWeaponThatItsBlueprintsAndGemsMakeTheStrongestAndCarriesIt) {
  framework::LastUnlockedMapIndexSaver::Save(3);
  framework::CurrentLevelSaver::Save(3);
  framework::WeaponLevelSaver::Save("Hammer", 5);  // power 39.9, no blueprints for more
  framework::EquippedWeaponSaver::Save("Hammer");
  framework::WeaponLevelSaver::Save("Axe", 1);  // power 14; six steps up it has 46.2
  framework::WeaponBlueprintSaver::Save("Axe", 2 + 4 + 8 + 16 + 32 + 50);
  framework::GameEconomy::AdjustPlayerMoney(150 + 300 + 600 + 1200 + 2400 + 4800 + 100);
  OpenMenu();
  MenuBot bot(*e);
  int frames = 0;
  while (!bot.Act() && frames++ < 60 * 120) e->Step();
  ASSERT_LT(frames, 60 * 120);
  EXPECT_EQ(framework::WeaponLevelSaver::Load("Axe"), 7);
  EXPECT_EQ(framework::WeaponBlueprintSaver::Load("Axe"), 0);
  EXPECT_EQ(framework::EquippedWeaponSaver::Load(), "Axe") << "carried once it is the strongest";
  EXPECT_EQ(framework::WeaponLevelSaver::Load("Hammer"), 5);
}

TEST_F(MainMenuTest, TheMenuBotBreaksAFullPiggyBankThatOpenedItselfAndThenStartsTheLevel) {
  framework::LastUnlockedMapIndexSaver::Save(3);
  framework::CurrentLevelSaver::Save(3);
  framework::GameEconomy::SetPiggyEarnedAmount(5000);  // the bank's most
  const int gems = framework::GameEconomy::PlayerMoney();
  OpenMenu();
  ASSERT_TRUE(e->RunUntil([] { return framework::PanelManager::CurrentPanel() != nullptr; }, 60));
  MenuBot bot(*e);
  int frames = 0;
  while (!bot.Act() && frames++ < 60 * 60) e->Step();
  ASSERT_LT(frames, 60 * 60) << "the full bank held the menu";
  EXPECT_EQ(framework::GameEconomy::PiggyEarnedAmount(), 0);
  EXPECT_GT(framework::GameEconomy::PlayerMoney(), gems) << "broken, so paid out";
  ASSERT_TRUE(e->RunUntil([&] { return Active() == "B_LevelScene_3"; }, 120));
}

}  // namespace
}  // namespace bots
