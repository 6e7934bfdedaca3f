/*
 * Runs the wallet against a test engine with its own settings, checking memory, store and event
 * count side by side. Restarting the engine forgets the loaded count but keeps the settings, which
 * shows what was really saved.
 */
#include "framework/economy/ticket_manager.h"

#include <gtest/gtest.h>

#include "engine/core/test_support.h"
#include "engine/storage/settings.h"
#include "framework/economy/ticket_icon.h"
#include "framework/saving/save_manager.h"

namespace framework {
namespace {

class TicketManagerTest : public ::testing::Test {
 protected:
  engine::test::TestEngine e;
  int events = 0;
  // Counting starts where a test calls this, so a SetTicketCount made earlier as setup is not
  // included in events.
  void Count() {
    TicketManager::OnTicketValueChange.Subscribe([this] { ++events; });
  }
};

TEST_F(TicketManagerTest, EventRunsBeforeTheStoreIsWritten) {
  TicketManager::SetTicketCount(1);
  Count();
  int seenInStore = -1;
  int seenInMemory = -1;
  TicketManager::OnTicketValueChange.Subscribe([&] {
    // Both values are captured inside the event: memory already holds 0 while the store still
    // holds the 1 from setup.
    seenInStore = e->settings().GetInt("TicketCount");
    seenInMemory = TicketManager::TicketCount();
  });
  EXPECT_TRUE(TicketManager::TryUsingTicket());
  EXPECT_EQ(seenInStore, 1);
  EXPECT_EQ(seenInMemory, 0);
  EXPECT_EQ(e->settings().GetInt("TicketCount"), 0);
  EXPECT_FALSE(TicketManager::TryUsingTicket());
  // The second, refused call raises nothing.
  EXPECT_EQ(events, 1);
}

TEST_F(TicketManagerTest, EarnAddsWithoutALimitAndPersists) {
  TicketManager::SetTicketCount(3);
  Count();
  TicketManager::EarnTicket(20);
  EXPECT_EQ(TicketManager::TicketCount(), 23);
  EXPECT_EQ(events, 1);
  e.Restart();
  EXPECT_EQ(TicketManager::TicketCount(), 23);
  EXPECT_TRUE(TicketManager::HasTicket());
}

TEST_F(TicketManagerTest, UseTicketWithNoneOnlyLogs) {
  Count();
  engine::log::Capture log;
  TicketManager::UseTicket();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "NO TICKET LEFT"));
  EXPECT_EQ(events, 0);
  // Finding no stored count reads as 0 but does not write that 0 back.
  EXPECT_FALSE(e->settings().HasKey("TicketCount"));
  TicketManager::EarnTicket(2);
  TicketManager::UseTicket();
  EXPECT_EQ(TicketManager::TicketCount(), 1);
}

// Before the first scene's SaveManager has run, the wallet still knows the stored tickets.
TEST_F(TicketManagerTest, EarlyUseReadsTheStoredCountFirst) {
  TicketManager::EarnTicket(5);
  e.Restart();
  TicketManager::EarnTicket(1);  // not 0 + 1 over the stored 5
  EXPECT_EQ(e->settings().GetInt("TicketCount"), 6);
  e.Restart();
  EXPECT_TRUE(TicketManager::TryUsingTicket());
  EXPECT_EQ(TicketManager::TicketCount(), 5);
}

TEST_F(TicketManagerTest, SaveManagerLoadsTheStoredCountWithoutAnEvent) {
  // Written straight to the settings, so the wallet has not seen the 4 and must load it.
  e->settings().SetInt("TicketCount", 4);
  Count();
  e->CreateObject("save").AddComponent<SaveManager>();
  e->RunFrames(3);
  EXPECT_EQ(TicketManager::TicketCount(), 4);
  // Loading changes the count in memory without going through SetTicketCount, so subscribers hear
  // nothing.
  EXPECT_EQ(events, 0);
  // InitTicketCount re-reads: a count written behind the wallet's back is picked up.
  e->settings().SetInt("TicketCount", 9);
  TicketManager::InitTicketCount();
  EXPECT_EQ(TicketManager::TicketCount(), 9);
}

TEST_F(TicketManagerTest, TicketIconNeedsTheAdManagerAndATicket) {
  // Neither a provider nor a ticket is there yet; the steps below add one at a time, and the
  // sprite appears once both are present.
  EXPECT_EQ(TicketManager::TryGettingTicketIcon(), std::nullopt);
  struct AdTicketIcon final : ITicketIcon {
    std::optional<std::string> TicketIconSprite() override { return "TicketIcon"; }
  } icon;
  ITicketIcon::Connect(&icon);
  EXPECT_EQ(TicketManager::TryGettingTicketIcon(), std::nullopt);
  TicketManager::EarnTicket(1);
  EXPECT_EQ(TicketManager::TryGettingTicketIcon(), "TicketIcon");
}

}  // namespace
}  // namespace framework
