/*
 * Checks rectangle layout, canvas scaling, group gating, text stripping and slider values against
 * numbers worked out by hand. The layout tests build on a canvas with a 1080x1920 reference whose
 * pivot is its centre, so its local origin is screen pixel (540, 960) and world positions read as
 * screen pixels.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "engine/core/test_support.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

using namespace engine;
using namespace engine::ui;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

// Google Test builds a new fixture for each test, so the engine and its objects start afresh every
// time.
class RectTest : public ::testing::Test {
 protected:
  Canvas& MakeCanvas() {
    GameObject& g = e->CreateObject("Canvas");
    return *g.AddComponent<Canvas>();
  }
  test::TestEngine e;
};

TEST_F(RectTest, CornerAnchoredRectOnTheReferenceCanvasIsInScreenPixels) {
  Canvas& canvas = MakeCanvas();
  GameObject& panel = CreateUIObject(canvas.gameObject(), "panel");
  RectTransform& r = *panel.GetComponent<RectTransform>();
  r.SetAnchors({0, 1}, {0, 1});
  r.SetPivot({0, 1});
  r.SetSizeDelta({200, 100});
  // Anchor point and pivot are both upper-left corners: (0, 1920) plus (10, -20) puts the top edge
  // at 1900 and the bottom, 100 lower, at 1800.
  r.SetAnchoredPosition({10, -20});
  auto c = r.WorldCorners();
  ExpectNear(c[0], {10, 1800, 0});
  ExpectNear(c[1], {10, 1900, 0});
  ExpectNear(c[2], {210, 1900, 0});
  ExpectNear(c[3], {210, 1800, 0});
  EXPECT_EQ(r.rect(), (Rect{0, -100, 200, 100}));

  // A stretched child with a margin fills its parent less the margin.
  GameObject& fill = CreateUIObject(panel, "fill");
  RectTransform& f = *fill.GetComponent<RectTransform>();
  f.SetAnchors({0, 0}, {1, 1});
  // With the pivot in the middle, the negative delta takes 10 from each side, so the lower-left
  // corner goes from (10, 1800) to (20, 1810).
  f.SetSizeDelta({-20, -20});
  f.SetAnchoredPosition({0, 0});
  EXPECT_EQ(f.size(), (Vector2{180, 80}));
  ExpectNear(f.WorldCorners()[0], {20, 1810, 0});
}

TEST_F(RectTest, CanvasScalesFromTheReferenceResolution) {
  struct Case {
    int w, h;
    float match;
    float scale;
    ScaleMode mode = ScaleMode::ScaleWithScreenSize;
  };
  // At match 0 the width's ratio to 1080 decides, at 1 the height's to 1920. Expand takes the
  // smaller: 1536 / 1080 = 1.4222 and 2048 / 1920 = 1.0667 give 1.0667.
  const Case cases[] = {
      {1080, 1920, 0.5f, 1},
      {540, 960, 0.5f, 0.5f},
      {1080, 1080, 0.5f, 0.75f},  // sqrt(1 * 0.5625)
      {1080, 1080, 0.f, 1},
      {1080, 1080, 1.f, 0.5625f},
      // Expand: the whole reference fits, whichever side is short.
      {540, 1170, 0.5f, 0.5f, ScaleMode::Expand},    // a tall phone: room above and below
      {720, 1280, 0.5f, 0.6667f, ScaleMode::Expand}, // the reference's shape
      {1536, 2048, 0.5f, 1.0667f, ScaleMode::Expand},  // a tablet: room at the sides
  };
  for (const Case& c : cases) {
    e->screenWidth = c.w;
    e->screenHeight = c.h;
    Canvas& canvas = MakeCanvas();
    canvas.SetScaleMode(c.mode);
    canvas.SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4f) << c.w << "x" << c.h << " match " << c.match;
    // Whatever the scale, the canvas must cover exactly the screen. The tolerance is wider since
    // floats near 2000 lie about 0.0001 apart and roundings add up.
    auto corners = canvas.rectTransform().WorldCorners();
    ExpectNear(corners[0], {0, 0, 0}, 0.01f);
    ExpectNear(corners[2], {static_cast<float>(c.w), static_cast<float>(c.h), 0}, 0.01f);
    e->Destroy(&canvas.gameObject());
    e->Step();
  }
}

TEST_F(RectTest, AnchoredPositionAndTransformAreOneTruth) {
  Canvas& canvas = MakeCanvas();
  GameObject& g = CreateUIObject(canvas.gameObject(), "g");
  RectTransform& r = *g.GetComponent<RectTransform>();
  r.SetAnchors({1, 0}, {1, 0});  // lower-right corner: anchor point (540, -960) from the centre
  r.SetAnchoredPosition({-50, 50});
  ExpectNear(g.transform().localPosition(), {490, -910, 0});
  g.transform().SetLocalPosition({400, -900, 3});
  EXPECT_EQ(r.anchoredPosition(), (Vector2{-140, 60}));
  r.SetAnchoredPosition({-140, 70});
  EXPECT_FLOAT_EQ(g.transform().localPosition().z, 3);  // depth is the transform's own
  // World (1070, 10) is local (530, -950) from the canvas's centre, which lies (-10, 10) from the
  // anchor point (540, -960).
  g.transform().SetPosition({1080 - 10, 10, 0});  // world = screen pixels
  EXPECT_EQ(r.anchoredPosition(), (Vector2{-10, 10}));
}

TEST_F(RectTest, ChildrenKeepTheirAnchoredPositionsWhenTheParentChanges) {
  Canvas& canvas = MakeCanvas();
  GameObject& panel = CreateUIObject(canvas.gameObject(), "panel");
  RectTransform& p = *panel.GetComponent<RectTransform>();
  p.SetSizeDelta({400, 200});
  GameObject& badge = CreateUIObject(panel, "badge");
  RectTransform& b = *badge.GetComponent<RectTransform>();
  b.SetAnchors({1, 1}, {1, 1});
  b.SetSizeDelta({20, 20});
  b.SetAnchoredPosition({-10, -10});
  GameObject& bg = CreateUIObject(panel, "bg");
  RectTransform& s = *bg.GetComponent<RectTransform>();
  s.SetAnchors({0, 0}, {1, 1});
  s.SetSizeDelta({0, 0});

  // The panel's upper-right corner is (200, 100) from the screen's centre, and the badge's pivot
  // lies 10 inside it on both axes. At 600x300 the corner is at (300, 150), hence (290, 140)
  // below.
  ExpectNear(badge.transform().position(), {540 + 190, 960 + 90, 0});
  p.SetSizeDelta({600, 300});
  EXPECT_EQ(b.anchoredPosition(), (Vector2{-10, -10}));
  ExpectNear(badge.transform().position(), {540 + 290, 960 + 140, 0});
  EXPECT_EQ(s.size(), (Vector2{600, 300}));
  // The panel's position stays at (540, 960) while its lower-left corner moves onto it, so the
  // upper-right corner is (600, 300) away and the badge (590, 290).
  p.SetPivot({0, 0});  // the panel's rectangle moves up and right of its position
  ExpectNear(badge.transform().position(), {540 + 590, 960 + 290, 0});
}

TEST_F(RectTest, OffsetsMoveOneEdge) {
  Canvas& canvas = MakeCanvas();
  GameObject& g = CreateUIObject(canvas.gameObject(), "g");
  RectTransform& r = *g.GetComponent<RectTransform>();
  r.SetAnchors({0, 0}, {1, 1});
  r.SetSizeDelta({0, 0});
  r.SetAnchoredPosition({0, 0});
  // Together the two setters leave a delta of (-40, -60) on 1080x1920, hence 1040x1860. The second
  // must not shift the corner set by the first, which the world corners check.
  r.SetOffsetMin({10, 20});
  r.SetOffsetMax({-30, -40});
  EXPECT_EQ(r.size(), (Vector2{1040, 1860}));
  ExpectNear(r.WorldCorners()[0], {10, 20, 0});
  ExpectNear(r.WorldCorners()[2], {1050, 1880, 0});
  r.SetSizeWithCurrentAnchors(Axis::Horizontal, 500);
  EXPECT_FLOAT_EQ(r.size().x, 500);
}

TEST_F(RectTest, CanvasGroupsMultiplyAndGateTheirBranch) {
  Canvas& canvas = MakeCanvas();
  GameObject& outer = CreateUIObject(canvas.gameObject(), "outer");
  GameObject& inner = CreateUIObject(outer, "inner");
  GameObject& leaf = CreateUIObject(inner, "leaf");
  auto* image = leaf.AddComponent<Image>();
  image->SetColor({1, 0.5f, 0.5f, 0.8f});
  auto* og = outer.AddComponent<CanvasGroup>();
  auto* ig = inner.AddComponent<CanvasGroup>();
  og->SetAlpha(0.5f);
  ig->SetAlpha(0.5f);
  // Both groups multiply into the alpha, 0.8 * 0.5 * 0.5 = 0.2, while the colour channels stay as
  // set.
  EXPECT_NEAR(image->FinalColor().a, 0.2f, 1e-6f);
  EXPECT_FLOAT_EQ(image->FinalColor().g, 0.5f);
  og->SetInteractable(false);
  EXPECT_FALSE(GroupsAllowInteraction(leaf));
  // Ignoring its parents shuts out the outer group's refusal and its alpha, leaving 0.8 * 0.5 =
  // 0.4.
  ig->SetIgnoreParentGroups(true);
  EXPECT_TRUE(GroupsAllowInteraction(leaf));
  EXPECT_NEAR(image->FinalColor().a, 0.4f, 1e-6f);
  // A disabled group loses its ignore flag too, so the outer refusal reaches the leaf again.
  ig->SetEnabled(false);
  EXPECT_FALSE(GroupsAllowInteraction(leaf));
  og->SetBlocksRaycasts(false);
  EXPECT_FALSE(GroupsAllowRaycasts(leaf));
  og->SetAlpha(7);
  EXPECT_FLOAT_EQ(og->alpha(), 1);
}

// Controls ask their groups every frame, and while no group anywhere fades, refuses or lets
// raycasts through the answer is known at once: every change of a group, its arrival and its
// end must still count.
TEST_F(RectTest, AGroupGatesItsBranchFromItsFirstRefusalUntilItIsGone) {
  Canvas& canvas = MakeCanvas();
  GameObject& outer = CreateUIObject(canvas.gameObject(), "outer");
  GameObject& leaf = CreateUIObject(outer, "leaf");
  GameObject& other = CreateUIObject(canvas.gameObject(), "other");
  EXPECT_TRUE(GroupsAllowInteraction(leaf));
  auto* group = outer.AddComponent<CanvasGroup>();
  EXPECT_TRUE(GroupsAllowInteraction(leaf));
  group->SetInteractable(false);
  group->SetBlocksRaycasts(false);
  group->SetAlpha(0.25f);
  EXPECT_FALSE(GroupsAllowInteraction(leaf));
  EXPECT_FALSE(GroupsAllowRaycasts(leaf));
  EXPECT_FLOAT_EQ(GroupAlpha(leaf), 0.25f);
  EXPECT_TRUE(GroupsAllowInteraction(other));
  EXPECT_TRUE(GroupsAllowRaycasts(other));
  EXPECT_FLOAT_EQ(GroupAlpha(other), 1);
  // Setting the same value twice must count once: a tally lowered by both calls would miss the
  // refusal that follows.
  group->SetInteractable(true);
  group->SetInteractable(true);
  EXPECT_TRUE(GroupsAllowInteraction(leaf));
  group->SetInteractable(false);
  EXPECT_FALSE(GroupsAllowInteraction(leaf));

  // A second group refuses in another branch while the first is destroyed: the end of one must
  // free its own branch without clearing the other's refusal.
  auto* second = other.AddComponent<CanvasGroup>();
  second->SetInteractable(false);
  e->Destroy(group);
  e->Step();
  EXPECT_TRUE(GroupsAllowInteraction(leaf));
  EXPECT_TRUE(GroupsAllowRaycasts(leaf));
  EXPECT_FLOAT_EQ(GroupAlpha(leaf), 1);
  EXPECT_FALSE(GroupsAllowInteraction(other)) << "the group that is left still counts";
}

TEST_F(RectTest, TextKeepsRichTextTagsAndCanStripThem) {
  GameObject& g = e->CreateObject("label");
  auto* t = g.AddComponent<Text>();
  // The lone angle brackets around a spaced b are plain text and must survive the stripping.
  t->SetText("<color=red>ERR</color> a < b > c <b>now</b>");
  EXPECT_EQ(t->text(), "<color=red>ERR</color> a < b > c <b>now</b>");
  EXPECT_EQ(t->PlainText(), "ERR a < b > c now");
  t->SetBold(true);
  EXPECT_TRUE(t->bold());
  t->SetRichText(false);
  EXPECT_EQ(t->PlainText(), t->text());
}

TEST_F(RectTest, SliderClampsItsValueAndShowsItWithTheFill) {
  Canvas& canvas = MakeCanvas();
  GameObject& g = CreateUIObject(canvas.gameObject(), "bar");
  auto* slider = g.AddComponent<Slider>();
  GameObject& fill = CreateUIObject(g, "fill");
  slider->SetFillRect(fill.GetComponent<RectTransform>());
  slider->SetMinValue(0);
  slider->SetMaxValue(200);
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  slider->SetValue(50);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
  EXPECT_EQ(fill.GetComponent<RectTransform>()->anchorMax(), (Vector2{0.25f, 1}));
  // 500 is clamped and reported as 200; setting 200 again changes nothing and the next call is
  // silent, so the listener hears just 50 and 200.
  slider->SetValue(500);
  EXPECT_FLOAT_EQ(slider->value(), 200);
  slider->SetValue(200);
  slider->SetValueWithoutNotify(10);
  EXPECT_EQ(seen, (std::vector<float>{50, 200}));
  // Minimum and maximum are now both 0, where the plain formula would divide 0 by 0; the
  // normalised value must still be 0.
  slider->SetMaxValue(0);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0);
}

}  // namespace
