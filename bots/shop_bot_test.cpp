// The shop bot's visit to the store tab of the real menu: the free daily chest, its second
// claim for the ticket held, one chest it can afford, and nothing more the same day.
#include "bots/shop_bot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/storage/settings.h"
#include "framework/economy/game_economy.h"
#include "framework/economy/ticket_manager.h"
#include "menu/shop/store_chest_card.h"
#include "scenes/testing/store_tab.h"

namespace bots {
namespace {

using scenes::testing::StoreTabTest;

int Visit(ShopBot& bot, engine::Engine& e, int maxFrames = 60 * 240) {
  int frames = 0;
  while (!bot.Act() && frames++ < maxFrames) e.Step();
  return frames;
}

TEST_F(StoreTabTest, TheShopBotTakesTheFreeChestItsSecondClaimAndOneChestItCanAfford) {
  std::vector<menu::StoreChestCard*> cards = e->FindObjectsOfType<menu::StoreChestCard>();
  int cheapest = 0;
  // The free daily card, once both daily claims are taken, sells its chest for gems too.
  for (menu::StoreChestCard* c : cards)
    if (cheapest == 0 || c->price < cheapest) cheapest = c->price;
  ASSERT_GT(cheapest, 0);
  framework::GameEconomy::AdjustPlayerMoney(2 * cheapest - framework::GameEconomy::PlayerMoney());
  framework::TicketManager::SetTicketCount(1);

  ShopBot bot(*e);
  ASSERT_LT(Visit(bot, *e), 60 * 240);
  // Free, then the second claim for the ticket held, then one chest for gems (no ad service
  // in this menu, so no video).
  EXPECT_EQ(bot.summary(), "chests:3,videos:0,gems:" + std::to_string(cheapest));
  EXPECT_EQ(framework::GameEconomy::PlayerMoney(), cheapest);
  EXPECT_EQ(framework::TicketManager::TicketCount(), 0);
  EXPECT_FALSE(ScreenShown()) << "every opening was tapped through";
  EXPECT_FALSE(Blocking());
  EXPECT_EQ(e->settings().GetInt("welcome_pack_bundle_granted"), 0) << "no priced offer";

  // Again the same day: the daily claims are taken and half the gems no longer buy a chest.
  ShopBot again(*e);
  Visit(again, *e);
  EXPECT_EQ(again.summary(), "");
  EXPECT_EQ(framework::GameEconomy::PlayerMoney(), cheapest);
}

}  // namespace
}  // namespace bots
