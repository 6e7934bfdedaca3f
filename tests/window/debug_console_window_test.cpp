// With the developer switch a player in the window opens the debug console with the mouse
// (its DEBUG button) or the console key, and presses its options.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "devtools/debug_console_options.h"
#include "devtools/debug_console_screen.h"
#include "engine/core/scene.h"
#include "engine/platform/debug_console.h"
#include "engine/ui/input.h"
#include "framework/core/developer_switch.h"
#include "framework/economy/currency_ui.h"
#include "framework/economy/game_economy.h"
#include "framework/ui/ui_manager.h"
#include "tests/window/window_support.h"

namespace {

using namespace window_test;
using engine::platform::DebugConsole;

// Takes a point in the UI's screen space, where y runs up, and queues a left press and release in
// SDL, so the click arrives as a real mouse's would.
void ClickAt(engine::Engine& e, engine::Vector2 screen) {
  const engine::Vector2 at = ToImage(screen);  // the window's y runs down
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event ev{};
    ev.type = type;
    ev.button.button = SDL_BUTTON_LEFT;
    ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    ev.button.clicks = 1;
    ev.button.x = static_cast<int>(at.x);
    ev.button.y = static_cast<int>(at.y);
    SDL_PushEvent(&ev);
  }
  // Both events are already queued when the first of these frames runs.
  e.RunFrames(2);
}

TEST(DebugConsoleWindow, TheMouseOpensTheConsoleAndPressesAnOptionTheKeyClosesIt) {
  engine::test::TestEngine e;
  std::string why;
  engine::render::Window* w = OpenWindow(*e, &why);
  ASSERT_NE(w, nullptr) << why;
  framework::DeveloperSwitch::Set(true);
  devtools::DebugConsoleOptions::Register(*e);
  // Toggle both opens and closes, so the key press below closes the console only because the mouse
  // has opened it by then.
  w->onConsoleKey = [&] { devtools::DebugConsoleScreen::Toggle(*e); };
  // Stays null until the scene's builder runs, which makes it the sign that the load got that far;
  // the builder captures it by reference, so it must outlive the load.
  devtools::DebugConsoleScreen* screen = nullptr;
  e->RegisterScene("Hub", [&](engine::Scene& scene) {
    engine::GameObject& hub = scene.CreateObject("UI");
    hub.AddComponent<framework::UIManager>();
    hub.CreateChild("Gems").AddComponent<framework::CurrencyUI>();
    screen = devtools::BuildDebugConsoleScreen(scene);
  });
  e->LoadSceneAsync("Hub");
  ASSERT_TRUE(e->RunUntil([&] { return screen != nullptr; }, 30));
  e->RunFrames(2);
  auto& input = engine::ui::Input::Of(*e);

  auto button = input.ScreenCenterOf(*e->Find(devtools::DebugConsoleScreen::kOpenButtonName));
  ASSERT_TRUE(button);
  ClickAt(*e, *button);
  ASSERT_TRUE(DebugConsole::Of(*e).isOpen);
  e->Step();
  Shoot(*w, *e, "debug_console");
  // Looked up only now, because a closed console has no row to find, as the last check shows.
  engine::GameObject* row = screen->RowOf("+ 10K");
  ASSERT_NE(row, nullptr);
  auto option = input.ScreenCenterOf(*row->Find("Button"));
  ASSERT_TRUE(option);
  ClickAt(*e, *option);
  // The exact sum proves a single press from an empty purse: a click counted twice would give
  // 20000.
  EXPECT_EQ(framework::GameEconomy::PlayerMoney(), 10000);

  // A key-down alone is enough here; it goes through SDL's queue to the window, which calls
  // onConsoleKey.
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_BACKQUOTE;
  SDL_PushEvent(&key);
  e->RunFrames(2);
  EXPECT_FALSE(DebugConsole::Of(*e).isOpen);
  EXPECT_EQ(screen->RowOf("+ 10K"), nullptr);
}

}  // namespace
