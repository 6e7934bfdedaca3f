/*
 * Drives the gem counter, and at the end the ticket display, inside a test engine, checking stored
 * amounts separately from what the screen shows. The fixture builds a canvas holding an icon pool
 * and a counter wired to a label, an icon and a target. A test calls an operation, reads
 * GameEconomy at once, then advances frames and compares the label text and the number of icons in
 * flight. The frame counts sit just before or after a moment such as a landing, so a change to a
 * duration in the animations shows up here. One frame is 1/60 s.
 */
#include "framework/economy/currency_ui.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/core/test_support.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/economy/game_economy.h"
#include "framework/economy/money_icon_animations.h"
#include "framework/economy/money_icon_group.h"
#include "framework/economy/ticket_manager.h"
#include "framework/economy/ticket_ui.h"
#include "framework/pooling/object_pooler.h"

using namespace engine;
using namespace engine::ui;
using namespace framework;

namespace {

// The raw pointers refer to objects owned by the engine `e`; they go stale once a test destroys
// the counter.
class CurrencyUITest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject& canvas = e->CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    // The pools are filled inside the builder, so they are listed before the pooler starts
    // working. 25 icons per tag cover the largest flight here, 20 tickets, so no test depends on
    // what happens when a pool runs out.
    e->Instantiate(
        [](GameObject& g) {
          auto* pool = g.AddComponent<ObjectPooler>();
          for (const char* tag : {"GemIcon", "MoneyIcon", "TicketIcon"})
            pool->Pools.push_back({tag, [](GameObject& icon) { icon.AddComponent<Image>(); }, 25});
        },
        &canvas, "Pool");
    counterObject = &CreateUIObject(canvas, "Counter");
    counterObject->transform().SetPosition({900, 1800, 0});
    GameObject& text = CreateUIObject(*counterObject, "Count");
    label = text.AddComponent<Text>();
    GameObject& icon = CreateUIObject(*counterObject, "Gem");
    targetObject = &CreateUIObject(*counterObject, "Target");
    SetGems(250);
    ui = counterObject->AddComponent<CurrencyUI>();
    ui->moneyText = Ref<Text>(label);
    ui->moneyIcon = Ref<GameObject>(&icon);
    ui->target = Ref<GameObject>(targetObject);
  }
  // Goes through the adjust operation with the difference: from 250, SetGems(1000) adds 750.
  // Setting the present count writes nothing but still raises the event.
  static void SetGems(int gems) { GameEconomy::AdjustPlayerMoney(gems - GameEconomy::PlayerMoney()); }
  // Counts direct children by their own active flag, whatever the parent's state. An icon that
  // went back to the pool drops out of the count, whether it was hidden or moved to another
  // parent.
  int ActiveChildren(GameObject& parent, const std::string& name) {
    int n = 0;
    for (auto& c : parent.children())
      if (c->name() == name && c->activeSelf()) ++n;
    return n;
  }

  test::TestEngine e;
  GameObject* counterObject = nullptr;
  GameObject* targetObject = nullptr;
  Text* label = nullptr;
  CurrencyUI* ui = nullptr;
};

TEST_F(CurrencyUITest, SpendingMoreThanTheGemsChangesNothingAndSaysSo) {
  // Adding 0 leaves the gems alone and puts the stored count in the label, which gives the later
  // checks a known start.
  ui->AddMoneyDirectly(0);
  EXPECT_EQ(label->text(), "250");
  log::Capture capture;
  EXPECT_FALSE(ui->SpendMoney(300));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Not enough money"));
  EXPECT_EQ(GameEconomy::PlayerMoney(), 250);
  // Waits longer than a count down takes, so a refused spend that still started one would be
  // noticed.
  e->RunFrames(100);
  EXPECT_EQ(label->text(), "250");
  EXPECT_FALSE(ui->SpendMoney(-5));
  EXPECT_EQ(GameEconomy::PlayerMoney(), 250);

  EXPECT_TRUE(ui->SpendMoney(100));
  EXPECT_EQ(GameEconomy::PlayerMoney(), 150);  // stored at once; the text counts down
  e->RunFrames(30);
  // Half a second in, the text must be strictly between the two counts. std::stoi works because
  // these counts are plain digits; 1550, by contrast, is shown as 1.55K.
  int shown = std::stoi(label->text());
  EXPECT_GT(shown, 150);
  EXPECT_LT(shown, 250);
  e->RunFrames(60);
  EXPECT_EQ(label->text(), "150");
}

TEST_F(CurrencyUITest, AnimatedSpendDropsOneIconPerGemUpToSixATenthApart) {
  struct Case {
    int amount;
    int icons;
  };
  // The icon count is the smaller of the amount and six: 5 gems drop 5, 40 drop 6, 1 drops 1.
  for (Case c : {Case{5, 5}, Case{40, 6}, Case{1, 1}}) {
    SetGems(1000);
    ASSERT_TRUE(ui->SpendMoney(c.amount, true));
    EXPECT_EQ(ActiveChildren(*targetObject, "MoneyIcon"), 1);
    // The first icon appears within the call and the second 0.1 s later, so after 0.117 s there
    // are two, or one when only one gem is spent.
    e->RunFrames(7);  // 0.117 s
    EXPECT_EQ(ActiveChildren(*targetObject, "MoneyIcon"), std::min(2, c.icons)) << c.amount;
    // 37 frames are 0.617 s, past the sixth launch at 0.5 s and before the first icon has faded.
    e->RunFrames(30);
    EXPECT_EQ(ActiveChildren(*targetObject, "MoneyIcon"), c.icons) << c.amount;
    e->RunFrames(150);  // every fade is over: icons back in the pool
    EXPECT_EQ(ActiveChildren(*targetObject, "MoneyIcon"), 0) << c.amount;
  }
}

TEST_F(CurrencyUITest, SplitAddStoresTheWholeAmountAtOnceAndCountsTheDisplayUp) {
  SetGems(0);
  ui->AddMoneyDirectly(0);
  ui->AddMoney(103, Vector3{540, 200, 0}, 10);
  EXPECT_EQ(GameEconomy::PlayerMoney(), 103);
  EXPECT_EQ(ActiveChildren(*counterObject, "GemIcon"), 10);
  e->RunFrames(30);  // the icon launched last lands first, at 0.48 s
  // The step is the whole-number share 103 / 10 = 10. A share of 10.3 would show as 11, because
  // the display rounds up.
  EXPECT_EQ(label->text(), "10");
  e->RunFrames(15);  // 0.75 s: all ten have landed
  EXPECT_EQ(label->text(), "100");
  // Ten steps of 10 reach only 100; the remaining 3 appear in the update after the last landing.
  e->Step();
  EXPECT_EQ(label->text(), "103");
  EXPECT_EQ(ActiveChildren(*counterObject, "GemIcon"), 0);
  EXPECT_EQ(GameEconomy::PlayerMoney(), 103);

  ui->AddMoney(7, Vector3{540, 200, 0}, 0);  // no icons: the whole amount next frame
  EXPECT_EQ(GameEconomy::PlayerMoney(), 110);
  e->Step();
  EXPECT_EQ(label->text(), "110");
}

TEST_F(CurrencyUITest, GemsOfASplitAddSurviveTheCounterBeingDisabledOrDestroyed) {
  SetGems(0);
  ui->AddMoney(103, Vector3{540, 200, 0}, 10);
  // Ten frames are 0.167 s, before the first landing, so the routine is cut off with the whole
  // count still to be shown.
  e->RunFrames(10);
  counterObject->SetActive(false);
  e->RunFrames(60);
  EXPECT_EQ(GameEconomy::PlayerMoney(), 103);
  counterObject->SetActive(true);
  e->RunFrames(60);
  EXPECT_EQ(label->text(), "103");  // not a count cut off halfway

  ui->AddMoney(50, Vector3{540, 200, 0}, 5);
  e->RunFrames(5);
  e->Destroy(counterObject);  // a scene change
  // The label and the counter are gone with their object, so only the stored sum, 103 + 50, can be
  // read.
  e->RunFrames(60);
  EXPECT_EQ(GameEconomy::PlayerMoney(), 153);
}

TEST_F(CurrencyUITest, AddMoneyStoresAtOnceAndShowsAfterTheIconsOnRealTime) {
  SetGems(0);
  ui->AddMoneyDirectly(0);
  // With game time stopped, the text can change only if the wait runs on real time.
  e->SetGameTimeScale(0);
  ui->AddMoney(50);
  EXPECT_EQ(GameEconomy::PlayerMoney(), 50);
  // The wait is 1.25 s: 74 frames are 1.233 s and 76 are 1.267 s. This counter has no icon group,
  // and the text must follow all the same.
  e->RunFrames(74);
  EXPECT_EQ(label->text(), "0");
  e->RunFrames(2);
  EXPECT_EQ(label->text(), "50");

  int ran = 0;
  // No frame is run before the checks: the text, the action and the stored sum 50 + 1500 must be
  // done when the call returns.
  ui->AddMoneyDirectly(1500, [&] { ++ran; });
  EXPECT_EQ(label->text(), "1.55K");
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(GameEconomy::PlayerMoney(), 1550);
}

TEST_F(CurrencyUITest, GemFlightCallsBackOneFrameAfterLaunchWhileIconsStillFly) {
  log::Capture capture;
  int called = 0;
  // The count of 0 still launches one icon, and the 500 must not reach the stored gems.
  ui->MoneyAnimation(500, {100, 100, 0}, {900, 1800, 0}, 0, [&] { ++called; });
  EXPECT_EQ(ActiveChildren(*counterObject, "GemIcon"), 1);
  EXPECT_EQ(called, 0);
  e->Step();
  EXPECT_EQ(called, 1);
  EXPECT_EQ(ActiveChildren(*counterObject, "GemIcon"), 1);
  EXPECT_TRUE(capture.Contains("<color=yellow>YIELD 1</color>"));
  EXPECT_EQ(GameEconomy::PlayerMoney(), 250);
  e->RunFrames(20);
  EXPECT_EQ(ActiveChildren(*counterObject, "GemIcon"), 0);
}

TEST_F(CurrencyUITest, TicketFlightCallsBackOnlyAfterTheLastLanding) {
  int called = 0;
  ui->TicketAnimation({100, 100, 0}, {900, 1800, 0}, 20, [&] { ++called; });
  // The landings spread from 0.27 s to 0.65 s, so frame 16 is the last with all 20 in the air and
  // frame 17 the first with one down.
  e->RunFrames(16);  // 0.267 s
  EXPECT_EQ(ActiveChildren(*counterObject, "TicketIcon"), 20);
  e->Step();  // the icon launched last lands first, after 0.27 s
  EXPECT_EQ(ActiveChildren(*counterObject, "TicketIcon"), 19);
  e->RunFrames(22);  // 0.65 s: the first one launched lands
  EXPECT_EQ(ActiveChildren(*counterObject, "TicketIcon"), 0);
  EXPECT_EQ(called, 0);
  e->Step();
  EXPECT_EQ(called, 1);
}

// Callers lower the input blocker in the callback: it must run whatever becomes of the flight.
TEST_F(CurrencyUITest, AFlightCallbackRunsEvenWhenTheCounterIsOrBecomesInactive) {
  for (bool gems : {true, false}) {
    SCOPED_TRACE(gems ? "gem flight" : "ticket flight");
    auto fly = [&](std::function<void()> callback) {
      if (gems)
        ui->MoneyAnimation(5, {100, 100, 0}, {900, 1800, 0}, 3, std::move(callback));
      else
        ui->TicketAnimation({100, 100, 0}, {900, 1800, 0}, 3, std::move(callback));
    };
    int called = 0;
    // An inactive object cannot run the flight's routine, so the callback has to run within the
    // call itself.
    counterObject->SetActive(false);
    fly([&] { ++called; });
    EXPECT_EQ(called, 1) << "asked of an inactive counter";

    counterObject->SetActive(true);
    called = 0;
    fly([&] { ++called; });
    // No frame passes between launch and cut, because a gem flight would call back by itself on
    // the next one. The later frames show that the callback does not run a second time.
    counterObject->SetActive(false);  // the flight's routine ends with it
    EXPECT_EQ(called, 1) << "cut off before its end";
    e->RunFrames(60);
    EXPECT_EQ(called, 1);
    counterObject->SetActive(true);
  }
}

TEST_F(CurrencyUITest, IconGroupFliesToTheTargetAndHidesEachIconOnLanding) {
  MoneyIconGroup* group = nullptr;
  CurrencyUI* counter = nullptr;
  GameObject* icons = nullptr;
  // The counter is added before its icon group exists, yet must find it, so the search among the
  // children has to happen after the builder has run.
  e->Instantiate(
      [&](GameObject& root) {
        EnsureRectTransform(root);
        counter = root.AddComponent<CurrencyUI>();
        GameObject& g = CreateUIObject(root, "Icons");
        icons = &g;
        group = g.AddComponent<MoneyIconGroup>();
        group->target = Ref<GameObject>(targetObject);
        for (int i = 0; i < 3; ++i) {
          GameObject& icon = CreateUIObject(g, "icon");
          icon.AddComponent<MoneyIconAnimations>();
          icon.SetActive(false);
        }
      },
      counterObject->parent(), "Counter2");
  ASSERT_EQ(counter->moneyIconGroup.Get(), group);  // found among its children when created
  counter->target = Ref<GameObject>(targetObject);
  counter->AddMoney(10);
  EXPECT_EQ(ActiveChildren(*icons, "icon"), 3);
  // The icons land at about 1.5 s: 89 frames are 1.483 s and 91 are 1.517 s.
  e->RunFrames(89);
  EXPECT_EQ(ActiveChildren(*icons, "icon"), 3);
  e->RunFrames(2);
  EXPECT_EQ(ActiveChildren(*icons, "icon"), 0);
  // The punch starts at 1.25 s and lasts 0.2 s; once it is over the scale must be exactly 1 again,
  // or repeated punches would drift.
  e->RunFrames(60);
  EXPECT_EQ(targetObject->transform().localScale(), (Vector3{1, 1, 1}));
}

TEST(TicketUI, ShowsTheCountAndHidesItsObjectsWithNoTicket) {
  test::TestEngine e;
  TicketManager::SetTicketCount(0);
  GameObject& g = e->CreateObject("tickets");
  GameObject& badge = g.CreateChild("badge");
  auto* label = g.CreateChild("label").AddComponent<Text>();
  auto* t = g.AddComponent<TicketUI>();
  t->ticketObjects.emplace_back(&badge);
  t->labelTicketAmount = Ref<Text>(label);
  e->Step();
  EXPECT_FALSE(badge.activeSelf());
  EXPECT_EQ(label->text(), "0");
  // No frame is run after earning: the display follows the ticket count within the call.
  TicketManager::EarnTicket(3);
  EXPECT_TRUE(badge.activeSelf());
  EXPECT_EQ(label->text(), "3");
  // While inactive the display does not follow: the count goes to 4 and the label keeps 3.
  g.SetActive(false);
  TicketManager::EarnTicket(1);
  EXPECT_EQ(label->text(), "3");
}

}  // namespace
