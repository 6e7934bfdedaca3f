// Each player action in the real menu stores its writes whole or not at all: a forked copy of the
// program is killed right between two of an action's writes (at a log line or an event raised in
// between), and the program started again on the same data folder finds none of the action.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include "battle/weapon_store_data.h"
#include "engine/core/test_support.h"
#include "engine/storage/settings.h"
#include "engine/ui/input.h"
#include "framework/economy/game_economy.h"
#include "framework/economy/ticket_manager.h"
#include "framework/events/game_event_channels.h"
#include "framework/saving/daily_reward_saver.h"
#include "framework/saving/weapon_blueprint_saver.h"
#include "framework/saving/weapon_level_saver.h"
#include "menu/rewards/daily_reward_manager.h"
#include "menu/rewards/daily_reward_refresh_tracker.h"
#include "menu/shop/bundle.h"
#include "menu/shop/bundle_manager.h"
#include "menu/shop/store_chest_card.h"
#include "menu/shop/store_ticket_card.h"
#include "menu/weapons/weapon_state_manager.h"
#include "menu/weapons/weapon_store.h"
#include "scenes/testing/daily_strip.h"
#include "scenes/testing/store_tab.h"
#include "services/clock/device_clock.h"

namespace menu {
namespace {

using scenes::testing::DailyStripTest;
using scenes::testing::Look;
using scenes::testing::StoreTabTest;

// Every weapon's stored blueprints, by name.
std::vector<std::pair<std::string, int>> Blueprints() {
  std::vector<std::pair<std::string, int>> out;
  if (WeaponStateManager* m = WeaponStateManager::Instance())
    for (auto& card : m->weaponList)
      if (card && card->WeaponStoreData())
        out.emplace_back(card->WeaponStoreData()->weaponName,
                         framework::WeaponBlueprintSaver::Load(card->WeaponStoreData()->weaponName));
  return out;
}

void ExpectBlueprints(const std::vector<std::pair<std::string, int>>& before) {
  ASSERT_FALSE(before.empty());
  for (const auto& [name, count] : before) EXPECT_EQ(framework::WeaponBlueprintSaver::Load(name), count) << name;
}

void SetGems(int gems) { framework::GameEconomy::AdjustPlayerMoney(gems - framework::GameEconomy::PlayerMoney()); }

class MenuKillTest : public StoreTabTest {
 protected:
  StoreChestCard* ChestCard(bool freeDaily) {
    for (StoreChestCard* c : e->FindObjectsOfType<StoreChestCard>(true))
      if (c->isFreeDaily == freeDaily) return c;
    return nullptr;
  }
  StoreTicketCard* VideoTicketCard() {
    for (StoreTicketCard* c : e->FindObjectsOfType<StoreTicketCard>(true))
      if (c->CanBeClaimedWithAd()) return c;
    return nullptr;
  }
  // Runs `action` in a killed copy of the program, then starts the program again.
  void KillInside(const std::function<void()>& arm, const std::function<void()>& action) {
    const int status = engine::test::RunInKilledChild([&] {
      arm();
      action();
      _exit(4);  // never killed: the action did not reach the point between its writes
    });
    ASSERT_TRUE(engine::test::KilledOutright(status)) << "exit " << WEXITSTATUS(status);
    e.Restart();
  }
  static void KillAtMoneyUpdate() {
    framework::GameEconomy::OnPlayerMoneyUpdate.Subscribe([] { engine::test::KillNow(); });
  }
};

TEST_F(MenuKillTest, AFreeStoreChestKilledBeforeItsCardsLeavesTheClaimOpen) {
  StoreChestCard* card = ChestCard(true);
  ASSERT_NE(card, nullptr);
  ASSERT_FALSE(card->claimedFree());
  const auto before = Blueprints();
  KillInside([] { engine::test::KillAtLogLine("<color=green>"); },  // the first card, before its count
             [&] { card->OpenChest(); });
  EXPECT_EQ(e->settings().GetInt(StoreChestCard::prefKeyClaimedFree), 0);
  EXPECT_EQ(e->settings().GetInt(std::string("Year") + StoreChestCard::prefKeyClaimTime), 0);
  ExpectBlueprints(before);
}

TEST_F(MenuKillTest, AStoreChestBoughtAndKilledBeforeItsCardsKeepsTheGems) {
  StoreChestCard* card = ChestCard(false);
  ASSERT_NE(card, nullptr);
  const int gems = card->price + 7;
  SetGems(gems);
  const auto before = Blueprints();
  KillInside([] { engine::test::KillAtLogLine("<color=green>"); }, [&] { card->OpenChest(); });
  EXPECT_EQ(framework::GameEconomy::PlayerMoney(), gems);
  ExpectBlueprints(before);
}

TEST_F(MenuKillTest, AVideoTicketClaimKilledBeforeItsTicketsLeavesTheClaimOpen) {
  StoreTicketCard* card = VideoTicketCard();
  ASSERT_NE(card, nullptr);
  const int tickets = framework::TicketManager::TicketCount();
  // The count is stored after its listeners hear it: a listener's kill comes between the claim
  // and the tickets.
  KillInside([] { framework::TicketManager::OnTicketValueChange.Subscribe([] { engine::test::KillNow(); }); },
             [&] { card->OnSuccessfulAd(); });
  EXPECT_EQ(e->settings().GetInt(StoreTicketCard::prefKeyTicketAd), 0);
  EXPECT_EQ(e->settings().GetInt(framework::TicketManager::TicketCountKey), tickets);
}

TEST_F(MenuKillTest, AWeaponLevelKilledAfterItsGemsKeepsGemsBlueprintsAndLevel) {
  WeaponStore* card = nullptr;
  for (auto& ref : WeaponStateManager::Instance()->weaponList)
    if (ref && ref->WeaponStoreData() && !ref->IsMaxLevel() &&
        ref->WeaponStoreData()->rarity != battle::Rarity::Legendary) {
      card = ref.Get();
      break;
    }
  ASSERT_NE(card, nullptr);
  battle::WeaponStoreData& data = *card->WeaponStoreData();
  if (card->NextWeaponLevel() == 0) {  // the unlock is free of gems here: owned first
    data.SetBlueprintCount(card->GetRequiredBlueprintCount());
    card->OnClickUnlockButton();
  }
  const int level = card->NextWeaponLevel();
  ASSERT_GT(level, 0);
  ASSERT_FALSE(card->IsMaxLevel());
  const int price = data.weaponPriceList[static_cast<std::size_t>(level)].gemPrice;
  ASSERT_GT(price, 0);
  const int required = card->GetRequiredBlueprintCount();
  data.SetBlueprintCount(required + 2);
  SetGems(price + 5);
  ASSERT_TRUE(card->CanBuy());
  const std::string weapon = data.weaponName;
  KillInside([] { KillAtMoneyUpdate(); },  // raised once the gems are stored
             [&] { card->OnClickUpgradeButton(); });
  // The card and its records went with the engine that the restart replaced.
  EXPECT_EQ(framework::GameEconomy::PlayerMoney(), price + 5);
  EXPECT_EQ(framework::WeaponBlueprintSaver::Load(weapon), required + 2);
  EXPECT_EQ(framework::WeaponLevelSaver::Load(weapon), level);
}

TEST_F(MenuKillTest, ABundleKilledAfterItsGemsIsNeitherGrantedNorRetired) {
  Bundle* welcome = shop().GetBundle("welcome_pack");
  ASSERT_NE(welcome, nullptr);
  SetGems(0);
  const auto before = Blueprints();
  // The bundle's cards are credited first, then its gems.
  KillInside([] { KillAtMoneyUpdate(); },
             [&] { engine::ui::Input::Of(*e).ClickObject(welcome->BuyButton()->gameObject()), e->RunFrames(3); });
  EXPECT_EQ(e->settings().GetInt("welcome_pack_bundle_granted"), 0);
  EXPECT_EQ(framework::GameEconomy::PlayerMoney(), 0);
  ExpectBlueprints(before);
}

// ---------------------------------------------------------------- the daily strip

class DailyKillTest : public DailyStripTest {
 protected:
  void KillInside(const std::function<void()>& arm, const std::function<void()>& action) {
    const int status = engine::test::RunInKilledChild([&] {
      arm();
      action();
      _exit(4);
    });
    ASSERT_TRUE(engine::test::KilledOutright(status)) << "exit " << WEXITSTATUS(status);
    e.Restart();
  }
  void OnTheLastCard() {
    framework::DailyRewardData d;
    d.CurrentRewardIndex = 3;
    d.RewardSlotIndex = 1;  // card 3 of set 1: an epic chest
    d.DateYear = 2026, d.DateMonth = 3, d.DateDay = 10, d.TimeHour = 11;
    d.RefreshDateYear = 2026, d.RefreshDateMonth = 3, d.RefreshDateDay = 10;
    framework::DailyRewardSaver::Save(d);
    OpenMenu();
    ASSERT_EQ(scenes::testing::LookOf(Card(3)), Look::Active);
  }
};

TEST_F(DailyKillTest, AChestCardKilledBeforeItsCardsKeepsTheTicketAndTheCard) {
  OnTheLastCard();
  framework::TicketManager::EarnTicket(1);
  const auto before = Blueprints();
  // Logged once the claim is made and the ticket spent, before the chest's cards.
  KillInside([] { engine::test::KillAtLogLine("CHEST REWARD PLAYER"); },
             [&] { Press(Card(3).mainButton->gameObject()); });
  EXPECT_EQ(e->settings().GetInt(framework::TicketManager::TicketCountKey), 1);
  EXPECT_EQ(framework::DailyRewardSaver::Load().CurrentRewardIndex, 3);
  ExpectBlueprints(before);
}

// Heard first (channels call their newest listener first): between the ticket and the renewal.
struct KillOnRaise : framework::IGameEventListener<framework::Void> {
  void OnEventRaised(const framework::Void&) override { engine::test::KillNow(); }
};

TEST_F(DailyKillTest, ARefreshKilledBeforeTheRenewalKeepsTheTicket) {
  OnTheLastCard();
  ClaimWithTicket(3);
  OpenChestThrough();
  ASSERT_TRUE(RefreshShown());
  framework::TicketManager::EarnTicket(1);
  KillOnRaise killer;
  KillInside(
      [&] {
        framework::GameEventChannels::Get<framework::VoidEvent>("onDailyRewardRefresh")->RegisterListener(&killer);
      },
      [&] { Press(Manager()->refreshButton->gameObject()); });
  EXPECT_EQ(e->settings().GetInt(framework::TicketManager::TicketCountKey), 1);
  EXPECT_EQ(e->settings().GetInt(DailyRewardManager::prefKeyRefreshClaimed), 0);
  EXPECT_EQ(framework::DailyRewardSaver::Load().RewardSlotIndex, 1);
}

// A day change frees the refresh and renews the set: killed at its end, before its writes are
// committed, the restart finds the old day's set and its refresh still taken.
TEST_F(DailyKillTest, ADayChangeKilledBeforeItEndsKeepsTheOldSetAndItsRefresh) {
  OnTheLastCard();
  e->settings().SetInt(DailyRewardManager::prefKeyRefreshClaimed, 1);
  KillOnRaise killer;
  KillInside(
      [&] { framework::GameEventChannels::Get<framework::VoidEvent>(framework::kLockRefreshChannel)->RegisterListener(&killer); },
      [&] {
        services::DeviceClock::Advance(12 * scenes::testing::kHourMs);  // past midnight
        e->RunSeconds(1.1f);
      });
  EXPECT_EQ(e->settings().GetInt(DailyRewardManager::prefKeyRefreshClaimed), 1);
  const framework::DailyRewardData d = framework::DailyRewardSaver::Load();
  EXPECT_EQ(d.RewardSlotIndex, 1);
  EXPECT_EQ(d.CurrentRewardIndex, 3);
  EXPECT_EQ(d.RefreshDateDay, 10);
}

}  // namespace
}  // namespace menu
