/*
 * Checks the QA panel's buttons against a small hand-built menu, by calling their handlers and
 * stepping the engine frame by frame. The tests cover the developer switch, the cycle of time
 * scales, and the gems granted by a tap, a hold and a hold at the int limit. Timings are counted
 * in steps of a sixtieth of a second, so changing the hold or repeat constants means recounting
 * the steps.
 */
#include "devtools/qa_panel.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/test_support.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "framework/core/developer_switch.h"
#include "framework/economy/currency_ui.h"
#include "framework/economy/game_economy.h"
#include "framework/ui/ui_manager.h"

using namespace framework;
using namespace devtools;

namespace {

struct QAWorld {
  engine::test::TestEngine e;
  QAMoneyButton* money = nullptr;
  QATimeScaleButton* timeScale = nullptr;
  QAWorld() {
    // AddGems reaches the stored gems through this manager and its counter; without them no grant
    // would register.
    engine::GameObject& hub = e->CreateObject("UI");
    hub.AddComponent<UIManager>();
    e->CreateObject("Gems", &hub).AddComponent<CurrencyUI>();
    engine::GameObject& panel = e->CreateObject("QAPanel");
    engine::GameObject& m = e->CreateObject("Money", &panel);
    money = m.AddComponent<QAMoneyButton>();
    engine::GameObject& t = e->CreateObject("TimeScale", &panel);
    // Button and label come before QATimeScaleButton, whose Awake looks them up.
    t.AddComponent<engine::ui::Button>();
    e->CreateObject("Label", &t).AddComponent<engine::ui::Text>();
    timeScale = t.AddComponent<QATimeScaleButton>();
    // Hidden before QAPanel is added, so its lookup has to find inactive buttons.
    m.SetActive(false);
    t.SetActive(false);
    panel.AddComponent<QAPanel>();
    e->Step();
  }
};

TEST(QAPanel, ButtonsShownOnlyWithTheDeveloperSwitch) {
  QAWorld w;
  QAButtons::InitQAButtons();
  EXPECT_FALSE(w.money->gameObject().activeSelf());
  DeveloperSwitch::Set(true);
  QAButtons::InitQAButtons();
  EXPECT_TRUE(w.money->gameObject().activeSelf());
  EXPECT_TRUE(w.timeScale->gameObject().activeSelf());
}

TEST(QAPanel, TimeScaleButtonCyclesOneAndAHalfTwoOne) {
  QAWorld w;
  w.timeScale->gameObject().SetActive(true);
  EXPECT_EQ(w.timeScale->timeScaleLabel->text(), "Time Scale x1");
  // The fourth entry proves the wrap: click count 3 % 3 is 0, which is x1.5 again.
  for (auto [scale, label] : {std::pair{1.5f, "Time Scale x1.5"}, {2.f, "Time Scale x2"}, {1.f, "Time Scale x1"},
                              {1.5f, "Time Scale x1.5"}}) {
    w.timeScale->timeScaleButton->onClick.Invoke();
    EXPECT_FLOAT_EQ(w.e->gameTimeScale(), scale);
    EXPECT_EQ(w.timeScale->timeScaleLabel->text(), label);
  }
}

TEST(QAPanel, MoneyTapAddsOnceHoldRepeatsGrowingAndSaturates) {
  QAWorld w;
  w.money->gameObject().SetActive(true);
  engine::ui::PointerEventData data;
  auto& input = engine::ui::Input::Of(*w.e);

  // A tap: one grant, no repeat.
  input.PointerDown({5000, 5000});
  // The pointer must read as held before OnPointerDown, because the wait it starts polls the
  // input.
  w.e->Step();
  w.money->OnPointerDown(data);
  input.PointerUp({5000, 5000});
  // Two seconds, well past the 0.8 s hold. OnPointerUp is deliberately not called here, so the
  // wait must end by polling.
  for (int i = 0; i < 120; ++i) w.e->Step();
  EXPECT_EQ(GameEconomy::PlayerMoney(), 10000);
  EXPECT_FALSE(w.money->Repeating());

  // A hold: 10000 now, then 10000, 15848, ... every 0.3 s from 0.8 s on.
  input.PointerDown({5000, 5000});
  w.e->Step();
  w.money->OnPointerDown(data);
  for (int i = 0; i < 45; ++i) w.e->Step();  // 0.75 s
  EXPECT_EQ(GameEconomy::PlayerMoney(), 20000);
  // 50 steps make about 0.83 s, just past the threshold, so exactly one repeat grant has landed.
  for (int i = 0; i < 5; ++i) w.e->Step();
  EXPECT_TRUE(w.money->Repeating());
  EXPECT_EQ(GameEconomy::PlayerMoney(), 30000);
  // 18 steps are one 0.3 s interval, which brings the second repeat grant, 10000 to the power
  // 1.05.
  for (int i = 0; i < 18; ++i) w.e->Step();
  EXPECT_EQ(GameEconomy::PlayerMoney(), 30000 + 15848);

  // Held long enough to pass the int range: the gems stop at its edge, never wrap to 0.
  GameEconomy::AdjustPlayerMoney(INT_MAX - GameEconomy::PlayerMoney() - 100);
  // About 0.67 s, long enough for a further grant to arrive with the total already at the limit.
  for (int i = 0; i < 40; ++i) w.e->Step();
  EXPECT_EQ(GameEconomy::PlayerMoney(), INT_MAX);
  w.money->OnPointerUp(data);
  input.PointerUp({5000, 5000});
  w.e->Step();
  EXPECT_FALSE(w.money->Repeating());
  EXPECT_EQ(GameEconomy::PlayerMoney(), INT_MAX);
}

}  // namespace
