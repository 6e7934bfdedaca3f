// Gem and ticket offers, prices and the offer grants, on the real shop of a test menu.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/log.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/ui/panel_manager.h"
#include "menu/remote_values.h"
#include "menu/shop/offer_product_so.h"
#include "menu/shop/piggy_bank.h"
#include "menu/shop/shop_clock.h"
#include "menu/shop/shop_prices.h"
#include "menu/shop/store_gem.h"
#include "menu/shop/store_gem_data_list.h"
#include "menu/shop/store_gem_manager.h"
#include "menu/shop/store_ticket_card.h"
#include "menu/shop/store_ticket_data_list.h"
#include "menu/shop/testing/shop_world.h"
#include "services/clock/device_clock.h"
#include "shared_ui/game_panel.h"

namespace menu {
namespace {

using namespace std::chrono;
using testing::ShopWorld;

// The old price is price / (1 - percent / 100), cut to its whole part and given the cents text:
// 2.99 at 60 % is 7.475, shown as "$7,99". The clamp to 99 % keeps the divisor at 0.01 or more, so
// 100 % turns 1.99 into 199 and not into a division by zero.
TEST(ShopPricesTest, OldPricesAndTheirCentsFollowTheDiscountAndNeverDivideByZero) {
  struct Case {
    float price;
    int percent;
    const char* cents;
    std::string want;
  } cases[] = {
      {2.99f, 60, ",99", "$7,99"},   {3.99f, 20, ".99", "$4.99"}, {0.99f, 0, ".99", "$0.99"},
      {1.99f, 100, ".99", "$199.99"},  // clamped to 99 %
      {1.99f, -20, ".99", "$1.99"},    // clamped to 0 %
  };
  for (const Case& c : cases) EXPECT_EQ(ShopPrices::OldPrice(c.price, c.percent, c.cents), c.want) << c.percent;
  EXPECT_EQ(ShopPrices::DisplayPrice(1.99f), "$1.99");
  // 3.4e38 is close to the largest float, so dividing it by 0.01 leaves the range of float. The
  // result must still be repeatable and positive.
  EXPECT_EQ(ShopPrices::PriceBeforeDiscount(3.4e38f, 99), ShopPrices::PriceBeforeDiscount(3.4e38f, 99));  // no UB
  EXPECT_GT(ShopPrices::PriceBeforeDiscount(3.4e38f, 99), 0);
}

class GemOffersTest : public ::testing::Test {
 protected:
  ShopWorld world;
  StoreGemManager& gems() { return *world.shop.gems; }
};

// Each offer feeds two cards, one in the shop and one in the gem prompt, and both must show the
// same amount and picture. A discount of 0 hides the badge and the old price; 20 % on 3.99 gives
// 4.9875, shown as "$4.99".
TEST_F(GemOffersTest, EachOfferHasAShopCardAndAPromptCardThatShowTheirDiscount) {
  ASSERT_EQ(gems().shopCards().size(), 6u);
  ASSERT_EQ(gems().promptCards().size(), 6u);
  const char* amounts[] = {"10K", "50K", "90K", "230K", "1M", "2M"};
  for (int i = 0; i < 6; ++i) {
    for (auto* card : {gems().shopCards()[i].Get(), gems().promptCards()[i].Get()}) {
      EXPECT_EQ(card->GemAmountLabel()->text(), amounts[i]);
      EXPECT_EQ(card->GemImage()->sprite(), "gem_offer_" + std::to_string(i));
    }
  }
  StoreGem& first = *gems().shopCards()[0];
  EXPECT_FALSE(first.PercentageTransform()->activeSelf());
  EXPECT_FALSE(first.PriceBeforeDiscountTransform()->activeSelf());
  StoreGem& second = *gems().promptCards()[1];
  EXPECT_TRUE(second.isPrompt);
  EXPECT_TRUE(second.PercentageTransform()->activeSelf());
  EXPECT_EQ(second.PercentageLabel()->text(), "20%");
  EXPECT_EQ(second.PriceBeforeDiscountText()->text(), "$4.99");
  EXPECT_EQ(second.PriceText()->text(), "$3.99");
  EXPECT_EQ(gems().gemSoList[3]->GemAmount(), 230000);
  EXPECT_EQ(gems().gemSoList[3]->GemAnimStartPosition, (engine::Vector3{540, 960, 0}));
}

// The gems are credited at the press, 100 + 50000 = 50100, and the icons are only presentation.
// Their number is capped at 30, however large the amount.
TEST_F(GemOffersTest, BothCardsOfAnOfferGrantItsGemsOnceAtOnceAndFlyBoundedIcons) {
  ShopWorld::SetGems(100);
  ASSERT_TRUE(ShopWorld::Press(gems().shopCards()[1]->GemButton()));
  EXPECT_EQ(ShopWorld::Gems(), 50100) << "the whole amount is stored at the press";
  EXPECT_TRUE(world.Blocking());
  world.e.RunFrames(2);
  EXPECT_EQ(world.Flying("GemIcon"), 30);
  // The same offer in the gem prompt.
  framework::PanelManager::RequestQueueMainMenu(world.shop.gemPrompt, nullptr, 0.2f);
  world.e.RunFrames(20);
  // The three checks separate the reasons a press could fail: the prompt is not open, its card is
  // hidden, or its button is off.
  ASSERT_TRUE(world.shop.gemPrompt->gameObject().activeInHierarchy()) << framework::PanelManager::IsPanelOpen();
  ASSERT_TRUE(gems().promptCards()[1]->gameObject().activeInHierarchy());
  ASSERT_TRUE(gems().promptCards()[1]->GemButton()->IsInteractable());
  ASSERT_TRUE(ShopWorld::Press(gems().promptCards()[1]->GemButton()));
  EXPECT_EQ(ShopWorld::Gems(), 100100);
  world.e.RunFrames(3);
  EXPECT_FALSE(world.shop.gemPrompt->gameObject().activeSelf()) << "the grant closes the prompt";
  world.e.RunFrames(200);
  EXPECT_FALSE(world.Blocking());

  // The amount is changed in the offer asset after the cards were built, and the grant uses the
  // new value. With 1 gem a single icon flies, so the count is the amount up to the cap of 30.
  gems().gemSoList[0]->gemAmount = 1;
  ShopWorld::Press(gems().shopCards()[0]->GemButton());
  world.e.RunFrames(2);
  EXPECT_EQ(world.Flying("GemIcon"), 1);
  EXPECT_EQ(ShopWorld::Gems(), 100101);
}

// 2,147,000,000 plus the offer's 2,000,000 would be 2,149,000,000, above the int limit of
// 2,147,483,647. The balance has to stop at the limit, since wrapping would turn it negative.
TEST_F(GemOffersTest, AGrantSaturatesRatherThanWrapping) {
  ShopWorld::SetGems(2'147'000'000);
  ShopWorld::Press(gems().shopCards()[5]->GemButton());
  EXPECT_EQ(ShopWorld::Gems(), 2'147'483'647);
}

// Two panels are requested: the gem prompt opens and the piggy bank waits behind it. A grant from
// the prompt must close the first and drop the second, or the piggy bank would come up over the
// flying icons.
TEST_F(GemOffersTest, AGemGrantClosesTheMenuPopupsByTheMenuRules) {
  auto* prompt = world.shop.gemPrompt;
  framework::PanelManager::RequestQueueMainMenu(prompt, nullptr, 0.2f);
  framework::PanelManager::RequestQueueMainMenu(world.shop.piggyBank, nullptr, 0.5f);
  world.e.RunFrames(30);
  ASSERT_TRUE(framework::PanelManager::IsPanelOpen());
  // The level flag and the time scale are noted before the press so that the checks at the end can
  // tell whether closing the popups touched them.
  framework::LevelManager::IsLevelPlaying = false;
  const float scale = world.e.timeScale();
  ShopWorld::Press(gems().promptCards()[2]->GemButton());
  world.e.RunFrames(5);
  EXPECT_FALSE(framework::PanelManager::IsPanelOpen());
  EXPECT_TRUE(framework::PanelManager::PanelQueue().empty()) << "the waiting piggy bank is dropped";
  EXPECT_FALSE(prompt->gameObject().activeSelf());
  EXPECT_FALSE(framework::LevelManager::IsLevelPlaying) << "the menu close leaves the level flag alone";
  EXPECT_EQ(world.e.timeScale(), scale);
}

TEST(GemOffersFallbackTest, MoreOffersThanPicturesAreLeftOutWithALogLine) {
  engine::log::Capture capture;
  testing::ShopWorldOptions o;
  o.beforeShop = [] {
    StoreGemDataList list;
    // Eight offers, g0 to g7, meet six pictures, so two get no card. The list is set before the
    // shop is built because the cards are made from it then.
    for (int i = 0; i < 8; ++i) list.storeGemDataList.emplace_back("g" + std::to_string(i), 100 * (i + 1), 0);
    menu::RemoteValues::SetGemDataList(list);
  };
  ShopWorld world(o);
  EXPECT_EQ(world.shop.gems->shopCards().size(), 6u);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "8 gem offers but 6 pictures"));
}

// ---------------------------------------------------------------- tickets

TEST(TicketTimesTest, WaitTextsAndCountdownTexts) {
  // The four fields are days, hours, minutes and seconds, and spaces are accepted. A text with
  // fewer fields, such as "1,2,3", falls back on 15 minutes, while a field too large for a number
  // counts as 0 by itself.
  struct Span {
    const char* text;
    seconds want;
  } spans[] = {{" 0, 0, 2, 30", minutes(2) + seconds(30)},
               {"0,0,15,0", minutes(15)},
               {"1,2,3", minutes(15)},
               {"1,3,0,0", days(1) + hours(3)},
               {"0,0,0,99999999999", minutes(0)}};  // a number too large counts as 0
  for (const Span& s : spans) EXPECT_EQ(StoreTicketCard::ExtractTimeSpan(s.text), s.want) << s.text;
  // The rest is shown in its two largest units and cut, not rounded: 1 d 2 h 59 min 59 s reads "1d
  // 2h". Under a minute only seconds remain, and a time already past reads "0s".
  struct Rest {
    seconds rest;
    const char* want;
  } rests[] = {{days(1) + hours(2) + minutes(59) + seconds(59), "1d 2h"},
               {hours(2) + minutes(5), "2h 5m"},
               {minutes(3), "3m 0s"},
               {seconds(59), "59s"},
               {seconds(-4), "0s"}};
  for (const Rest& r : rests) EXPECT_EQ(StoreTicketCard::FormatRest(r.rest), r.want);
}

// The clock stands still at midnight, so waits can be worked out exactly. Card 0 is the one
// claimed with a video; the others are offers.
class TicketOffersTest : public ::testing::Test {
 protected:
  void SetUp() override { services::DeviceClock::SetFixed(kStart); }
  void TearDown() override { services::DeviceClock::UseDevice(); }
  static constexpr std::int64_t kStart = 1'767'225'600'000;  // 2026-01-01 00:00 UTC
  ShopWorld world;
  StoreTicketCard& video() { return *world.shop.tickets[0]; }
  StoreTicketCard& offer(int i) { return *world.shop.tickets[static_cast<std::size_t>(i)]; }
};

TEST_F(TicketOffersTest, OfferCardsGrantTheirRecordOncePerPressAndFlyTheTickets) {
  EXPECT_EQ(offer(2).ticketData().productKey, "ticket_offer_2");
  EXPECT_EQ(offer(2).labelTicketAmount->text(), "50");
  EXPECT_TRUE(offer(2).percentageTransform->activeSelf());
  EXPECT_EQ(offer(2).labelPercentage->text(), "20%");
  EXPECT_FALSE(offer(1).percentageTransform->activeSelf());
  const int before = ShopWorld::Tickets();
  ASSERT_TRUE(ShopWorld::Press(offer(2).ticketButton.Get()));
  EXPECT_EQ(ShopWorld::Tickets(), before + 50);
  world.e.RunFrames(2);
  EXPECT_EQ(world.Flying("TicketIcon"), 30);
  EXPECT_TRUE(world.Blocking());
  // The blocker has to come down before the next press; the second offer then adds 110, which
  // makes 50 + 110 = 160 in all.
  world.e.RunFrames(240);
  EXPECT_FALSE(world.Blocking()) << "lowered once the tickets have landed";
  ASSERT_TRUE(ShopWorld::Press(offer(1).ticketButton.Get()));
  EXPECT_EQ(ShopWorld::Tickets(), before + 160);
}

TEST_F(TicketOffersTest, AVideoClaimWaitsItsCooldownWithOneCountdown) {
  // The shop was built with other records, so the card needs Init() to take up this one: 3 tickets
  // and a wait of 1 day 3 hours, 27 h in all.
  menu::RemoteValues::SetTicketDataList(StoreTicketDataList{{{"v", 3, 0, "1,3,0,0"}}});
  video().Init();
  ASSERT_TRUE(world.w.Start());
  ASSERT_TRUE(world.e.RunUntil([&] { return video().ticketButton->IsInteractable(); }, 60));
  EXPECT_TRUE(video().rwClaim->activeSelf());
  const int before = ShopWorld::Tickets();
  ASSERT_TRUE(ShopWorld::Press(video().ticketButton.Get()));
  EXPECT_FALSE(video().ticketButton->IsInteractable()) << "no second video while one plays";
  ASSERT_TRUE(world.e.RunUntil([&] { return video().claimedAd(); }, 400));
  EXPECT_EQ(ShopWorld::Tickets(), before + 3);
  EXPECT_EQ(world.e.settings().GetInt(StoreTicketCard::prefKeyTicketAd), 1);
  EXPECT_FALSE(ShopWorld::Press(video().ticketButton.Get()));
  // One second into the wait 26:59:59 is left, which reads "1d 2h"; the full 27 h would read "1d
  // 3h". The changed text shows that the countdown follows the clock.
  services::DeviceClock::Advance(1000);
  world.e.RunFrames(61);
  EXPECT_EQ(video().timerText->text(), "1d 2h");
  EXPECT_EQ(video().RunningRoutineCount(), 1u);

  // The shop closed and reopened after the wait: claimable at once.
  video().gameObject().SetActive(false);
  // Together with the second above, 27 h is past the end of the wait. The card is inactive
  // meanwhile, so enabling it has to notice this and clear the stored flag, without help from a
  // countdown.
  services::DeviceClock::Advance(27 * 3600 * 1000LL);
  video().gameObject().SetActive(true);
  EXPECT_FALSE(video().claimedAd());
  EXPECT_TRUE(video().ticketButton->IsInteractable());
  EXPECT_EQ(world.e.settings().GetInt(StoreTicketCard::prefKeyTicketAd), 0);
}

// A card with a stored claim can begin its countdown when it is enabled and again when it starts.
// The new card goes through both in one go and the old one is switched off and on; each must end
// up with one routine, not two.
TEST_F(TicketOffersTest, AClaimedCardEnabledAndStartedRunsASingleCountdown) {
  world.e.settings().SetInt(StoreTicketCard::prefKeyTicketAd, 1);
  ShopClock::Save(StoreTicketCard::prefKeyTicketTime, ShopClock::CurrentTime());
  StoreTicketCard* card = nullptr;
  world.e.Instantiate([&](engine::GameObject& g) {
    card = g.AddComponent<StoreTicketCard>();
    card->canBeClaimedWithAd = true;
    card->ticketId = 0;
  });
  video().gameObject().SetActive(false);
  video().gameObject().SetActive(true);
  world.e.RunFrames(3);
  for (StoreTicketCard* c : {card, &video()}) {
    ASSERT_TRUE(c->claimedAd());
    EXPECT_EQ(c->RunningRoutineCount(), 1u);
  }
}

// Two records serve cards 0 and 1, so card 2 has none and must not read past the end. It builds a
// record from its own fields, here ticketCount 7, with a wait of 15 minutes.
TEST_F(TicketOffersTest, ACardPastTheRecordListMakesItsOwnRecord) {
  engine::log::Capture capture;
  menu::RemoteValues::SetTicketDataList(StoreTicketDataList{{{"a", 1, 0, "0,0,1,0"}, {"b", 2, 0, "0,0,1,0"}}});
  offer(2).ticketCount = 7;
  offer(2).Init();
  EXPECT_EQ(offer(2).ticketData().percentage, 20);
  EXPECT_EQ(offer(2).ticketData().ticketAmount, 7);
  EXPECT_EQ(offer(2).ticketData().timeString, "0,0,15,0");
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "could not be retrieved from remotes!"));
}

TEST_F(TicketOffersTest, AFailedVideoGrantsNothingAndTheCardCanBeTriedAgain) {
  world.w.network().rewardedOutcome = engine::platform::AdOutcome::DisplayFailure;
  ASSERT_TRUE(world.w.Start());
  const int before = ShopWorld::Tickets();
  ASSERT_TRUE(world.e.RunUntil([&] { return ShopWorld::Press(video().ticketButton.Get()); }, 60));
  // The press turned the button off for the video, so its coming back shows that the failure
  // reached the card. No claim may be stored, or the card would go into its wait without having
  // paid out.
  ASSERT_TRUE(world.e.RunUntil([&] { return video().ticketButton->IsInteractable(); }, 400));
  EXPECT_EQ(ShopWorld::Tickets(), before);
  EXPECT_FALSE(video().claimedAd());
}

}  // namespace
}  // namespace menu
