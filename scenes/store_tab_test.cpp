// The shop in the real main menu: its bundles open on the menu's chest screen, every reward
// credited before the first chest shows; the store chests open there too.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/test_support.h"
#include "engine/storage/settings.h"
#include "engine/ui/input.h"
#include "framework/economy/currency_ui.h"
#include "framework/economy/game_economy.h"
#include "framework/economy/ticket_manager.h"
#include "framework/flow/game_manager.h"
#include "framework/saving/player_pref_keys.h"
#include "framework/saving/weapon_blueprint_saver.h"
#include "framework/saving/weapon_level_saver.h"
#include "framework/ui/panel_manager.h"
#include "framework/ui/ray_blocker.h"
#include "framework/ui/ui_manager.h"
#include "menu/guidance/main_menu_guidance.h"
#include "menu/menu_screen.h"
#include "menu/remote_values.h"
#include "menu/rewards/bundle_chest_opening_ui.h"
#include "menu/rewards/daily_reward_chest_opening_ui.h"
#include "menu/rewards/daily_rewards.h"
#include "menu/shop/bundle.h"
#include "menu/shop/bundle_manager.h"
#include "menu/shop/legendary_weapon_bundle.h"
#include "menu/shop/legendary_weapon_granter.h"
#include "menu/shop/legendary_weapon_panel.h"
#include "menu/shop/offer_product_so.h"
#include "menu/shop/prompt_manager.h"
#include "menu/shop/shop_builder.h"
#include "menu/shop/shop_prompt_manager.h"
#include "menu/shop/store_chest_card.h"
#include "menu/shop/unlock_everything.h"
#include "menu/shop/unlock_everything_granter.h"
#include "menu/tabs/tab_switching.h"
#include "menu/weapons/weapon_offers.h"
#include "menu/weapons/weapon_state_manager.h"
#include "menu/weapons/weapon_store.h"
#include "scenes/main_menu_scene.h"
#include "scenes/scenes.h"
#include "scenes/testing/store_tab.h"
#include "services/clock/device_clock.h"
#include "services/remote/remote_config_manager.h"
#include "shared_ui/chests/chest_builder.h"
#include "shared_ui/chests/chest_button.h"
#include "shared_ui/chests/chest_sequence_manager.h"

namespace menu {
namespace {

using scenes::testing::StoreTabTest;

// Drives the shop inside the opened menu: the tests press a buy button or call an offer's Grant,
// then compare gems, tickets, stored weapon levels and granted marks with readings taken
// beforehand. Bundles run through opener(), which credits first and presents the chests
// afterwards; the big offers store first and then show a reveal through the panel manager. The
// kill tests run the grant in a child process that dies at a chosen moment, and the parent
// restarts the engine to see what lasted. Presentation advances with engine frames, so the number
// of frames run before a check matters.
TEST_F(StoreTabTest, ABundleCreditsEverythingAtOnceThenShowsItsChestsOneByOne) {
  // Taking away the whole balance starts the gems at zero, so the checks below can use the
  // absolute 10000; tickets are compared with their starting count instead.
  framework::GameEconomy::AdjustPlayerMoney(-framework::GameEconomy::PlayerMoney());
  const int tickets = framework::TicketManager::TicketCount();
  Bundle* welcome = shop().GetBundle("welcome_pack");
  ASSERT_NE(welcome, nullptr);
  ASSERT_TRUE(engine::ui::Input::Of(*e).ClickObject(welcome->BuyButton()->gameObject()));
  e->RunFrames(2);
  // Before any tap: gems, tickets, every chest's cards and the one-time mark.
  EXPECT_EQ(framework::GameEconomy::PlayerMoney(), 10000);
  EXPECT_EQ(framework::TicketManager::TicketCount(), tickets + 5);
  // Stops the test here if the count is off, because element 1 is indexed further down and the
  // tap-through is expected to pass the same five chests.
  ASSERT_EQ(opener().BundleChestList.size(), 5u);
  int drawn = 0;
  // A weapon can be drawn on several cards. Two cards of one weapon with counts 3 and 4 add 7 to
  // drawn but one name here, so its stored amount is not asked for twice.
  std::set<std::string> weapons;
  for (auto& chest : opener().BundleChestList) {
    EXPECT_EQ(chest->ChestRarity, battle::Rarity::Rare);
    for (auto& card : chest->RewardCards) {
      drawn += card.Count;
      weapons.insert(card.WeaponStoreData->weaponName);
    }
  }
  // Without this, a bundle that drew nothing would pass the next check as 0 equal to 0.
  EXPECT_GT(drawn, 0);
  EXPECT_EQ(Stored(weapons), drawn) << "a fresh folder held none of them";
  EXPECT_EQ(e->settings().GetInt("welcome_pack_bundle_granted"), 1);
  ASSERT_TRUE(ScreenShown());
  EXPECT_TRUE(opener().CurrentChest->gameObject().activeSelf());
  EXPECT_FALSE(opener().BundleChestList[1]->gameObject().activeSelf()) << "one chest at a time";

  EXPECT_EQ(TapThrough(), 5);
  EXPECT_FALSE(ScreenShown());
  EXPECT_FALSE(opener().IsOpening());
  EXPECT_EQ(Stored(weapons), drawn) << "the openings credit nothing more";
  EXPECT_EQ(framework::GameEconomy::PlayerMoney(), 10000);
}

TEST_F(StoreTabTest, ABundleWithoutChestsFinishesAtOnceAndTheBlockerWaitsForTheLastTicket) {
  Bundle* pack = shop().GetBundle("ticket_pack");
  ASSERT_NE(pack, nullptr);
  // With all three chest amounts at zero the reward has nothing to open, which selects the path
  // that ends without the chest screen. The gem and ticket amounts are set here too, so the
  // expected gains do not depend on the shop's own data.
  pack->BundleData.chestCommonAmount = pack->BundleData.chestRareAmount = pack->BundleData.chestEpicAmount = 0;
  pack->BundleData.gemAmount = 300;
  pack->BundleData.ticketAmount = 3;
  const int gems = framework::GameEconomy::PlayerMoney(), tickets = framework::TicketManager::TicketCount();
  // Taken before the reward starts and subtracted in the loop: with one such icon at rest and four
  // in the air, Flying gives 5 and the peak records 4.
  const int gemIconsShown = Flying("GemIcon");  // the counter's own icon, if it is named so
  opener().StartBundleChestReward(*pack);
  EXPECT_EQ(framework::GameEconomy::PlayerMoney(), gems + 300);
  EXPECT_EQ(framework::TicketManager::TicketCount(), tickets + 3);
  // Opening and flying are separate states: the opening is already over here while the icons still
  // have to travel, and the blocker follows the flight.
  EXPECT_FALSE(opener().IsOpening());
  EXPECT_FALSE(ScreenShown());
  EXPECT_TRUE(Blocking());

  // The gem flight reports back a frame after it starts; the tickets fly on longer. Input
  // stays blocked while any ticket is on its way and is freed once the last has landed.
  int gemPeak = 0, ticketPeak = 0, ticketFramesAfterGemReport = 0;
  // The limit of 120 frames keeps a flight that never ends from hanging the test; the IsFlying
  // check after the loop then fails instead.
  for (int f = 0; f < 120 && opener().IsFlying(); ++f) {
    e->Step();
    gemPeak = std::max(gemPeak, Flying("GemIcon") - gemIconsShown);
    ticketPeak = std::max(ticketPeak, Flying("TicketIcon"));
    if (Flying("TicketIcon") > 0) {
      EXPECT_TRUE(Blocking()) << "frame " << f;
      // The step comes before this check and f starts at 0, so f > 2 means at least four frames
      // have run, which is past the gem flight's report. A ticket still in the air then proves
      // that the report did not end the wait.
      if (f > 2) ++ticketFramesAfterGemReport;
    }
  }
  EXPECT_FALSE(opener().IsFlying());
  EXPECT_FALSE(Blocking());
  // The peak over all frames is compared, as a single frame can hold fewer icons while some have
  // yet to start or have already landed.
  EXPECT_EQ(gemPeak, BundleChestOpeningUI::kGemIcons);
  EXPECT_EQ(ticketPeak, BundleChestOpeningUI::kTicketIcons);
  EXPECT_GT(ticketFramesAfterGemReport, 0) << "the tickets outlive the gem flight's report";
}

TEST_F(StoreTabTest, WhileAStoreChestOpensABundleIsNeitherGrantedNorRetired) {
  StoreChestCard* daily = nullptr;
  for (auto* c : e->FindObjectsOfType<StoreChestCard>())
    if (c->isFreeDaily) daily = c;
  ASSERT_NE(daily, nullptr);
  ASSERT_TRUE(engine::ui::Input::Of(*e).ClickObject(daily->chestButton->gameObject()));
  e->RunFrames(3);
  EXPECT_TRUE(daily->claimedFree());
  DailyRewardChestOpeningUI* chest = DailyRewardChestOpeningUI::Find();
  ASSERT_TRUE(chest && chest->IsOpening());
  // The daily chest runs on a different component from the bundle opener, yet the bundle opener
  // must refuse while it is busy.
  EXPECT_FALSE(opener().CanStart());

  const int gems = framework::GameEconomy::PlayerMoney();
  // Calls the offer directly, with no button in between, so the refusal has to come from the grant
  // path. Gems and mark are both checked: a mark set without the gems would retire the bundle with
  // nothing received.
  shop().PackOffer("welcome_pack")->Grant();
  EXPECT_EQ(framework::GameEconomy::PlayerMoney(), gems);
  EXPECT_EQ(e->settings().GetInt("welcome_pack_bundle_granted"), 0);
  EXPECT_FALSE(opener().IsOpening());

  EXPECT_EQ(TapThrough(), 1);
  EXPECT_FALSE(chest->IsOpening());
  // The refusal lasts no longer than the chest: once it is tapped through, bundles can start
  // again.
  EXPECT_TRUE(opener().CanStart());
}

// ---------------------------------------------------------------- the big offers

WeaponStore* LegendaryCard() {
  // Returns the first legendary weapon in list order and skips references that resolve to null.
  // With no match the result is null, so the tests assert on it before use.
  for (auto& ref : WeaponStateManager::Instance()->weaponList)
    if (WeaponStore* w = ref.Get(); w && w->WeaponStoreData()->rarity == battle::Rarity::Legendary) return w;
  return nullptr;
}

framework::IPanel* Current() {
  // The request pointer is empty when no panel is up, so it is tested before Panel is read.
  // Callers can then compare the result with a panel or with nullptr.
  const framework::PanelRequestPtr& r = framework::PanelManager::CurrentPanel();
  return r ? r->Panel.Get() : nullptr;
}

TEST_F(StoreTabTest, TheLegendaryCardGrantsTheLegendaryWeaponOnceAndLeadsToIt) {
  LegendaryWeaponBundle& card = *e->FindObjectOfType<LegendaryWeaponBundle>(true);
  EXPECT_EQ(card.textTitle->text(), "TWINDLE");
  EXPECT_EQ(card.textPrice->text(), "$9.99");
  EXPECT_EQ(card.textPercentage->text(), "29%");
  EXPECT_EQ(card.textPriceBeforeDiscount->text(), "$14.99");
  WeaponStore* weapon = LegendaryCard();
  ASSERT_NE(weapon, nullptr);
  // A weapon already at its maximum would make the checks after the purchase pass without any
  // grant.
  ASSERT_FALSE(weapon->IsMaxLevel());

  ASSERT_TRUE(engine::ui::Input::Of(*e).ClickObject(card.bundleButton->gameObject()));
  e->Step();
  // Stored before the reveal shows.
  EXPECT_TRUE(weapon->IsMaxLevel());
  // The maximum level equals the number of price steps. The saver is asked as well as the card, so
  // the level is known to be stored and not just displayed.
  EXPECT_EQ(framework::WeaponLevelSaver::Load(weapon->WeaponStoreData()->weaponName), weapon->PriceSteps());
  EXPECT_EQ(e->settings().GetInt(kLegendaryWeaponGrantedKey), 1);
  EXPECT_FALSE(card.bundle->activeSelf());
  // The reveal is legendaryWeaponDisplayPanel, a different panel from legendaryWeaponPanel, which
  // carries the buy button.
  EXPECT_EQ(Current(), PromptManager::Instance()->legendaryWeaponDisplayPanel.Get());
  e->RunFrames(60);  // the reveal has appeared: off to the weapon
  EXPECT_EQ(TabSwitching::Instance()->currentMenuTab, MenuTabType::WEAPONS);

  // Again straight through the asset: nothing more, and the weapons tab offers it no more.
  const int tickets = framework::TicketManager::TicketCount();
  card.offer->Grant();
  EXPECT_EQ(framework::TicketManager::TicketCount(), tickets);
  // The weapons tab's view of the shop: after the grant it reports the weapon as granted and gives
  // a null panel, so there is no popup left to open.
  IWeaponOffers* offers = IWeaponOffers::Connected();
  ASSERT_TRUE(offers && offers->LegendaryWeaponGranted());
  EXPECT_EQ(offers->LegendaryWeaponPanel(), nullptr);
}

TEST_F(StoreTabTest, TheLegendaryPopupShownTwiceGrantsOnceFromItsBuyButton) {
  // The prompt manager holds the popup under a more general type; the cast gives access to its
  // texts and buttons and yields null if another kind of panel is set there.
  auto* panel = dynamic_cast<LegendaryWeaponPanel*>(PromptManager::Instance()->legendaryWeaponPanel.Get());
  ASSERT_NE(panel, nullptr);
  WeaponStore* weapon = LegendaryCard();
  ASSERT_NE(weapon, nullptr);
  // Two rounds of opening and closing come before the purchase, which happens on a third showing.
  // If each showing added another buy handler, the one press would grant three times and the
  // counter would read 3.
  for (int i = 0; i < 2; ++i) {
    weapon->BuyLegendaryPrompt();
    e->RunFrames(40);
    ASSERT_EQ(Current(), panel) << "showing " << i;
    EXPECT_EQ(panel->textTitle->text(), "TWINDLE");
    ASSERT_TRUE(engine::ui::Input::Of(*e).ClickObject(panel->xButton->gameObject()));
    e->RunFrames(40);
    EXPECT_EQ(Current(), nullptr);
  }
  int granted = 0;
  auto channel = framework::GameEventChannels::Get<framework::VoidEvent>(framework::kLegendaryWeaponGrantedChannel);
  struct Counter : framework::IGameEventListener<framework::Void> {
    int* n;
    void OnEventRaised(const framework::Void&) override { ++*n; }
  } counter;
  // Set before registering, because OnEventRaised writes through this pointer.
  counter.n = &granted;
  channel->RegisterListener(&counter);
  weapon->BuyLegendaryPrompt();
  e->RunFrames(40);
  ASSERT_EQ(Current(), panel);
  ASSERT_TRUE(engine::ui::Input::Of(*e).ClickObject(panel->buyButton->gameObject()));
  e->RunFrames(5);
  // The channel was given the address of a local object, so the listener is taken off before that
  // object goes out of scope.
  channel->UnregisterListener(&counter);
  EXPECT_EQ(granted, 1);
  EXPECT_TRUE(weapon->IsMaxLevel());
}

TEST_F(StoreTabTest, UnlockEverythingMaxesEveryWeaponAddsItsTicketsAndFliesTwentyIcons) {
  UnlockEverything& card = *e->FindObjectOfType<UnlockEverything>(true);
  BundleManager& bundles = shop();
  // Comparing the addresses of the two transforms checks that it is the very same object, not one
  // that looks alike.
  EXPECT_EQ(&bundles.bundleHolder->children().back()->transform(), &card.transform()) << "last among the bundles";
  EXPECT_EQ(card.textTicketAmount->text(), "200 TICKETS");
  EXPECT_EQ(card.textTitle->text(), "UNLOCK EVERYTHING");
  const int tickets = framework::TicketManager::TicketCount();

  ASSERT_TRUE(engine::ui::Input::Of(*e).ClickObject(card.bundleButton->gameObject()));
  e->Step();
  for (auto& ref : WeaponStateManager::Instance()->weaponList)
    EXPECT_TRUE(ref->IsMaxLevel()) << ref->WeaponStoreData()->weaponName;
  EXPECT_EQ(framework::TicketManager::TicketCount(), tickets + 200);
  EXPECT_EQ(e->settings().GetInt(kUnlockEverythingGrantedKey), 1);
  // Both marks are written by the one grant, so the separate legendary offer counts as taken too.
  EXPECT_EQ(e->settings().GetInt(kLegendaryWeaponGrantedKey), 1) << "the legendary weapon is part of everything";
  EXPECT_FALSE(card.storeOption->activeSelf());
  EXPECT_EQ(Current(), PromptManager::Instance()->allWeaponsDisplayPanel.Get());
  int peak = 0;
  // Runs all 120 frames instead of stopping when no ticket flies, since the tickets start some
  // frames after the grant and such a loop could end before the first one.
  for (int f = 0; f < 120; ++f) {
    e->Step();
    const int flying = Flying("TicketIcon");
    peak = std::max(peak, flying);
    if (flying > 0) EXPECT_TRUE(Blocking()) << "frame " << f;
  }
  EXPECT_EQ(peak, UnlockEverythingGranter::kTicketIcons);
  EXPECT_FALSE(Blocking());
}

// The child process grants everything and is killed while the reveal popup appears; the data
// folder holds the weapons, the flags and the tickets.
TEST_F(StoreTabTest, UnlockEverythingSurvivesAKillDuringItsReveal) {
  // The expected levels are copied out as plain names and numbers now, because the restart below
  // replaces the engine that holds these cards.
  std::vector<std::pair<std::string, int>> maxLevels;
  for (auto& ref : WeaponStateManager::Instance()->weaponList)
    maxLevels.emplace_back(ref->WeaponStoreData()->weaponName, ref->PriceSteps());
  ASSERT_FALSE(maxLevels.empty());
  const int tickets = framework::TicketManager::TicketCount();
  UnlockEverything& card = *e->FindObjectOfType<UnlockEverything>(true);
  // The child works on its own copy of memory, so its grant leaves the parent's objects and the
  // tickets value untouched; what passes between them is the stored data.
  const int status = engine::test::RunInKilledChild([&] {
    card.offer->Grant();
    e->RunFrames(3);  // the popup scaling in, the tickets not flown yet
    engine::test::KillNow();
  });
  // Checks that the child died by the kill. A child that ended in another way would make the
  // stored values say nothing about an interruption.
  ASSERT_TRUE(engine::test::KilledOutright(status)) << status;
  e.Restart();
  // Fetched after Restart, as a reference taken earlier would belong to the engine that was
  // replaced.
  engine::Settings& settings = e->settings();
  EXPECT_EQ(settings.GetInt(kUnlockEverythingGrantedKey), 1);
  EXPECT_EQ(settings.GetInt(kLegendaryWeaponGrantedKey), 1);
  EXPECT_EQ(settings.GetInt(framework::TicketManager::TicketCountKey), tickets + 200);
  for (const auto& [weapon, steps] : maxLevels) EXPECT_EQ(framework::WeaponLevelSaver::Load(weapon), steps) << weapon;
}

// Killed inside the grant, after the weapons and the flags are written and while the tickets
// are heard (before their count is stored): the restart finds none of it, and the offer stands.
TEST_F(StoreTabTest, UnlockEverythingKilledBeforeItsTicketsGrantsNothing) {
  std::vector<std::pair<std::string, int>> levels;
  // The levels are read from the saver and not assumed to be zero, so the later comparison means
  // unchanged whatever the starting state is.
  for (auto& ref : WeaponStateManager::Instance()->weaponList)
    levels.emplace_back(ref->WeaponStoreData()->weaponName,
                        framework::WeaponLevelSaver::Load(ref->WeaponStoreData()->weaponName));
  ASSERT_FALSE(levels.empty());
  const int tickets = framework::TicketManager::TicketCount();
  UnlockEverything& card = *e->FindObjectOfType<UnlockEverything>(true);
  const int status = engine::test::RunInKilledChild([&] {
    // Subscribed inside the child, so the parent never carries a handler that would kill the test
    // process itself.
    framework::TicketManager::OnTicketValueChange.Subscribe([] { engine::test::KillNow(); });
    card.offer->Grant();
    // Reached only if the ticket event did not fire during the grant. The exit code 4 then fails
    // the KilledOutright check and shows in its message, and _exit leaves without running the exit
    // handlers copied from the parent.
    _exit(4);
  });
  ASSERT_TRUE(engine::test::KilledOutright(status)) << "exit " << WEXITSTATUS(status);
  e.Restart();
  engine::Settings& settings = e->settings();
  // The grant is all or nothing across a restart: starting from 5 tickets the count must read 5,
  // not 205, with both marks at 0 and each weapon at its earlier level.
  EXPECT_EQ(settings.GetInt(kUnlockEverythingGrantedKey), 0);
  EXPECT_EQ(settings.GetInt(kLegendaryWeaponGrantedKey), 0);
  EXPECT_EQ(settings.GetInt(framework::TicketManager::TicketCountKey), tickets);
  for (const auto& [weapon, level] : levels) EXPECT_EQ(framework::WeaponLevelSaver::Load(weapon), level) << weapon;
}

// The legendary weapon's level and its granted mark: killed when the grant is announced, after
// both writes, the restart finds neither.
TEST_F(StoreTabTest, TheLegendaryGrantKilledBeforeItEndsLeavesTheWeaponAndTheOfferAsTheyWere) {
  WeaponStore* weapon = LegendaryCard();
  ASSERT_NE(weapon, nullptr);
  const std::string name = weapon->WeaponStoreData()->weaponName;
  const int level = framework::WeaponLevelSaver::Load(name);
  // The weapon must have levels left to gain; at the maximum, an unchanged level would prove
  // nothing.
  ASSERT_LT(level, weapon->PriceSteps());
  struct KillOnRaise : framework::IGameEventListener<framework::Void> {
    void OnEventRaised(const framework::Void&) override { engine::test::KillNow(); }
  } killer;
  LegendaryWeaponBundle& card = *e->FindObjectOfType<LegendaryWeaponBundle>(true);
  // The listener is registered in the child alone. The grant raises the channel's event, which
  // ends the process there; if no event came, exit code 4 would report it.
  const int status = engine::test::RunInKilledChild([&] {
    framework::GameEventChannels::Get<framework::VoidEvent>(framework::kLegendaryWeaponGrantedChannel)
        ->RegisterListener(&killer);
    card.offer->Grant();
    _exit(4);
  });
  ASSERT_TRUE(engine::test::KilledOutright(status)) << "exit " << WEXITSTATUS(status);
  e.Restart();
  EXPECT_EQ(e->settings().GetInt(kLegendaryWeaponGrantedKey), 0);
  EXPECT_EQ(framework::WeaponLevelSaver::Load(name), level);
}

// Replaces both big-offer records with empty ones, so the menu comes up with nothing to sell on
// those two cards.
class StoreTabWithoutBigOfferRecordsTest : public StoreTabTest {
  void BeforeMenu() override {
    menu::RemoteValues::SetLegendaryWeaponBundle({});
    menu::RemoteValues::SetUnlockEverythingBundle({});
  }
};

TEST_F(StoreTabWithoutBigOfferRecordsTest, TheCardsHideAndThePopupDoesNotOpen) {
  EXPECT_FALSE(e->FindObjectOfType<LegendaryWeaponBundle>(true)->bundle->activeSelf());
  EXPECT_FALSE(e->FindObjectOfType<UnlockEverything>(true)->storeOption->activeSelf());
  WeaponStore* weapon = LegendaryCard();
  ASSERT_NE(weapon, nullptr);
  weapon->BuyLegendaryPrompt();
  // The same 40 frames in which the popup became current in the test that buys from it, so a null
  // panel here means it was refused, not that it was slow.
  e->RunFrames(40);
  EXPECT_EQ(Current(), nullptr);
  EXPECT_FALSE(weapon->IsMaxLevel());
}

}  // namespace
}  // namespace menu
