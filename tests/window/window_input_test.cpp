// The window's mouse and touch events reach the interface as pointer events at the right
// place (the window's y runs down, the interface's up), Escape is reported, and closing the
// window quits.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/window/window_support.h"

namespace {

using namespace window_test;

struct Board {
  engine::GameObject* root = nullptr;
  engine::ui::Button* top = nullptr;
  engine::ui::Button* bottom = nullptr;
  int topClicks = 0, bottomClicks = 0;
};

// Two buttons, one near the top and one near the bottom of the screen.
void Build(engine::Engine& e, Board& b) {
  b.root = &e.CreateObject("Canvas");
  b.root->AddComponent<engine::ui::Canvas>()->SetReferenceResolution({1080, 1920});
  auto button = [&](const char* name, float anchorY, int* clicks) {
    engine::GameObject& g = engine::ui::CreateUIObject(*b.root, name);
    auto& r = *g.GetComponent<engine::ui::RectTransform>();
    r.SetAnchors({0.5f, anchorY}, {0.5f, anchorY});
    r.SetSizeDelta({400, 200});
    g.AddComponent<engine::ui::Image>();
    auto* btn = g.AddComponent<engine::ui::Button>();
    btn->onClick.AddListener([clicks] { ++*clicks; });
    return btn;
  };
  b.top = button("Top", 0.85f, &b.topClicks);
  b.bottom = button("Bottom", 0.15f, &b.bottomClicks);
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
    ev.button.clicks = 1;
    ev.button.x = x;
    ev.button.y = y;
  }
  SDL_PushEvent(&ev);
}

void PushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event ev{};
  ev.type = type;
  ev.tfinger.fingerId = id;
  ev.tfinger.x = x;
  ev.tfinger.y = y;
  ev.tfinger.pressure = 1;
  SDL_PushEvent(&ev);
}

TEST(WindowInput, MouseAndTouchClickTheButtonUnderThemAndClosingQuits) {
  engine::test::TestEngine e;
  std::string why;
  engine::render::Window* w = OpenWindow(*e, &why);
  ASSERT_NE(w, nullptr) << why;
  EXPECT_EQ(e->screenWidth, kWidth);
  EXPECT_EQ(e->screenHeight, kHeight);
  Board b;
  Build(*e, b);
  e->Step();

  // Near the top of the window is the top button (window y 15 % down).
  const int x = kWidth / 2, yTop = static_cast<int>(kHeight * 0.15f);
  PushMouse(SDL_MOUSEBUTTONDOWN, x, yTop);
  PushMouse(SDL_MOUSEBUTTONUP, x, yTop);
  e->Step();  // events taken at the end of this frame
  e->Step();  // and handled in the next one's input phase
  EXPECT_EQ(b.topClicks, 1);
  EXPECT_EQ(b.bottomClicks, 0);

  // A press that moves off the button before the release is no click.
  PushMouse(SDL_MOUSEBUTTONDOWN, x, kHeight - yTop);
  PushMouse(SDL_MOUSEMOTION, x, kHeight / 2);
  PushMouse(SDL_MOUSEBUTTONUP, x, kHeight / 2);
  e->RunFrames(2);
  EXPECT_EQ(b.bottomClicks, 0);

  // A finger tap on the bottom button (touch positions are 0..1 across the window).
  PushFinger(SDL_FINGERDOWN, 7, 0.5f, 0.85f);
  PushFinger(SDL_FINGERUP, 7, 0.5f, 0.85f);
  e->RunFrames(2);
  EXPECT_EQ(b.bottomClicks, 1);
  EXPECT_EQ(b.topClicks, 1);

  // A disabled button shows its disabled tint in the frame.
  b.top->SetInteractable(false);
  e->Step();
  engine::render::Image img = Shoot(*w, *e, "input");
  engine::Color pixel = PixelAtScreen(img, {static_cast<float>(x), kHeight * 0.85f});
  engine::Color disabled = b.top->colors().disabledColor;
  engine::Color background = engine::render::LookBook::Load(*e)->background;
  engine::Color expected = engine::Color::Lerp(background, {disabled.r, disabled.g, disabled.b, 1}, disabled.a);
  EXPECT_LT(Distance(pixel, expected), 0.06f) << Describe(pixel) << " for " << Describe(expected);

  // Escape (a phone's back button) goes to whoever listens for it.
  int escapes = 0;
  w->onEscape = [&] { ++escapes; };
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&key);
  e->Step();
  EXPECT_EQ(escapes, 1);

  // Closing the window asks the engine to quit.
  EXPECT_FALSE(e->quitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  e->Step();
  EXPECT_TRUE(e->quitRequested());
}

}  // namespace
