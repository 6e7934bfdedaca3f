/*
 * Runs tweens of interface parts, sprites, materials and blend-shape weights in a test engine and
 * checks the values they write partway and at the end. The fixture builds a new canvas and panel
 * for each test, which starts tweens, steps frames and reads the targets back. The midpoint
 * figures rely on linear easing and on frames of 1/60 second, so 30 frames are half of a
 * one-second tween.
 */
#include <gtest/gtest.h>

#include "engine/anim/material.h"
#include "engine/anim/sprite_renderer.h"
#include "engine/core/test_support.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

using namespace engine;
using namespace engine::ui;

namespace {

class UiTweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject& c = e->CreateObject("Canvas");
    c.AddComponent<Canvas>();
    GameObject& g = CreateUIObject(c, "panel");
    panel = &g;
    rect = g.GetComponent<RectTransform>();
  }
  // Holds the canvas and panel, so the two raw pointers below are good only while it lives.
  test::TestEngine e;
  GameObject* panel = nullptr;
  RectTransform* rect = nullptr;
};

TEST_F(UiTweenTest, RectanglePositionAndSizeTweens) {
  rect->SetAnchoredPosition({0, -190});
  AnchorPos(*rect, {0, 0}, 0.5f).SetEase(Ease::Linear);
  SizeDelta(*rect, {300, 300}, 0.5f).SetEase(Ease::Linear);
  e->RunFrames(15);
  // Halfway, y is -190 + 190 * 0.5 = -95, and the width has gone from its initial 100 to 100 + 200
  // * 0.5 = 200.
  EXPECT_NEAR(rect->anchoredPosition().y, -95, 1e-3f);
  EXPECT_NEAR(rect->sizeDelta().x, 200, 1e-3f);
  e->RunFrames(15);
  EXPECT_EQ(rect->anchoredPosition(), (Vector2{0, 0}));
  EXPECT_EQ(rect->sizeDelta(), (Vector2{300, 300}));

  AnchorPosX(*rect, -190, 1);
  Scale(panel->transform(), 2, 1);
  e->Step();
  // Tweens of the rectangle and of the transform share the object as target.
  EXPECT_TRUE(TweenSystem::Of(*e).IsTweening(*rect));
  // The 2 are AnchorPosX and Scale; the first pair has already run its full 0.5 s.
  EXPECT_EQ(TweenSystem::Of(*e).KillTweensOf(static_cast<const Component&>(*rect)), 2);
}

TEST_F(UiTweenTest, GraphicColourFadeAndFillTweensKeepWhatTheyDoNotTween) {
  auto* image = panel->AddComponent<Image>();
  image->SetColor({1, 0, 0, 1});
  auto* label = CreateUIObject(*panel, "label").AddComponent<Text>();
  auto* group = panel->AddComponent<CanvasGroup>();
  image->SetFillAmount(0);
  Fade(*image, 0, 1).SetEase(Ease::Linear);
  ColorTo(*label, Color{0, 0, 1, 1}, 1).SetEase(Ease::Linear);
  FillAmount(*image, 2, 1).SetEase(Ease::Linear);  // clamped by the image
  Fade(*group, 0.5f, 1).SetEase(Ease::Linear);
  e->RunFrames(30);
  EXPECT_NEAR(image->color().a, 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(image->color().r, 1);
  // The label starts white, so red is halfway from 1 to 0 while blue goes from 1 to 1.
  EXPECT_NEAR(label->color().r, 0.5f, 1e-3f);
  EXPECT_NEAR(label->color().b, 1, 1e-3f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1);
  EXPECT_NEAR(group->alpha(), 0.75f, 1e-3f);
  EXPECT_EQ(KillTweens(*image), 2);  // the fade and the fill, not the label's colour
  e->RunFrames(30);
  // The killed fade stays where it stopped, while the label's tween runs on to red 0.
  EXPECT_NEAR(image->color().a, 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(label->color().r, 0);
}

TEST_F(UiTweenTest, GraphicTweenEndsWithItsGraphic) {
  auto* image = panel->AddComponent<Image>();
  int kills = 0;
  Tween t = Fade(*image, 0, 1).OnKill([&] { ++kills; });
  e->RunFrames(5);
  // Only 5 of the fade's 60 frames have run, so it is the destruction that ends it, and OnKill
  // must run exactly once.
  e->Destroy(image);
  e->RunFrames(5);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(kills, 1);
}

// Meets BlendShapeTarget with its two methods and KnowsEngine through Component, so the call
// without an engine argument accepts it. Indices run from 0 to 3.
struct Skin : Component {
  float weights[4] = {0, 0, 0, 0};
  float GetBlendShapeWeight(int i) const { return weights[i]; }
  void SetBlendShapeWeight(int i, float w) { weights[i] = w; }
};

TEST_F(UiTweenTest, BlendShapeWeightOfAnyRendererWithWeights) {
  auto* skin = e->CreateObject("tent").AddComponent<Skin>();
  skin->weights[2] = 100;
  BlendShapeWeight(*skin, 2, 0, 1).SetEase(Ease::Linear);
  e->RunFrames(15);
  // A quarter of the second has passed: 100 - 100 * 0.25 = 75.
  EXPECT_NEAR(skin->weights[2], 75, 1e-3f);
  EXPECT_FLOAT_EQ(skin->weights[1], 0);
}

TEST_F(UiTweenTest, MaterialAndSpriteColoursAreTypedTargetsToo) {
  auto material = std::make_shared<Material>("focus");
  material->SetColor("_OverlayColor", {0.2f, 0.3f, 0.4f, 1});
  Tween t = Fade(*e, *material, "_OverlayColor", 0, 0.8f).SetEase(Ease::Linear);
  FloatTo(*e, *material, "_Glossiness", 1, 0.8f).SetEase(Ease::Linear);
  auto* sprite = e->CreateObject("coin").AddComponent<SpriteRenderer>();
  ColorTo(*sprite, Color{0, 0, 0, 1}, 0.8f).SetEase(Ease::Linear);
  e->RunFrames(24);
  // 24 frames are 0.4 s, half of 0.8 s. The fade rewrites the whole colour with a new alpha, so
  // green must still be 0.3.
  EXPECT_NEAR(material->GetColor("_OverlayColor").a, 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(material->GetColor("_OverlayColor").g, 0.3f);
  EXPECT_NEAR(material->GetFloat("_Glossiness"), 0.5f, 1e-3f);
  EXPECT_NEAR(sprite->color().r, 0.5f, 1e-3f);
  material.reset();  // the last owner let go: the tweens end with it
  e->Step();
  EXPECT_FALSE(t.IsActive());
}

}  // namespace
