/*
 * Drives both loading animations frame by frame on a test engine and compares colours, places and
 * scales with values worked out by hand. Each world struct builds its object tree switched off,
 * adds the component, fills in its fields and only then activates the root, so the component
 * starts on finished data. The tests then advance the engine and read the component's public
 * fields. Sixty frames make a second, so 120 frames cover the two seconds of a fold.
 */
#include "framework/flow/loading_animations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/test_support.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace framework {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Compares channel by channel with a tolerance, as tweened colours rarely land exactly. A NaN
// channel fails its comparison, so a broken colour never counts as the same.
bool Same(Color a, Color b, float eps = 1e-3f) {
  return std::abs(a.r - b.r) < eps && std::abs(a.g - b.g) < eps && std::abs(a.b - b.b) < eps && std::abs(a.a - b.a) < eps;
}

engine::ui::Image& Piece(GameObject& parent, const char* name, Vector2 at) {
  GameObject& g = engine::ui::CreateUIObject(parent, name);
  auto& r = *g.GetComponent<engine::ui::RectTransform>();
  r.SetSizeDelta({40, 40});
  r.SetAnchoredPosition(at);
  return *g.AddComponent<engine::ui::Image>();
}

struct SquareWorld {
  engine::test::TestEngine e;
  LoadingSquareAnimation* square = nullptr;
  std::vector<Color> colors{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};

  explicit SquareWorld(bool withColors = true) {
    GameObject& canvas = e->CreateObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    GameObject& root = engine::ui::CreateUIObject(canvas, "Square");
    // Off until the children and colours are in place; activating at the end of the constructor
    // lets the component find them all.
    root.SetActive(false);
    Piece(root, "A", {40, 40});
    Piece(root, "B", {40, -40});
    Piece(root, "C", {-40, -40});
    // Pivot has to come after the three loose pieces, and Corner before the fourth piece, because
    // the component takes its children by order.
    GameObject& pivot = engine::ui::CreateUIObject(root, LoadingSquareAnimation::kPivot);
    GameObject& corner = engine::ui::CreateUIObject(pivot, LoadingSquareAnimation::kCorner);
    corner.GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({-40, 40});
    Piece(pivot, "D", {-40, 40});
    square = root.AddComponent<LoadingSquareAnimation>();
    if (withColors) square->colors = colors;
    root.SetActive(true);
    // One frame runs the component's start, so a test can read its images and first colour
    // straight after construction.
    e->Step();
  }
};

TEST(LoadingSquareTest, ColoursCycleOnceALoopAndTheCornerTakesEachInHalfTheTurn) {
  SquareWorld w;
  LoadingSquareAnimation& s = *w.square;
  for (auto* image : s.images) ASSERT_NE(image, nullptr);
  for (auto* image : s.images) EXPECT_TRUE(Same(image->color(), w.colors[0]));
  // The first colour is already in use, and the index points at the one to take next.
  EXPECT_EQ(s.colorIndex, 1);
  // After one loop the second image should stand where the third began, so that place is noted
  // before anything moves.
  const engine::Vector3 secondPlace = s.positions[2];

  // One loop: fold 2 s, turn (0.6 x 2 s), unfold 2 s.
  std::vector<int> cornerColours;
  for (int loop = 0; loop < 3; ++loop) {
    // 150 frames are 2.5 s: the 2 s fold and 0.5 s of the 1.2 s turn. The middle of the turn comes
    // at frame 156, so the next colour must not be complete yet.
    w.e->RunFrames(120 + 30);  // folded, and a quarter into the turn
    EXPECT_FALSE(Same(s.images[0]->color(), w.colors[static_cast<std::size_t>((loop + 1) % 3)])) << loop;
    // This reaches frame 182, after the middle of the turn at 156 and before its end at 192.
    w.e->RunFrames(32);  // half the turn
    for (int k = 0; k < 3; ++k)
      if (Same(s.images[0]->color(), w.colors[static_cast<std::size_t>(k)])) cornerColours.push_back(k);
    EXPECT_TRUE(Same(s.images[1]->color(), s.images[0]->color())) << loop;
    // The pass totals 150 + 32 + 130 = 312 frames, or 5.2 s, exactly one loop, so each pass begins
    // at the same phase.
    w.e->RunFrames(10 + 120);
    if (loop == 0) {
      // The pieces stand one place on, at full size again.
      EXPECT_NEAR(engine::Vector3::Distance(s.images[1]->transform().position(), secondPlace), 0, 0.01f);
      EXPECT_NEAR(s.images[1]->transform().lossyScale().x, 1, 1e-3);
    }
  }
  // A half-blended colour would have matched no entry and left this list short. The last 0 shows
  // the index wrapping after three colours.
  EXPECT_EQ(cornerColours, (std::vector<int>{1, 2, 0}));
}

TEST(LoadingSquareTest, WithoutColoursOrPiecesItNeitherCrashesNorStalls) {
  SquareWorld bare(/*withColors=*/false);
  // Longer than a whole loop of 312 frames, so the run passes the point where a next colour would
  // be due.
  bare.e->RunFrames(400);
  EXPECT_EQ(bare.square->colorIndex, 0);

  engine::test::TestEngine e;
  // The capture has to exist before the component does, or a message logged at its start would be
  // missed.
  engine::log::Capture capture;
  e->CreateObject("Empty").AddComponent<LoadingSquareAnimation>();
  e->RunFrames(5);
  EXPECT_TRUE(capture.Contains("LoadingSquareAnimation: needs"));
}

struct DotsWorld {
  engine::test::TestEngine e;
  GameObject* root = nullptr;
  LoadingSphereAnimation* dots = nullptr;
  Color left{1, 0, 0, 1}, right{0, 0, 1, 1};

  // Makes one dot for each x, all at height 0. Unlike SquareWorld it steps no frame, so tests see
  // the dots before any hop.
  explicit DotsWorld(std::vector<float> xs, float speed = 5) {
    GameObject& canvas = e->CreateObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    root = &engine::ui::CreateUIObject(canvas, "Dots");
    root->SetActive(false);
    for (std::size_t i = 0; i < xs.size(); ++i) Piece(*root, ("Dot" + std::to_string(i)).c_str(), {xs[i], 0});
    dots = root->AddComponent<LoadingSphereAnimation>();
    dots->speed = speed;
    dots->startColor = left;
    dots->endColor = right;
    root->SetActive(true);
  }
  Vector2 At(std::size_t i) const { return dots->rectTransforms[i]->anchoredPosition(); }
};

TEST(LoadingSphereTest, DotsHopOverTheFirstAndBackColouredByWhereTheyStand) {
  DotsWorld w({-100, 0, 100});
  ASSERT_EQ(w.dots->rectTransforms.size(), 3u);
  EXPECT_FLOAT_EQ(w.dots->maxDistance, 200);
  EXPECT_TRUE(Same(w.dots->rectTransformImages[0]->color(), w.left));
  EXPECT_TRUE(Same(w.dots->rectTransformImages[2]->color(), w.right));

  // Each extreme starts at its dot's resting value, so only real movement can change it.
  float lowestX2 = 100, highestY1 = 0, lowestY2 = 0, highestX0 = -100;
  for (int f = 0; f < 60; ++f) {
    // The colours follow the places where the frame found the dots, before its tweens ran.
    std::vector<float> xs;
    for (std::size_t i = 0; i < 3; ++i) xs.push_back(w.At(i).x);
    w.e->Step();
    lowestX2 = std::min(lowestX2, w.At(2).x);
    highestY1 = std::max(highestY1, w.At(1).y);
    lowestY2 = std::min(lowestY2, w.At(2).y);
    highestX0 = std::max(highestX0, w.At(0).x);
    // Each dot's colour follows its place in the row.
    for (std::size_t i = 0; i < 3; ++i) {
      // The share of the left colour falls along the row: x = -100 gives 1, x = 0 gives 0.5 and x
      // = 100 gives 0. The clamp keeps a dot outside the row on an end colour.
      const float t = std::clamp((100 - xs[i]) / 200, 0.f, 1.f);
      EXPECT_TRUE(Same(w.dots->rectTransformImages[i]->color(), Color::Lerp(w.right, w.left, t))) << f;
    }
  }
  EXPECT_NEAR(lowestX2, 0, 0.5f);     // hopped onto the middle place
  EXPECT_GT(highestY1, 50);            // over the first dot
  EXPECT_LT(lowestY2, -50);            // and under it on the way back
  EXPECT_GT(highestX0, 0);             // the first dot slid out toward the last place

  // Enabling again puts every dot back at its place.
  w.root->SetActive(false);
  // The places are read before the next step, so enabling itself must restore them: -100, 0 and
  // 100.
  w.root->SetActive(true);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(w.At(i).x, -100 + 100 * static_cast<float>(i));
  w.e->Step();
  EXPECT_FLOAT_EQ(w.At(2).x, 100);  // the routine waits a frame before the first hop
}

TEST(LoadingSphereTest, ALoneDotOrASpeedOfZeroGiveNoBrokenColourAndNoEndlessTween) {
  // A single dot makes a row of zero width, where a plain division by the width would give NaN. It
  // is expected to take the start colour.
  DotsWorld lone({0});
  lone.e->RunFrames(10);
  const Color c = lone.dots->rectTransformImages[0]->color();
  EXPECT_FALSE(std::isnan(c.r));
  EXPECT_TRUE(Same(c, lone.left));

  engine::log::Capture capture;
  DotsWorld still({-100, 100}, 0);
  still.e->RunFrames(10);
  EXPECT_FLOAT_EQ(still.At(0).x, -100);
  EXPECT_TRUE(capture.Contains("LoadingSphereAnimation: needs"));
}

}  // namespace
}  // namespace framework
