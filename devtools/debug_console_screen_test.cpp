// The debug console on screen: opened by its button, every option usable by a press.
#include "devtools/debug_console_screen.h"

#include <gtest/gtest.h>

#include "devtools/debug_console_options.h"
#include "devtools/developer_tools.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/test_support.h"
#include "engine/path/virtual_camera.h"
#include "engine/platform/debug_console.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/core/developer_switch.h"
#include "framework/economy/currency_ui.h"
#include "framework/economy/game_economy.h"
#include "framework/ui/ui_manager.h"
#include "scenes/first_scene.h"

using namespace framework;
using namespace devtools;
using engine::platform::DebugConsole;

namespace {

// A running engine with a small hub scene that holds what the registered options act on, plus the
// console itself. Its callbacks capture this, so a world has to stay where it was constructed.
struct ConsoleWorld {
  engine::test::TestEngine e;
  DebugConsoleScreen* screen = nullptr;
  engine::VirtualCamera* cam = nullptr;
  bool flag = false;
  ConsoleWorld() {
    // Has to come before the scene is built, since BuildDebugConsoleScreen returns null with the
    // switch off.
    DeveloperSwitch::Set(true);
    DebugConsoleOptions::Register(*e);
    // Registered last, which puts its row at the bottom of the list, outside the view until
    // scrolled.
    DebugConsole::Of(*e).AddToggle("TEST", "Flag", [this] { return flag; }, [this](bool v) { flag = v; });
    e->RegisterScene("Hub", [this](engine::Scene& scene) {
      engine::GameObject& hub = scene.CreateObject("UI");
      hub.AddComponent<UIManager>();
      hub.CreateChild("Gems").AddComponent<CurrencyUI>();
      cam = scene.CreateObject("Cam").AddComponent<engine::VirtualCamera>();
      scene.CreateObject("Controller").AddComponent<DebugConsoleController>()->cineCam = engine::Ref(cam);
      screen = BuildDebugConsoleScreen(scene);
    });
    e->LoadSceneAsync("Hub");
    // The load is asynchronous; the scene builder sets screen, which marks the hub as built.
    e->RunUntil([this] { return screen != nullptr; }, 30);
    e->Step();
  }
  // False when the object is missing or the input system does not deliver the press. The steps
  // afterwards let Update carry the result to the panel and labels before the caller looks.
  bool Click(engine::GameObject* o) {
    if (!o || !engine::ui::Input::Of(*e).ClickObject(*o)) return false;
    e->Step();
    e->Step();
    return true;
  }
  engine::GameObject* Part(const char* row, const char* part) {
    engine::GameObject* r = screen->RowOf(row);
    return r ? r->Find(part) : nullptr;
  }
  // A missing row or part gives "", so comparing with a non-empty text also proves that the row
  // exists.
  std::string Value(const char* row, const char* part) {
    engine::GameObject* o = Part(row, part);
    auto* t = o ? o->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
    return t ? t->text() : "";
  }
};

// Builds the console directly and also runs the real first scene, so neither way may leave a
// screen or an opening button behind.
TEST(DebugConsoleScreen, NoneWithoutTheDeveloperSwitch) {
  engine::test::TestEngine e;
  ConnectToGame();
  bool built = false;
  e->RegisterScene("First", [&](engine::Scene& scene) {
    EXPECT_EQ(BuildDebugConsoleScreen(scene), nullptr);
    scenes::BuildFirstScene(scene);
    built = true;
  });
  e->LoadSceneAsync("First");
  e->RunUntil([&] { return built; }, 30);
  e->Step();
  EXPECT_EQ(e->FindObjectOfType<DebugConsoleScreen>(true), nullptr);
  EXPECT_EQ(e->Find(DebugConsoleScreen::kOpenButtonName), nullptr);
}

TEST(DebugConsoleScreen, TheButtonOpensItAndItsRowsRunTheOptions) {
  ConsoleWorld w;
  EXPECT_EQ(w.screen->RowOf("+ 1K"), nullptr);  // closed
  ASSERT_TRUE(w.Click(w.e->Find(DebugConsoleScreen::kOpenButtonName)));
  EXPECT_TRUE(DebugConsole::Of(*w.e).isOpen);

  // An action: its button.
  ASSERT_TRUE(w.Click(w.Part("+ 1K", "Button")));
  // One press of the action adds exactly 1000 to a balance of zero.
  EXPECT_EQ(GameEconomy::PlayerMoney(), 1000);

  // A number: the value shown, and its steps.
  EXPECT_EQ(w.Value("PlayCamDistance", "Value"), "10.00");
  ASSERT_TRUE(w.Click(w.Part("PlayCamDistance", "+1")));
  ASSERT_TRUE(w.Click(w.Part("PlayCamDistance", "-0.1")));
  // 10 + 1 = 11, then 11 - 0.1 = 10.9; the setter reached the camera itself, not just the label.
  EXPECT_FLOAT_EQ(w.cam->m_CameraDistance, 10.9f);
  EXPECT_EQ(w.Value("PlayCamDistance", "Value"), "10.90");

  // A switch, at the end of the list: scrolled to first.
  EXPECT_FALSE(w.Click(w.Part("Flag", "Switch")) && w.flag);  // hidden below the view, not pressed
  // Position 0 is the bottom of the list, where the row is in view and can take a press.
  w.screen->gameObject().GetComponentInChildren<engine::ui::ScrollRect>()->SetVerticalNormalizedPosition(0);
  w.e->Step();
  // Still "off", which also shows that the earlier press did not reach the switch.
  EXPECT_EQ(w.Value("Flag", "Switch"), "off");
  ASSERT_TRUE(w.Click(w.Part("Flag", "Switch")));
  EXPECT_TRUE(w.flag);
  EXPECT_EQ(w.Value("Flag", "Switch"), "on");

  // An option added while open gets its row; the close button hides the list.
  DebugConsole::Of(*w.e).AddAction("TEST", "Later", [] {});
  // One step is enough: Update sees a different signature and rebuilds the rows.
  w.e->Step();
  EXPECT_NE(w.screen->RowOf("Later"), nullptr);
  ASSERT_TRUE(w.Click(w.e->Find(DebugConsoleScreen::kCloseButtonName)));
  EXPECT_FALSE(DebugConsole::Of(*w.e).isOpen);
  EXPECT_EQ(w.screen->RowOf("+ 1K"), nullptr);
  // Find passes over inactive objects, so null here means that the panel was switched off.
  EXPECT_EQ(w.e->Find(DebugConsoleScreen::kCloseButtonName), nullptr);
}

TEST(DebugConsoleScreen, StaysAcrossSceneLoads) {
  ConsoleWorld w;
  // Builds nothing, so a console found after this load must have been carried over from the hub.
  w.e->RegisterScene("Other", [](engine::Scene&) {});
  w.e->LoadSceneAsync("Other");
  w.e->RunUntil([&] { return w.e->activeScene() && w.e->activeScene()->name() == "Other"; }, 60);
  w.e->Step();
  DebugConsoleScreen::Toggle(*w.e);  // the window's console key
  w.e->Step();
  // Searched for afresh instead of using w.screen, which would dangle if the object had not been
  // kept.
  ASSERT_NE(w.e->FindObjectOfType<DebugConsoleScreen>(), nullptr);
  // A row is found only if the panel and content references survived the load as well.
  EXPECT_NE(w.e->FindObjectOfType<DebugConsoleScreen>()->RowOf("Unlock All Levels"), nullptr);
}

}  // namespace
