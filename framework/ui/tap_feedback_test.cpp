/*
 * Drives the tap effects, the held hand, the scrolling background and the splash text through a
 * stepped test engine. Input goes through the engine's pointer calls or straight into
 * PlayParticle, then frames are stepped and the public fields read back. The frame counts assume
 * 60 frames to a second, so 30 frames stand for half a second.
 */
#include "framework/ui/tap_feedback.h"

#include <gtest/gtest.h>

#include "engine/core/test_support.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "framework/flow/level_manager.h"

namespace framework {
namespace {

TEST(TapFeedbackTest, TheEleventhTapMovesTheFirstRippleAndNonePlayWhileALevelPlays) {
  engine::test::TestEngine e;
  auto* controller = e->CreateObject("ripples").AddComponent<TapFeedbackController>();
  ASSERT_EQ(controller->particleList.size(), 10u);
  auto& input = engine::ui::Input::Of(*e);
  // One tap more than the pool holds. Each tap takes two frames, so the eleven last 22 frames and
  // the first ripple is still running when it is taken again.
  for (int i = 0; i < 11; ++i) {
    input.PointerDown({10.f * i, 5});
    e->Step();
    input.PointerUp({10.f * i, 5});
    e->Step();
  }
  TapFeedback* first = controller->particleList[0];
  EXPECT_TRUE(first->gameObject().activeSelf());
  // The last tap has i = 10, so x = 10 * 10 = 100; the first ripple left its old place at x = 0.
  EXPECT_FLOAT_EQ(first->gameObject().transform().position().x, 100);
  // Ten taps bring the queue round to its first order, and the eleventh sends the first ripple to
  // the back, leaving the second in front.
  EXPECT_EQ(controller->particleQueue.front(), controller->particleList[1]);

  e->RunFrames(70);  // longer than a ripple's second
  for (auto* r : controller->particleList) EXPECT_FALSE(r->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(first->_material.R, 0);

  LevelManager::IsLevelPlaying = true;
  input.PointerDown({3, 3});
  e->Step();
  for (auto* r : controller->particleList) EXPECT_FALSE(r->gameObject().activeSelf());
}

TEST(TapFeedbackTest, ARippleGrowsAlongItsCurveOnGameTimeAndOwnsItsMaterial) {
  engine::test::TestEngine e;
  auto* controller = e->CreateObject("ripples").AddComponent<TapFeedbackController>();
  TapFeedback* a = controller->particleList[0];
  TapFeedback* b = controller->particleList[1];
  // The narrow tolerance matters: 240 / 255 is about 0.9412, which it tells apart from the default
  // colour's 0.94.
  EXPECT_NEAR(a->_material.Color.r, 240 / 255.f, 1e-6);
  controller->PlayParticle({1, 1});
  e->RunFrames(30);  // half of the ripple's second
  EXPECT_NEAR(a->_material.R, 0.5f, 0.02f);
  EXPECT_FLOAT_EQ(b->_material.R, 0);
  e->SetGameTimeScale(0);
  // These 60 frames outlast the half second that remained, so the ripple is still shown only
  // because its clock stands still.
  e->RunFrames(60);
  EXPECT_TRUE(a->gameObject().activeSelf());
}

TEST(TapFeedbackTest, HandSqueezesWhileHeldAndBackgroundScrollsOnGameTime) {
  engine::test::TestEngine e;
  auto& hand = e->CreateObject("hand");
  hand.AddComponent<HandInputController>();
  auto& input = engine::ui::Input::Of(*e);
  input.PointerDown({0, 0});
  e->RunFrames(20);
  EXPECT_NEAR(hand.transform().localScale().x, 0.75f, 1e-4);
  input.PointerUp({0, 0});
  e->RunFrames(20);
  EXPECT_NEAR(hand.transform().localScale().x, 1.f, 1e-4);

  auto& bg = e->CreateObject("bg");
  auto* image = bg.AddComponent<engine::ui::RawImage>();
  auto* anim = bg.AddComponent<BackgroundAnimation>();
  anim->backgroundRectTransform = image;
  anim->xVel = 0.6f;
  anim->yVel = -0.3f;
  e->RunFrames(60);
  // 60 frames are one second, so the window moves by the velocity itself; its size must stay as it
  // was.
  EXPECT_NEAR(image->uvRect().x, 0.6f, 0.02f);
  EXPECT_NEAR(image->uvRect().y, -0.3f, 0.01f);
  EXPECT_FLOAT_EQ(image->uvRect().width, 1);
}

TEST(TapFeedbackTest, SplashTextCyclesEveryHalfGameSecondAndWraps) {
  engine::test::TestEngine e;
  auto& o = e->CreateObject("splash");
  // Kept inactive until loadingText is assigned, because the first text is expected as soon as the
  // object is activated.
  o.SetActive(false);
  auto* text = o.AddComponent<engine::ui::Text>();
  auto* splash = o.AddComponent<SplashLoadingScreen>();
  splash->loadingText = text;
  o.SetActive(true);
  EXPECT_EQ(text->text(), "LOADING.");
  std::vector<std::string> seen;
  for (int i = 0; i < 4; ++i) {
    // 31 frames is just over half a second, so each round sees one change; the surplus adds up to
    // four frames, far from a second change.
    e->RunFrames(31);
    seen.push_back(text->text());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"LOADING..", "LOADING...", "LOADING", "LOADING."}));
}

}  // namespace
}  // namespace framework
