// A grant is stored before it is shown: a program killed while the rewards are still flying
// keeps them when it starts again on the same data folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/test_support.h"
#include "engine/storage/settings.h"
#include "menu/shop/bundle.h"
#include "menu/shop/bundle_manager.h"
#include "menu/shop/store_chest_card.h"
#include "menu/shop/store_gem.h"
#include "menu/shop/store_gem_manager.h"
#include "menu/shop/store_ticket_card.h"
#include "menu/shop/testing/shop_world.h"

namespace menu {
namespace {

TEST(ShopKillTest, GrantsSurviveAKillDuringTheirPresentation) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const int status = engine::test::RunInKilledChild([&] {
    close(fds[0]);
    testing::ShopWorld world;
    world.e.RunFrames(2);
    testing::ShopWorld::SetGems(0);
    framework::TicketManager::SetTicketCount(0);
    testing::ShopWorld::Press(world.shop.gems->shopCards()[1]->GemButton());
    testing::ShopWorld::Press(world.shop.tickets[2]->ticketButton.Get());
    testing::ShopWorld::Press(world.shop.chests[0]->chestButton.Get());
    testing::ShopWorld::Press(world.shop.bundles->GetBundle("welcome_pack")->BuyButton());
    world.e.RunFrames(3);  // icons in flight, the input blocker up
    const std::string folder = world.w.e.folder.path().string();
    if (write(fds[1], folder.data(), folder.size()) != static_cast<ssize_t>(folder.size())) _exit(3);
    close(fds[1]);
    engine::test::KillNow();
  });
  close(fds[1]);
  std::string folder;
  char buffer[512];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) folder.append(buffer, static_cast<std::size_t>(n));
  close(fds[0]);
  ASSERT_TRUE(engine::test::KilledOutright(status)) << "the child did not reach its kill";
  ASSERT_FALSE(folder.empty());
  {
    engine::EngineOptions o;
    o.dataFolder = folder;
    engine::Engine e(o);
    engine::Settings& s = e.settings();
    EXPECT_EQ(s.GetInt("PlayerMoney"), 50000 + 10000);  // the gem offer and the welcome pack's gems
    EXPECT_EQ(s.GetInt("TicketCount"), 50 + 5);
    EXPECT_EQ(s.GetInt(StoreChestCard::prefKeyClaimedFree), 1);
    EXPECT_EQ(s.GetInt("welcome_pack_bundle_granted"), 1);
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

}  // namespace
}  // namespace menu
