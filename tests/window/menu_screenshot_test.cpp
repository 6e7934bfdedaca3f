// The main menu in a real window: the map's card, its start button with its label and the
// footer with the open tab marked are drawn where the model puts them, and a mouse drag
// across the map turns its page.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/scroll_snap.h"
#include "engine/ui/text.h"
#include "framework/flow/game_manager.h"
#include "framework/saving/player_pref_keys.h"
#include "menu/guidance/main_menu_guidance.h"
#include "menu/map/journey_tab.h"
#include "menu/menu_screen.h"
#include "menu/shop/shop_prompt_manager.h"
#include "scenes/main_menu_scene.h"
#include "scenes/remote_keys.h"
#include "scenes/scenes.h"
#include "tests/window/window_support.h"

namespace {

using namespace window_test;
using engine::Color;

class MenuWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    e->screenWidth = kWidth;
    e->screenHeight = kHeight;
    scenes::RegisterAll(*e);
    engine::GameObject& managers = e->persistentScene().CreateObject("Managers");
    managers.AddComponent<framework::GameManager>();
    scenes::AddRemoteConfigManager(managers);
    std::string why;
    window = OpenWindow(*e, &why);
    ASSERT_NE(window, nullptr) << why;
    menu::ShopPromptManager::shopPromptShown = true;  // the run's bundle prompt would cover the map
    // A player past the menu's guidance (it has its own tests).
    framework::PlayerPrefKeys::SetCurrentFTUESequence(framework::FTUEType::MainMenu, menu::kMainMenuGuidanceStepCount);
    framework::GameManager::Instance()->LoadSelectedScene(scenes::kMainMenuScene);
    ASSERT_TRUE(e->RunUntil([&] { return e->activeScene() && e->activeScene()->name() == scenes::kMainMenuScene; }, 120));
    e->RunSeconds(1.5f);  // the map settles on its card and the start button wakes
  }

  engine::GameObject& Find(const std::string& name) {
    engine::GameObject* g = e->Find(name);
    if (!g) throw std::runtime_error("no object " + name);
    return *g;
  }

  engine::test::TestEngine e;
  engine::render::Window* window = nullptr;
};

bool White(Color c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; }

TEST_F(MenuWindow, TheMapTheStartButtonAndTheFooterAreDrawnWhereTheModelPutsThem) {
  const engine::render::Image img = Shoot(*window, *e, "menu");
  auto looks = engine::render::LookBook::Load(*e);

  // The start button: its sprite's colour at its edge, its label in white inside.
  engine::GameObject& start = Find(menu::kMapStartButtonName);
  const engine::Rect button = ScreenRect(start);
  auto* image = start.GetComponent<engine::ui::Image>();
  ASSERT_NE(image, nullptr);
  const engine::render::SpriteLook* startLook = looks->Sprite(image->sprite());
  ASSERT_NE(startLook, nullptr) << image->sprite();
  Color edge = PixelAtScreen(img, {button.x + 5, button.y + button.height / 2});
  EXPECT_TRUE(SameShade(edge, startLook->color, 0.1f)) << Describe(edge) << " on " << image->sprite();
  engine::GameObject* label = nullptr;
  for (auto& c : start.children())
    if (c->activeInHierarchy() && c->GetComponent<engine::ui::Text>()) label = c.get();
  ASSERT_NE(label, nullptr);
  EXPECT_GT(CountPixels(img, ScreenRect(*label), White), 40) << "no label on the start button";

  // The footer: the open tab (the map) carries the selected look, the others do not.
  engine::GameObject& journey = Find(menu::kJourneyFooterButtonName);
  engine::GameObject& weapons = Find(menu::kWeaponsFooterButtonName);
  const Color selected = looks->Sprite("footer_button_selected")->color;
  auto at = [&](engine::GameObject& g) {
    engine::Rect r = ScreenRect(g);
    return PixelAtScreen(img, {r.x + 6, r.y + 6});
  };
  EXPECT_TRUE(SameShade(at(journey), selected, 0.08f)) << Describe(at(journey));
  EXPECT_FALSE(SameShade(at(weapons), selected, 0.08f)) << Describe(at(weapons));

  // The map's first card fills the middle of the screen with its picture's colour.
  engine::GameObject& scroll = Find(menu::kMapScrollName);
  const engine::Rect view = ScreenRect(scroll);
  Color middle = PixelAtScreen(img, {view.x + view.width / 2, view.y + view.height * 0.6f});
  EXPECT_GT(Distance(middle, looks->background), 0.2f) << "nothing drawn over the map";
}

void PushMouse(Uint32 type, int x, int y) {
  SDL_Event ev{};
  ev.type = type;
  if (type == SDL_MOUSEMOTION) {
    ev.motion.x = x;
    ev.motion.y = y;
    ev.motion.state = SDL_BUTTON_LMASK;
  } else {
    ev.button.button = SDL_BUTTON_LEFT;
    ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    ev.button.x = x;
    ev.button.y = y;
  }
  SDL_PushEvent(&ev);
}

TEST_F(MenuWindow, AMouseDragAcrossTheMapTurnsItsPage) {
  auto* snap = Find(menu::kMapScrollName).GetComponent<engine::ui::ScrollSnap>();
  ASSERT_NE(snap, nullptr);
  const int page = snap->currentPage();
  const engine::Rect view = ScreenRect(Find(menu::kMapScrollName));
  const int y = kHeight - static_cast<int>(view.y + view.height * 0.6f);
  const int x0 = static_cast<int>(view.x + view.width * 0.8f), x1 = static_cast<int>(view.x + view.width * 0.2f);
  PushMouse(SDL_MOUSEBUTTONDOWN, x0, y);
  e->Step();
  for (int i = 1; i <= 8; ++i) {
    PushMouse(SDL_MOUSEMOTION, x0 + (x1 - x0) * i / 8, y);
    e->Step();
  }
  PushMouse(SDL_MOUSEBUTTONUP, x1, y);
  e->RunSeconds(1.5f);
  EXPECT_EQ(snap->currentPage(), page + 1);
}

}  // namespace
