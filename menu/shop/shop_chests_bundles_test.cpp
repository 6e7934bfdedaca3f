// The store chest cards' daily claims, the bundle shop and the bundle prompts.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/scroll_rect.h"
#include "framework/ui/panel_manager.h"
#include "menu/remote_values.h"
#include "menu/shop/bundle.h"
#include "menu/shop/bundle_data_list.h"
#include "menu/shop/bundle_manager.h"
#include "menu/shop/legendary_weapon_bundle.h"
#include "menu/shop/offer_card.h"
#include "menu/shop/offer_product_so.h"
#include "menu/shop/shop_clock.h"
#include "menu/shop/shop_prompt.h"
#include "menu/shop/shop_prompt_manager.h"
#include "menu/shop/store_chest_card.h"
#include "menu/shop/store_gem_manager.h"
#include "menu/shop/unlock_everything.h"
#include "menu/shop/testing/shop_world.h"
#include "services/ads/rewarded_video_request.h"
#include "services/clock/device_clock.h"
#include "services/remote/remote_configs.h"

namespace menu {
namespace {

using testing::ShopWorld;
using testing::ShopWorldOptions;

// 2026-03-10 23:59:00 UTC.
constexpr std::int64_t kLateEvening = 1'773'187'140'000;

// The world is a member, so the shop is already built when SetUp pins the clock one minute before
// midnight; from then on a test moves the time itself. TearDown gives the device clock back, since
// the fixed time is static state that later tests would inherit.
class StoreChestTest : public ::testing::Test {
 protected:
  void SetUp() override { services::DeviceClock::SetFixed(kLateEvening); }
  void TearDown() override { services::DeviceClock::UseDevice(); }
  ShopWorld world;
  StoreChestCard& daily() { return *world.shop.chests[0]; }
  StoreChestCard& rare() { return *world.shop.chests[1]; }
  // Closing and opening the card's object stands for leaving and re-entering the shop. The card
  // checks its stored claim again when it is enabled, so tests call this after moving the clock
  // and before they read claimedFree().
  void Reopen() {
    daily().gameObject().SetActive(false);
    daily().gameObject().SetActive(true);
  }
  const std::vector<battle::Rarity>& opened() { return world.screens->dailies; }
};

// A day's claims run in a fixed order: free, then ticket or video, then gems. The purses hold 1000
// gems and one ticket, just enough for one step each, so a claim charged to the wrong purse shows
// in the balances.
TEST_F(StoreChestTest, TheDailyCardGivesFreeThenTicketThenGemClaims) {
  EXPECT_EQ(daily().price, 1000);
  EXPECT_TRUE(daily().freeLabel->activeSelf());
  EXPECT_TRUE(daily().shopNotification->activeSelf());
  ShopWorld::SetGems(1000);
  framework::TicketManager::SetTicketCount(1);

  ASSERT_TRUE(ShopWorld::Press(daily().chestButton.Get()));  // free
  EXPECT_EQ(opened().size(), 1u);
  EXPECT_EQ(world.e.settings().GetInt(StoreChestCard::prefKeyClaimedFree), 1);
  // The claim time is stored in the parts ShopClock::Save writes, so the key is "Hour" plus the
  // card's suffix; 23:59 gives 23.
  EXPECT_EQ(world.e.settings().GetInt(std::string("Hour") + StoreChestCard::prefKeyClaimTime), 23);
  EXPECT_TRUE(daily().adImage->activeSelf());
  EXPECT_FALSE(daily().shopNotification->activeSelf());

  ASSERT_TRUE(ShopWorld::Press(daily().chestButton.Get()));  // the ticket stands in for the video
  EXPECT_EQ(opened().size(), 2u) << "one chest for the ticket claim";
  EXPECT_EQ(ShopWorld::Tickets(), 0);
  EXPECT_EQ(world.e.settings().GetInt(StoreChestCard::prefKeyClaimedAd), 1);
  EXPECT_TRUE(daily().gemPriceLabel->gameObject().activeSelf());

  ASSERT_TRUE(ShopWorld::Press(daily().chestButton.Get()));  // exactly the price in gems
  EXPECT_EQ(opened().size(), 3u);
  EXPECT_EQ(ShopWorld::Gems(), 0);
  // The press still succeeds with an empty purse, because the button stays usable to lead into the
  // gem prompt. The opened count must stay at 3.
  ASSERT_TRUE(ShopWorld::Press(daily().chestButton.Get()));  // short of gems: the gem prompt
  EXPECT_EQ(opened().size(), 3u);
  world.e.RunFrames(20);
  EXPECT_TRUE(world.shop.gemPrompt->gameObject().activeSelf());
}

// The free claim follows the date, not a 24-hour wait. Taken at 23:59, it is back two minutes
// later at 00:01; taken again at 00:01, it is still gone 23 h 58 min later, because 23:59 falls on
// the same date.
TEST_F(StoreChestTest, OnlyTheCalendarDayOfTheClaimCounts) {
  ASSERT_TRUE(ShopWorld::Press(daily().chestButton.Get()));
  // Reopened at 00:01 the next day: free again.
  services::DeviceClock::Advance(2 * 60'000);
  Reopen();
  EXPECT_FALSE(daily().claimedFree());
  EXPECT_TRUE(daily().freeLabel->activeSelf());
  ASSERT_TRUE(ShopWorld::Press(daily().chestButton.Get()));  // claimed at 00:01
  // Reopened at 23:59 the same day: still taken; at 23:59 the day after: free again.
  services::DeviceClock::Advance((23 * 60 + 58) * 60'000LL);
  Reopen();
  EXPECT_TRUE(daily().claimedFree());
  services::DeviceClock::Advance(24 * 3600'000LL);
  Reopen();
  EXPECT_FALSE(daily().claimedFree());
  // The stored flag is cleared along with the card's own state, so the claim would also read as
  // open after a restart.
  EXPECT_EQ(world.e.settings().GetInt(StoreChestCard::prefKeyClaimedFree), 0);
}

TEST_F(StoreChestTest, AVideoClaimOpensOneChestAndSendsItsRarityEvents) {
  ASSERT_TRUE(world.w.Start());
  ASSERT_TRUE(ShopWorld::Press(daily().chestButton.Get()));  // free
  // Press returns false while the button cannot be used, so the loop tries again until the video
  // can be played and stops at the first press that lands. That keeps it to one claim.
  ASSERT_TRUE(world.e.RunUntil([&] { return ShopWorld::Press(daily().chestButton.Get()); }, 60));  // no ticket: video
  ASSERT_TRUE(world.e.RunUntil([&] { return daily().claimedAd(); }, 400));
  EXPECT_EQ(opened().size(), 2u);
  EXPECT_TRUE(tests::ServicesWorld::HasBackendEvent("rw_claimed-first_Common_chest"));
  EXPECT_TRUE(tests::ServicesWorld::HasBackendEvent("free_claimed-first_Common_chest"));
  // A paid rare chest.
  ShopWorld::SetGems(5000);
  ASSERT_TRUE(ShopWorld::Press(rare().chestButton.Get()));
  EXPECT_EQ(opened().back(), battle::Rarity::Rare);
  EXPECT_EQ(ShopWorld::Gems(), 2000);
  EXPECT_TRUE(tests::ServicesWorld::HasBackendEvent("claimed-Rare_chest"));
}

// The chest screen took another chest while the video played: the claim stays open for later.
TEST_F(StoreChestTest, AVideoThatEndsWhileAnotherChestOpensKeepsTheSecondClaim) {
  ASSERT_TRUE(world.w.Start());
  ASSERT_TRUE(ShopWorld::Press(daily().chestButton.Get()));  // free
  ASSERT_TRUE(world.e.RunUntil([&] { return ShopWorld::Press(daily().chestButton.Get()); }, 60));  // no ticket: video
  ASSERT_TRUE(world.e.RunUntil([] { return services::IsRewardedVideoShowing(); }, 60));
  // The screen turns busy only after the video is on display. The press has been accepted by then,
  // so it is the end of the video that meets a screen unable to start.
  world.screens->busy = true;
  ASSERT_TRUE(world.e.RunUntil([] { return !services::IsRewardedVideoShowing(); }, 600));
  world.e.RunFrames(5);
  // Neither the card nor the settings may record the claim, since no chest was opened for it; a
  // stored 1 would cost the player that chest for the rest of the day.
  EXPECT_FALSE(daily().claimedAd());
  EXPECT_EQ(world.e.settings().GetInt(StoreChestCard::prefKeyClaimedAd), 0);
  EXPECT_EQ(opened().size(), 1u);
  EXPECT_TRUE(daily().adImage->activeSelf()) << "the second claim is still offered";
  EXPECT_TRUE(daily().chestButton->IsInteractable());

  world.screens->busy = false;
  ASSERT_TRUE(world.e.RunUntil([&] { return ShopWorld::Press(daily().chestButton.Get()); }, 60));
  ASSERT_TRUE(world.e.RunUntil([&] { return daily().claimedAd(); }, 600));
  EXPECT_EQ(opened().size(), 2u);
}

// With no chest screen in the scene the lookup finds nothing, and a card must refuse before it
// charges or stores anything. One press tries the free claim, the other a second card with 9000
// gems in the purse.
TEST(StoreChestNoScreenTest, WithoutAChestScreenNothingIsClaimedOrSpent) {
  ShopWorldOptions o;
  o.chestScreens = false;
  ShopWorld world(o);
  ShopWorld::SetGems(9000);
  StoreChestCard& daily = *world.shop.chests[0];
  ShopWorld::Press(daily.chestButton.Get());
  ShopWorld::Press(world.shop.chests[2]->chestButton.Get());
  EXPECT_FALSE(daily.claimedFree());
  EXPECT_EQ(ShopWorld::Gems(), 9000);
}

// ---------------------------------------------------------------- bundles

class BundlesTest : public ::testing::Test {
 protected:
  // The two frames let the manager build its cards and set BundlesInitialized. Tests of this
  // fixture use the result of GetBundle without a null check, so the cards have to exist by then.
  explicit BundlesTest(ShopWorldOptions o = {}) : world(o) { world.e.RunFrames(2); }
  ShopWorld world;
  BundleManager& shop() { return *world.shop.bundles; }
};

// Contents are compared by place, so the order gems, chests, tickets is part of the check. The old
// price follows from the discount: 1.99 / (1 - 0.60) = 4.975, whose whole part 4 is shown with the
// cents text ",99".
TEST_F(BundlesTest, EachBundleShowsItsContentsInOrderAndItsDiscount) {
  ASSERT_TRUE(BundleManager::BundlesInitialized);
  ASSERT_EQ(shop().bundleList().size(), 4u);
  Bundle& welcome = *shop().GetBundle("welcome_pack");
  ASSERT_EQ(welcome.OfferCardList.size(), 3u);
  EXPECT_EQ(welcome.OfferCardList[0]->CardType(), OfferCardType::Gem);
  EXPECT_EQ(welcome.OfferCardList[0]->LabelCount()->text(), "10K");
  EXPECT_EQ(welcome.OfferCardList[1]->CardType(), OfferCardType::ChestRare);
  EXPECT_EQ(welcome.OfferCardList[1]->LabelCount()->text(), "5");
  EXPECT_EQ(welcome.OfferCardList[2]->CardType(), OfferCardType::Ticket);
  EXPECT_EQ(welcome.labelDiscountPercentage->text(), "60%");
  EXPECT_EQ(welcome.textPrice->text(), "$1.99");
  EXPECT_EQ(welcome.textPriceBeforeDiscount->text(), "$4,99");
  // The marker's key is the purchase id plus "_bundle_granted". Other tests write that string by
  // hand to stand for an earlier purchase; changing the key would break them and lose the grants
  // players have stored.
  EXPECT_EQ(welcome.BundleData.bundlePrefKey, "welcome_pack_bundle_granted");
  EXPECT_TRUE(welcome.noAdsTransform->activeSelf());
}

TEST_F(BundlesTest, AOneTimeBundleIsGrantedOnceAndNeverShownAgain) {
  const int gems = ShopWorld::Gems(), tickets = ShopWorld::Tickets();
  Bundle& welcome = *shop().GetBundle("welcome_pack");
  ASSERT_TRUE(ShopWorld::Press(welcome.BuyButton()));
  EXPECT_EQ(world.screens->bundles, std::vector<std::string>{"welcome_pack"});
  EXPECT_EQ(ShopWorld::Gems(), gems + 10000);
  EXPECT_EQ(ShopWorld::Tickets(), tickets + 5);
  EXPECT_EQ(world.e.settings().GetInt("welcome_pack_bundle_granted"), 1);
  EXPECT_FALSE(welcome.gameObject().activeSelf());
  // The hidden card no longer takes a press. The grant on the next line goes around the card and
  // the count still stays at 1, so hiding is not the only thing that stops a repeat.
  EXPECT_FALSE(ShopWorld::Press(welcome.BuyButton()));
  shop().PackOffer("welcome_pack")->Grant();  // even straight through the asset
  EXPECT_EQ(world.screens->bundles.size(), 1u);

  // A standard bundle can be granted again.
  Bundle& ticket = *shop().GetBundle("ticket_pack");
  ASSERT_TRUE(ShopWorld::Press(ticket.BuyButton()));
  ASSERT_TRUE(ShopWorld::Press(ticket.BuyButton()));
  EXPECT_EQ(world.screens->bundles.size(), 3u);
  EXPECT_TRUE(ticket.gameObject().activeSelf());
}

TEST(BundlesRestartTest, AfterTheWelcomePackThreeCardsAreBuiltAndTheShopIsReady) {
  ShopWorldOptions o;
  // The marker has to be stored before the shop is built, because the manager decides while
  // building which cards to make. Of 4 records 3 get a card, and BundlesInitialized must still
  // turn true, since a prompt's scroll waits for it.
  o.beforeShop = [] { engine::Engine::Current().settings().SetInt("welcome_pack_bundle_granted", 1); };
  ShopWorld world(o);
  world.e.RunFrames(2);
  EXPECT_TRUE(BundleManager::BundlesInitialized);
  EXPECT_EQ(world.shop.bundles->bundleList().size(), 3u);
  EXPECT_EQ(world.shop.bundles->GetBundle("welcome_pack"), nullptr);
}

TEST(BundlesFallbackTest, WithoutAListTheBuiltInBundlesAreUsedAndABadLookIsSkipped) {
  engine::log::Capture capture;
  ShopWorldOptions o;
  o.beforeShop = [] {
    menu::RemoteValues::SetBundleDataList({});
  };
  ShopWorld world(o);
  world.e.RunFrames(2);
  ASSERT_EQ(world.shop.bundles->bundleDatas().size(), 4u);
  EXPECT_EQ(world.shop.bundles->bundleDatas()[3].title, "Chest Pack");
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "Bundle list could not be retrieved from remote!"));

  // 17 is the one number in this record that lies outside a table of 5. Filling a card with it
  // must end in a warning, and the rest of the card is still set: its percentage badge hides.
  BundleData odd("Odd", "odd", "", 1, 0, 17, 0, 1, 0, 0, 0, 0, false, false, "");
  Bundle& card = *world.shop.bundles->GetBundle("chest_pack");
  card.SetData(odd, world.shop.bundles->bundleTypeContainer, nullptr, world.shop.bundles->OfferCardTypeContainer,
               const_cast<std::vector<engine::Ref<Bundle>>&>(world.shop.bundles->bundleList()));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "which is not in the table of 5"));
  EXPECT_FALSE(card.percentageTransform->activeSelf());
}

// A refused grant has to leave the offer open: the marker stays 0 and the card stays visible, so
// the bundle can be bought once a screen exists.
TEST(BundlesNoScreenTest, WithoutTheChestScreenABundleIsNeitherGrantedNorRetired) {
  ShopWorldOptions o;
  o.chestScreens = false;
  ShopWorld world(o);
  world.e.RunFrames(2);
  Bundle& welcome = *world.shop.bundles->GetBundle("welcome_pack");
  ShopWorld::Press(welcome.BuyButton());
  EXPECT_EQ(world.e.settings().GetInt("welcome_pack_bundle_granted"), 0);
  EXPECT_TRUE(welcome.gameObject().activeSelf());
}

// ---------------------------------------------------------------- prompts

TEST(ShopPromptsTest, TheWelcomePromptListsItsContentsAndTheViewButtonScrollsOnceTheShopIsReady) {
  ShopWorldOptions o;
  o.randomPrompt = true;
  ShopWorld world(o);
  ShopPromptManager& prompts = *world.shop.prompts;
  ASSERT_EQ(prompts.shopPromptList().size(), 4u);
  ShopPrompt& welcome = *prompts.shopPromptList()[0];
  std::vector<std::string> rows;
  for (auto& r : welcome.rows()) rows.push_back(r->ContentText->text());
  EXPECT_EQ(rows, (std::vector<std::string>{"10K GEMS", "5 RARE CHESTS", "5 TICKETS", "NO MORE ADS"}));
  EXPECT_EQ(welcome.percentageText->text(), "60%");
  EXPECT_EQ(prompts.GetNoAdsPrompt(), prompts.shopPromptList()[1].Get());

  // One prompt of the run is shown.
  world.e.RunFrames(40);
  EXPECT_TRUE(ShopPromptManager::shopPromptShown);
  auto current = framework::PanelManager::CurrentPanel();
  ASSERT_NE(current, nullptr);
  // Which prompt comes up is random, so the checks below ask the shown prompt for its bundle id
  // instead of naming one.
  auto* shown = dynamic_cast<ShopPrompt*>(current->Panel.Get());
  ASSERT_NE(shown, nullptr);

  int switches = 0;
  struct Listener : framework::IGameEventListener<framework::Void> {
    int* n;
    void OnEventRaised(const framework::Void&) override { ++*n; }
  } listener;
  listener.n = &switches;
  prompts.OnTabSwitch->RegisterListener(&listener);
  // Pressed before the bundle cards are ready: the scroll waits for them.
  BundleManager::BundlesInitialized = false;
  world.shop.bundles->scrollRect->SetVerticalNormalizedPosition(1);
  ASSERT_TRUE(ShopWorld::Press(shown->viewButton.Get()));
  EXPECT_EQ(switches, 1);
  // The listener lives on this test's stack, so it is taken off the event while it still exists.
  prompts.OnTabSwitch->UnregisterListener(&listener);
  // The prompt closes although its scroll is still pending; the request has to outlast the panel
  // and run when BundlesInitialized turns true.
  world.e.RunFrames(3);
  EXPECT_FALSE(shown->gameObject().activeSelf());
  BundleManager::BundlesInitialized = true;
  world.e.RunFrames(2);
  Bundle& card = *world.shop.bundles->GetBundle(shown->BundleOfferId());
  const float height = world.shop.bundles->scrollRect->content()->sizeDelta().y;
  // Position 1 is the top, and the size of the card's y is its distance from there. A card at y =
  // -300 in content 1200 high gives 1 - 300 / 1200 = 0.75.
  const float want = 1 - std::abs(card.gameObject().GetComponent<engine::ui::RectTransform>()->anchoredPosition().y) / height;
  EXPECT_NEAR(world.shop.bundles->scrollRect->verticalNormalizedPosition(), want, 1e-4);
  EXPECT_TRUE(tests::ServicesWorld::HasBackendEvent(std::string(ShopPromptManager::kClickEventPrefix) + shown->BundleOfferId()));
}

// Every record has its prompt, so lookups by place find their own; the granted welcome pack is
// never the one offered.
TEST(ShopPromptsTest, AGrantedOneTimeBundleKeepsItsPromptButIsNeverOffered) {
  ShopWorldOptions o;
  o.randomPrompt = true;
  o.beforeShop = [] { engine::Engine::Current().settings().SetInt("welcome_pack_bundle_granted", 1); };
  ShopWorld world(o);
  ShopPromptManager& prompts = *world.shop.prompts;
  std::vector<std::string> ids;
  for (auto& p : prompts.shopPromptList()) ids.push_back(p->BundleOfferId());
  // The bundle manager drops the card of a granted pack, but here the prompt stays. Without it,
  // place 1 would hold ticket_pack instead of no_ads_pack.
  EXPECT_EQ(ids, (std::vector<std::string>{"welcome_pack", "no_ads_pack", "ticket_pack", "chest_pack"}));
  ASSERT_NE(prompts.GetNoAdsPrompt(), nullptr);
  EXPECT_EQ(prompts.GetNoAdsPrompt()->BundleOfferId(), "no_ads_pack");

  std::set<std::string> offered;
  // With equal odds among three prompts, one of them would stay out of all 60 draws with a chance
  // of (2/3)^60, about 3 in 10^11. Each draw first resets the panels and the shown flag, because a
  // run shows one prompt and the last draw's panel would still be current.
  for (int draw = 0; draw < 60; ++draw) {
    framework::PanelManager::ResetPanels();
    ShopPromptManager::shopPromptShown = false;
    prompts.DisplayRandomPrompt();
    auto current = framework::PanelManager::CurrentPanel();
    ASSERT_NE(current, nullptr);
    auto* shown = dynamic_cast<ShopPrompt*>(current->Panel.Get());
    ASSERT_NE(shown, nullptr);
    offered.insert(shown->BundleOfferId());
  }
  EXPECT_EQ(offered, (std::set<std::string>{"no_ads_pack", "ticket_pack", "chest_pack"}));
  framework::PanelManager::ResetPanels();
}

// A configuration without the shop's keys: each user falls back on its own records, with its
// own line, and the shop and the prompts show the same built-in bundles.
TEST(ShopRemoteFallbackTest, AConfigurationWithoutTheShopKeysShowsEachUsersOwnRecords) {
  engine::log::Capture capture;
  ShopWorldOptions o;
  o.randomPrompt = true;
  // A configuration did arrive, holding one unrelated key, so it is the missing shop keys that
  // trigger the fallback and not a missing configuration.
  o.beforeShop = [] { services::RemoteConfigs::SetRemoteConfigs({{"revive-rw_timer", "6"}}); };
  ShopWorld world(o);
  world.e.RunFrames(2);
  EXPECT_FALSE(menu::RemoteValues::BundleDataList());
  EXPECT_TRUE(capture.Contains("ERR (Remote): Bundle list could not be retrieved from remote! (BundleDataList)"));

  struct Want {
    const char* title;
    int gems, common, rare, epic, tickets, discount;
    std::vector<std::string> rows;
  };
  // Rows follow the order gems, common, rare, epic, tickets, no ads, and an amount of 0 gives no
  // row: the second pack has just tickets, so it lists "10 TICKETS" and "NO MORE ADS".
  const Want want[] = {
      {"Welcome Pack", 10000, 0, 5, 0, 5, 60, {"10K GEMS", "5 RARE CHESTS", "5 TICKETS", "NO MORE ADS"}},
      {"No More Ads Pack", 0, 0, 0, 0, 10, 80, {"10 TICKETS", "NO MORE ADS"}},
      {"Ticket Pack", 50000, 10, 0, 0, 0, 45, {"50K GEMS", "10 COMMON CHESTS", "NO MORE ADS"}},
      {"Chest Pack", 100000, 15, 15, 20, 0, 35,
       {"100K GEMS", "15 COMMON CHESTS", "15 RARE CHESTS", "20 EPIC CHESTS", "NO MORE ADS"}},
  };
  const std::vector<BundleData>& shop = world.shop.bundles->bundleDatas();
  const auto& prompts = world.shop.prompts->shopPromptList();
  ASSERT_EQ(shop.size(), 4u);
  ASSERT_EQ(prompts.size(), 4u);
  // Records and prompts are matched by index, so this also checks that both fall back on the same
  // bundles in the same order.
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(want[i].title);
    const BundleData& b = shop[i];
    EXPECT_EQ(b.title, want[i].title);
    EXPECT_EQ(b.gemAmount, want[i].gems);
    EXPECT_EQ(b.chestCommonAmount, want[i].common);
    EXPECT_EQ(b.chestRareAmount, want[i].rare);
    EXPECT_EQ(b.chestEpicAmount, want[i].epic);
    EXPECT_EQ(b.ticketAmount, want[i].tickets);
    EXPECT_EQ(b.discount, want[i].discount);
    const ShopPrompt& prompt = *prompts[i];
    EXPECT_EQ(prompt.BundleOfferId(), b.purchaseId);
    EXPECT_EQ(prompt.titleText->text(), want[i].title);
    EXPECT_EQ(prompt.percentageText->text(), std::to_string(want[i].discount) + "%");
    std::vector<std::string> rows;
    for (auto& r : prompt.rows()) rows.push_back(r->ContentText->text());
    EXPECT_EQ(rows, want[i].rows);
  }

  // Gems: the six built-in offers; tickets: every card its own record.
  EXPECT_TRUE(capture.Contains("ERR (Remote): Could not retrieve shop gem data"));
  EXPECT_EQ(world.shop.gems->shopCards().size(), 6u);
  EXPECT_TRUE(capture.Contains("could not be retrieved from remotes!"));
  // No legendary or unlock-everything record: their cards hide.
  EXPECT_FALSE(world.shop.legendaryBundle->bundle->activeSelf());
  EXPECT_FALSE(world.shop.unlockEverything->storeOption->activeSelf());
}

// While the guidance runs, the manager builds no prompts even with randomPrompt on, and the shown
// flag stays false, so the run's one prompt is not used up.
TEST(ShopPromptsTest, NoPromptIsBuiltOrShownBeforeTheMainMenuGuidanceEnds) {
  ShopWorldOptions early;
  early.randomPrompt = true;
  early.mainMenuGuidanceOver = false;
  ShopWorld first(early);
  first.e.RunFrames(10);
  EXPECT_TRUE(first.shop.prompts->shopPromptList().empty());
  EXPECT_FALSE(ShopPromptManager::shopPromptShown);
}

}  // namespace
}  // namespace menu
