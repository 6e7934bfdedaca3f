/*
 * Checks the copy-on-access rule of renderer materials, the blend shape, trail and line renderers,
 * and gradient evaluation. The static assertions fail the build, not a test run, if a type stops
 * fitting the tween concepts.
 */
#include "engine/anim/renderer.h"

#include <gtest/gtest.h>

#include "engine/anim/gradient.h"
#include "engine/anim/line_renderer.h"
#include "engine/anim/skinned_mesh_renderer.h"
#include "engine/anim/sprite_renderer.h"
#include "engine/anim/trail_renderer.h"
#include "engine/core/test_support.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace {

// Colour, fade and blend-shape tweens take these.
static_assert(ColorTarget<Material> && NamedColorTarget<Material>);
static_assert(ColorTarget<SpriteRenderer>);
static_assert(BlendShapeTarget<SkinnedMeshRenderer>);

TEST(Renderer, OwnMaterialIsACopyOfTheSharedOne) {
  test::TestEngine e;
  auto shared = std::make_shared<Material>("Enemy");
  shared->SetColor("_Color", Color::red());
  auto* a = e->CreateObject("a").AddComponent<MeshRenderer>();
  auto* b = e->CreateObject("b").AddComponent<MeshRenderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);

  // The first material() call replaces a's slot with a copy, so the blue goes to that copy while
  // the shared material and b stay red.
  a->material()->SetColor(Color::blue());
  EXPECT_EQ(a->material()->name(), "Enemy (Instance)");
  EXPECT_EQ(a->material(), a->material());  // made once
  EXPECT_EQ(shared->color(), Color::red());
  EXPECT_EQ(b->sharedMaterial(), shared);

  // Set after a took its copy, so the property reaches b, which still holds the shared material,
  // but not a.
  shared->SetFloat("_Flash", 1);
  EXPECT_FLOAT_EQ(b->sharedMaterial()->GetFloat("_Flash"), 1);
  EXPECT_FLOAT_EQ(a->material()->GetFloat("_Flash"), 0);
  EXPECT_FALSE(a->material()->HasProperty("_Flash"));
}

TEST(Renderer, BlendShapesTrailsAndLines) {
  test::TestEngine e;
  GameObject& g = e->CreateObject("g");
  auto* skin = g.AddComponent<SkinnedMeshRenderer>();
  skin->SetBlendShapes({"Open", "Close"});
  skin->SetBlendShapeWeight(1, 75);
  EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(1), 75);
  EXPECT_EQ(skin->GetBlendShapeIndex("Close"), 1);
  {
    log::Capture cap;
    skin->SetBlendShapeWeight(2, 10);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "out of range"));
  }

  auto* trail = g.AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  trail->SetStartColor(Color(1, 0, 0, 0.5f));
  EXPECT_EQ(trail->startColor(), Color(1, 0, 0, 0.5f));
  // Setting the start colour changes the first keys only, so the end keeps its default white.
  EXPECT_EQ(trail->endColor(), Color::white());
  for (int i = 0; i < 60; ++i) {
    // Each step of 0.2 exceeds the default minVertexDistance of 0.1, so every frame adds a point.
    g.transform().Translate({0.2f, 0, 0});
    e->Step();
  }
  // About half a second of points at one per frame.
  EXPECT_NEAR(trail->positionCount(), 31, 1);
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
  EXPECT_EQ(trail->clearCount(), 1);

  auto* line = g.AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(1, {1, 2, 3});
  EXPECT_EQ(line->GetPosition(1), Vector3(1, 2, 3));
  log::Capture cap;
  line->SetPosition(5, {});
  EXPECT_TRUE(cap.Contains(LogLevel::Error, "out of bounds"));
}

TEST(Gradient, BlendsBetweenKeysAndHoldsOutside) {
  Gradient g;
  g.SetKeys({{Color::black(), 0.25f}, {Color::white(), 0.75f}}, {{0, 0}, {1, 1}});
  EXPECT_EQ(g.Evaluate(0), Color(0, 0, 0, 0));
  // 0.5 lies halfway between the colour keys at 0.25 and 0.75, and halfway between the alpha keys
  // at 0 and 1, so both blends give 0.5.
  Color mid = g.Evaluate(0.5f);
  EXPECT_NEAR(mid.r, 0.5f, 1e-5f);
  EXPECT_NEAR(mid.a, 0.5f, 1e-5f);
  EXPECT_EQ(g.Evaluate(1), Color::white());
  g.mode = GradientMode::Fixed;
  // Fixed mode does not blend: between the black key at 0.25 and the white key at 0.75 it takes
  // the later one, so red is 1.
  EXPECT_EQ(g.Evaluate(0.5f).r, 1);
}

}  // namespace
