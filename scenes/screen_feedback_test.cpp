// What the screens show on a touch and while something loads: ripples that never take a
// press from the button under them, the splash text and dots, and the loading scene.
#include "scenes/screen_feedback.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/test_support.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/flow/level_manager.h"
#include "framework/flow/loading_animations.h"
#include "framework/ui/tap_feedback.h"

namespace {

// A failed ASSERT here returns from this helper only; the calling test runs on, which is why the
// tests check the objects they look up before using them. The steps afterwards give the load time
// to finish.
void Load(engine::test::TestEngine& e, const char* name, engine::SceneBuilder build) {
  e->RegisterScene(name, std::move(build));
  ASSERT_TRUE(e->LoadSceneAsync(name));
  for (int i = 0; i < 3; ++i) e->Step();
}

TEST(ScreenFeedback, ATapRipplesWhereItLandsAndTheButtonBelowStillTakesIt) {
  engine::test::TestEngine e;
  Load(e, "Taps", [](engine::Scene& scene) {
    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>()->SetReferenceResolution({1080, 1920});
    engine::ui::build::TextButton(canvas, "Button", "button_green", "GO", {0.5f, 0.5f}, {0, 0}, {400, 200});
    // Added to the same scene as the button but on a canvas with a higher sorting order, so the
    // click below has to get past the ripple layer.
    scenes::AddTapRipples(scene);
  });
  engine::GameObject* button = e->Find("Button");
  ASSERT_NE(button, nullptr);
  int clicks = 0;
  // The listener counts through a reference to this local, so clicks must outlive the presses.
  button->GetComponent<engine::ui::Button>()->onClick.AddListener([&] { ++clicks; });
  auto* ripples = e->FindObjectOfType<framework::TapFeedbackController>();
  ASSERT_NE(ripples, nullptr);

  const engine::Vector3 centre = button->GetComponent<engine::ui::RectTransform>()->WorldCenter();
  auto& input = engine::ui::Input::Of(*e);
  input.Click({centre.x, centre.y});
  e->RunFrames(2);
  EXPECT_EQ(clicks, 1);
  // The first tap is expected to use the first entry of the list.
  framework::TapFeedback* first = ripples->particleList[0];
  EXPECT_TRUE(first->gameObject().activeSelf());
  EXPECT_NEAR(first->transform().position().x, centre.x, 1e-3);
  e->RunFrames(30);  // half a ripple: half grown and half faded
  EXPECT_NEAR(first->transform().localScale().x, 0.5f, 0.05f);
  EXPECT_NEAR(first->GetComponent<engine::ui::RawImage>()->color().a, 0.5f, 0.05f);

  // While a level is playing a tap must show no ripple, yet the button still has to count it.
  framework::LevelManager::IsLevelPlaying = true;
  // Lets the first ripple run out; otherwise it could still be active when every entry is checked
  // below.
  e->RunFrames(60);
  input.Click({centre.x, centre.y});
  e->RunFrames(2);
  EXPECT_EQ(clicks, 2);
  for (auto* r : ripples->particleList) EXPECT_FALSE(r->gameObject().activeSelf());
}

TEST(ScreenFeedback, TheSplashCyclesItsTextOverAScrollingBackgroundAndTheLoadingSceneFoldsItsSquare) {
  engine::test::TestEngine e;
  Load(e, "Splash", scenes::AddSplashScreen);
  auto* splash = e->FindObjectOfType<framework::SplashLoadingScreen>();
  ASSERT_NE(splash, nullptr);
  ASSERT_NE(splash->loadingText, nullptr);
  e->RunFrames(31);
  EXPECT_EQ(splash->loadingText->text(), "LOADING..");
  ASSERT_NE(e->FindObjectOfType<framework::LoadingSphereAnimation>(), nullptr);
  auto* background = e->FindObjectOfType<framework::BackgroundAnimation>();
  ASSERT_NE(background, nullptr);
  // The offset starts to grow from the first frames because the splash gives the background a
  // positive xVel.
  EXPECT_GT(background->backgroundRectTransform->uvRect().x, 0);

  // The splash and background pointers belong to the earlier scene and are not used past this
  // load.
  Load(e, scenes::kLoadingScene, scenes::BuildLoadingScene);
  auto* square = e->FindObjectOfType<framework::LoadingSquareAnimation>();
  ASSERT_NE(square, nullptr);
  ASSERT_NE(square->pivot, nullptr);
  // Copied by value, so it keeps the starting colour while the animation recolours the image.
  const engine::Color first = square->images[0]->color();
  e->RunFrames(60 * 6);  // one loop: fold, turn, unfold
  // 270 degrees is the same angle as -90: one loop leaves the pivot a quarter turn from where it
  // began, and the square in another colour.
  EXPECT_NEAR(square->pivot->localEulerAngles().z, 270, 0.5f);
  EXPECT_FALSE(square->images[0]->color() == first);
}

}  // namespace
