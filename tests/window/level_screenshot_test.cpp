// A level in a real window: after the start tap, with enemies pressing the fences, the frame
// shows the tent at the camp's centre, a fence in its pressure colour, the health bar filled
// as far as the model says, and a button with its label.
#include <gtest/gtest.h>

#include "battle/fence.h"
#include "battle_ui/in_game_ui_manager.h"
#include "battle_ui/level_screen_builder.h"
#include "battle_ui/testing/ui_level.h"
#include "engine/anim/renderer.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/flow/game_manager.h"
#include "scenes/level_scene.h"
#include "scenes/scenes.h"
#include "tests/support/hand_over.h"
#include "tests/window/window_support.h"

namespace {

using namespace window_test;
using engine::Color;
using engine::Vector2;
using engine::Vector3;

class LevelWindow : public ::testing::Test {
 protected:
  static constexpr std::uint64_t kSeed = 20240611;

  void SetUp() override {
    // The level plays headless at the window's size; the window opens for the frame itself, so
    // the long run up to it is not drawn frame by frame.
    e->screenWidth = kWidth;
    e->screenHeight = kHeight;
    scenes::RegisterAll(*e);
    if (!e->HasScene(scenes::LevelSceneName(1))) scenes::RegisterLevelScenes(*e, 21);
    tests::OpenFirstSceneAndHandOver(*e);
    battle_ui::testing::EnsureRunManagers(*e);
    framework::GameManager::Instance()->LoadSelectedScene(scenes::LevelSceneName(1));
    ASSERT_TRUE(e->RunUntil(
        [&] {
          return e->activeScene() && e->activeScene()->name() == scenes::LevelSceneName(1) &&
                 battle_ui::InGameUIManager::Instance();
        },
        600));
    e->RunFrames(3);
    ui = &battle_ui::InGameUIManager::Instance()->gameObject();
  }

  engine::GameObject& Object(const std::string& name) {
    engine::GameObject* g = FindDeep(*ui, name);
    if (!g) throw std::runtime_error("no object " + name);
    return *g;
  }

  engine::test::TestEngine e{kSeed};
  engine::GameObject* ui = nullptr;
};

TEST_F(LevelWindow, AFrameWithEnemiesAtTheFencesShowsTheCampTheBarsAndTheButtons) {
  ASSERT_TRUE(engine::ui::Input::Of(*e).ClickObject(Object(battle_ui::kTapToStartName)));
  e->Step();

  // Play on until a fence shows a clear pressure and the enemies' strikes have cost health.
  engine::ui::Image& fill = *Object("HealthBar").transform().Find("Fill")->gameObject().GetComponent<engine::ui::Image>();
  battle::Fence* pressed = nullptr;
  ASSERT_TRUE(e->RunUntil(
      [&] {
        pressed = nullptr;
        for (battle::Fence* f : e->FindObjectsOfType<battle::Fence>())
          if (f->val > 0.2f && (!pressed || f->val > pressed->val)) pressed = f;
        return pressed && fill.fillAmount() < 0.95f;
      },
      60 * 150))
      << "no fence came under pressure";

  std::string why;
  engine::render::Window* window = OpenWindow(*e, &why);
  ASSERT_NE(window, nullptr) << why;
  const engine::render::Image img = Shoot(*window, *e, "level");
  ASSERT_EQ(img.width, kWidth);
  ASSERT_EQ(img.height, kHeight);
  auto looks = engine::render::LookBook::Load(*e);
  const engine::render::View view = engine::render::View::Of(*e, *looks);

  // The tent, at the camp's centre.
  auto tent = view.Project({0, 1.4f, 0});
  ASSERT_TRUE(tent);
  EXPECT_NEAR(tent->x, kWidth / 2.f, 1);
  Color tentPixel = PixelAtScreen(img, {tent->x, tent->y});
  EXPECT_TRUE(SameShade(tentPixel, looks->Mesh("tent").color)) << Describe(tentPixel);

  // The pressed fence shows its material's pressure colour, not the plain wood.
  engine::Renderer* fenceRenderer = pressed->Renderer();
  ASSERT_NE(fenceRenderer, nullptr);
  const Color pressure = looks->MaterialColor(fenceRenderer->sharedMaterial().get(), {});
  const Color wood = *looks->shaders.at("Fence").base;
  ASSERT_GT(Distance(pressure, wood), 0.15f);
  // Along its top: the enemies standing at it may hide a few of the points.
  int matching = 0, samples = 0;
  for (float along : {-2.2f, -1.65f, -1.1f, -0.55f, 0.f, 0.55f, 1.1f, 1.65f, 2.2f}) {
    auto p = view.Project(pressed->transform().TransformPoint({along, 1.38f, 0}));
    if (!p) continue;
    ++samples;
    Color c = PixelAtScreen(img, {p->x, p->y});
    if (SameShade(c, pressure, 0.1f) && !SameShade(c, wood, 0.05f)) ++matching;
  }
  EXPECT_GE(matching, 3) << "of " << samples << " points on the fence";

  // The health bar: filled as far as its image says, the rest shows the bar's background.
  const engine::Rect r = ScreenRect(fill.gameObject());
  const float f = fill.fillAmount();
  const Color health = looks->Sprite("bar_health")->color;
  Color inside = PixelAtScreen(img, {r.x + r.width * f * 0.5f, r.y + r.height / 2});
  Color beyond = PixelAtScreen(img, {r.x + r.width * (f + (1 - f) / 2), r.y + r.height / 2});
  EXPECT_TRUE(SameShade(inside, health, 0.05f)) << Describe(inside);
  EXPECT_FALSE(SameShade(beyond, health, 0.2f)) << Describe(beyond) << " past the fill at " << f;

  // The add button: its colour around a label in white.
  engine::GameObject& add = Object(battle_ui::kAddButtonName);
  const engine::Rect button = ScreenRect(add);
  ASSERT_TRUE(add.activeInHierarchy());
  Color corner = PixelAtScreen(img, {button.x + 6, button.y + 6});
  EXPECT_TRUE(SameShade(corner, looks->Sprite("button_add")->color, 0.1f)) << Describe(corner);
  engine::GameObject& price = add.transform().Find("Price")->gameObject();
  const int white = CountPixels(img, ScreenRect(price), [](Color c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; });
  EXPECT_GT(white, 20) << "no label drawn on the button";
}

}  // namespace
