/*
 * Checks the debug functions by reading back what they leave behind: the lines held by DebugDraw,
 * and the components of the objects they return. Each test makes its own engine and, apart from
 * the one for the switched-off case, sets the developer switch before calling anything. Lines pile
 * up within a frame and vanish with steps, so the order of draws, steps and counts matters. The
 * last test covers the SceneAnalyzerObject searches by material and vertex count.
 */
#include "devtools/debug_functions.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle_ui/in_game_ui.h"
#include "battle_ui/in_game_ui_manager.h"
#include "devtools/scene_analyzer_object.h"
#include "engine/anim/mesh_filter.h"
#include "engine/anim/renderer.h"
#include "engine/anim/sprite_renderer.h"
#include "engine/core/test_support.h"
#include "engine/path/camera.h"
#include "engine/platform/debug_draw.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/developer_switch.h"

using namespace framework;
using namespace devtools;
using engine::Color;
using engine::Vector3;
using engine::platform::DebugDraw;
using engine::platform::DebugLine;

namespace {

// Compares each component within a thousandth, since rotations and path points carry rounding
// errors.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST(DebugFunctions, NothingWithoutTheDeveloperSwitch) {
  engine::test::TestEngine e;
  DebugFunctions::DebugDrawLines({}, 1, {{0, 0, 0}, {1, 0, 0}});
  DebugFunctions::DebugDrawCircle({}, 1, Color::white(), 8);
  DebugFunctions::DrawArrowGizmos({}, {1, 0, 0}, 1);
  // One check after three draws: a line from any of them would fail it.
  EXPECT_TRUE(DebugDraw::Of(*e).lines().empty());
  EXPECT_EQ(DebugFunctions::CreateWorldSprite("S", Vector3::one(), {}, nullptr, "dot", 0), nullptr);
  EXPECT_EQ(DebugFunctions::CreateDebugUIButton([] {}, 0, "x"), nullptr);
  EXPECT_FALSE(DebugFunctions::IsPointerOverUI());
  auto* analyzer = e->CreateObject("Analyzer").AddComponent<SceneAnalyzerObject>();
  // With the switch on this renderer would match, having one material and a limit of 0, so the
  // empty result comes from the switch.
  e->CreateObject("R").AddComponent<engine::MeshRenderer>()->SetSharedMaterials({std::make_shared<engine::Material>()});
  EXPECT_TRUE(analyzer->FindMaterialMoreThan(0).empty());
}

TEST(DebugFunctions, LinesCirclesAndArrows) {
  engine::test::TestEngine e;
  DeveloperSwitch::Set(true);
  auto& debug = DebugDraw::Of(*e);

  // Points scaled and moved; black unless told; gone once their time is over.
  DebugFunctions::DebugDrawLines({1, 0, 0}, 2, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {0, 0, 0, 1}, 0.5f);
  // Three points make two lines. The second point, (1, 0, 0), becomes 1 + 1 * 2 = 3 on x.
  ASSERT_EQ(debug.lines().size(), 2u);
  ExpectNear(debug.lines()[0].from, {1, 0, 0});
  ExpectNear(debug.lines()[0].to, {3, 0, 0});
  ExpectNear(debug.lines()[1].to, {3, 2, 0});
  EXPECT_EQ(debug.lines()[1].color, (Color{0, 0, 0, 1}));
  // Enough steps to outlast the half second given above.
  for (int i = 0; i < 40; ++i) e->Step();
  EXPECT_TRUE(debug.lines().empty());

  // A circle: divisions + 1 chords, every end on the circle; no divisions, no circle.
  DebugFunctions::DebugDrawCircle({5, 5, 0}, 2, Color::white(), 4);
  ASSERT_EQ(debug.lines().size(), 5u);
  // The first spoke points up: 5 + 2 = 7 on y.
  ExpectNear(debug.lines()[0].from, {5, 7, 0});
  for (const DebugLine& l : debug.lines()) EXPECT_NEAR((l.to - Vector3{5, 5, 0}).Magnitude(), 2, 1e-3f);
  DebugFunctions::DebugDrawCircle({}, 2, Color::white(), 0);
  // Still the five chords from before. The count is taken before any step, while those lines are
  // alive.
  EXPECT_EQ(debug.lines().size(), 5u);
  // A duration of zero does not outlast these steps, and the arrow checks below need an empty list
  // to count from.
  e->Step();
  e->Step();
  EXPECT_TRUE(debug.lines().empty());

  // An arrow: its shaft and two heads pointing back; a zero-length arrow has flat heads.
  DebugFunctions::DrawArrowGizmos({0, 0, 0}, {0, 0, 2}, 1);
  ASSERT_EQ(debug.lines().size(), 3u);
  ExpectNear(debug.lines()[0].to, {0, 0, 2});
  // The direction is (0, 0, 1), so each head ends one unit back from the tip at z = 1 and half a
  // unit to its side.
  ExpectNear(debug.lines()[1].to, {-0.5f, 0, 1});
  ExpectNear(debug.lines()[2].to, {0.5f, 0, 1});
  DebugFunctions::DrawArrowGizmos({1, 1, 1}, {1, 1, 1}, 2);
  // No step lies between the arrows, so the second one holds indices 3 to 5 and index 4 is its
  // left head. Without a direction only the side offset remains: 1 - 0.5 * 2 = 0 on x.
  ExpectNear(debug.lines()[4].to, {0, 1, 1});
}

TEST(DebugFunctions, LaunchPathPeaksAndLandsOnTheTarget) {
  engine::test::TestEngine e;
  DeveloperSwitch::Set(true);
  auto& debug = DebugDraw::Of(*e);
  engine::GameObject& thrower = e->CreateObject("Thrower");
  // Raised to y = 1 so that a peak measured from the thrower differs from one measured from the
  // ground.
  thrower.transform().SetPosition({0, 1, 0});
  DebugFunctions::DrawPathObliqueLaunchGizmos(thrower.transform(), {6, 0, 2}, 3);
  // One line per launch segment, kLaunchSegments in all.
  ASSERT_EQ(debug.lines().size(), 30u);
  ExpectNear(debug.lines().front().from, {0, 1, 0});
  ExpectNear(debug.lines().back().to, {6, 0, 2});
  float top = 0;
  for (const DebugLine& l : debug.lines()) {
    EXPECT_EQ(l.color, Color::green());
    top = std::max(top, l.to.y);
  }
  // 1 + 3 = 4. The tolerance is wider here because the sampled points need not include the exact
  // peak.
  EXPECT_NEAR(top, 4, 0.05f);
  // A target above the peak: no such throw, nothing drawn.
  e->Step();
  // The first path has to be gone, or its lines would hide whether the next call drew any.
  e->Step();
  // The target at y = 9 is above the highest point the throw can reach, which is 4.
  DebugFunctions::DrawPathObliqueLaunchGizmos(thrower.transform(), {6, 9, 2}, 3);
  EXPECT_TRUE(debug.lines().empty());
}

TEST(DebugFunctions, SpritesInTheWorldAndUnderThePointer) {
  engine::test::TestEngine e;
  DeveloperSwitch::Set(true);
  e->screenWidth = 540;
  e->screenHeight = 1170;
  engine::GameObject& parent = e->CreateObject("Parent");
  parent.transform().SetPosition({10, 0, 0});
  engine::GameObject* s = DebugFunctions::CreateWorldSprite("Dot", {2, 2, 2}, {1, 0, 0}, &parent.transform(), "dot", 5);
  ASSERT_NE(s, nullptr);
  // The local x of 1 is added to the parent's 10, which shows that the position is taken relative
  // to the parent.
  ExpectNear(s->transform().position(), {11, 0, 0});
  auto* r = s->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(r->sprite, "dot");
  EXPECT_EQ(r->sortingOrder, 5);
  EXPECT_EQ(r->color(), Color::white());

  EXPECT_EQ(DebugFunctions::CreateUISpriteOnMouse("Mouse", Vector3::one(), "dot", 0), nullptr);  // no camera
  engine::GameObject& cam = e->CreateObject("Camera");
  cam.SetTag(engine::Camera::kMainCameraTag);
  // Ten units in front of the plane z = 0, so the pointer's ray can meet it.
  cam.transform().SetPosition({0, 0, -10});
  cam.AddComponent<engine::Camera>();
  e->Step();
  engine::GameObject* m = DebugFunctions::CreateUISpriteOnMouse("Mouse", Vector3::one(), "dot", 0, Color::green());
  ASSERT_NE(m, nullptr);
  // Only z is checked; where the sprite lands on x and y depends on the pointer and the camera.
  EXPECT_NEAR(m->transform().position().z, 0, 1e-3f);  // on the plane z = 0
  EXPECT_EQ(m->GetComponent<engine::SpriteRenderer>()->color(), Color::green());
}

TEST(DebugFunctions, DebugButtonsStackOnTheLevelScreensTopLeft) {
  engine::test::TestEngine e;
  DeveloperSwitch::Set(true);
  engine::GameObject& screen = e->CreateObject("LevelScreen");
  // The button needs both this manager and the interface object below; without them the call
  // returns null.
  screen.AddComponent<battle_ui::InGameUIManager>();
  engine::GameObject& hud = engine::ui::CreateUIObject(screen, "InGameUI");
  hud.AddComponent<battle_ui::InGameUI>();
  // The two actions add different amounts, so the total tells which of them ran.
  int pressed = 0;
  engine::GameObject* first = DebugFunctions::CreateDebugUIButton([&] { ++pressed; }, 0, "Win");
  engine::GameObject* second = DebugFunctions::CreateDebugUIButton([&] { pressed += 10; }, 2, "Lose");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->name(), "DebugButton");
  EXPECT_EQ(first->transform().parent(), &hud.transform());
  auto* rect = second->GetComponent<engine::ui::RectTransform>();
  // Priority 2 gives -90 * 2 - 120 = -300. Priority 1 is unused, which shows that the row follows
  // the number and not the order of creation.
  EXPECT_EQ(rect->anchoredPosition(), (engine::Vector2{60, -300}));
  EXPECT_EQ(rect->sizeDelta(), (engine::Vector2{225, 80}));
  EXPECT_EQ(rect->pivot(), (engine::Vector2{0, 1}));
  EXPECT_EQ(second->GetComponentInChildren<engine::ui::Text>()->text(), "Lose");
  // Fires the event directly, so no pointer or layout takes part. A total of 1 means that only the
  // first button's action ran.
  first->GetComponent<engine::ui::Button>()->onClick.Invoke();
  EXPECT_EQ(pressed, 1);
}

TEST(SceneAnalyzerObject, FindsByMaterialCountVertexCountAndMaterial) {
  engine::test::TestEngine e;
  DeveloperSwitch::Set(true);
  auto* analyzer = e->CreateObject("Analyzer").AddComponent<SceneAnalyzerObject>();
  // Used by both objects, and twice by "Three", so the last search can show that an object is
  // listed once however many slots match.
  auto shared = std::make_shared<engine::Material>();
  engine::GameObject& one = e->CreateObject("One");
  one.AddComponent<engine::MeshRenderer>()->SetSharedMaterials({shared});
  engine::GameObject& three = e->CreateObject("Three");
  three.AddComponent<engine::MeshRenderer>()->SetSharedMaterials(
      {shared, std::make_shared<engine::Material>(), shared});
  three.AddComponent<engine::MeshFilter>()->sharedMesh = std::make_shared<engine::Mesh>(engine::Mesh{"big", 5000});
  three.SetActive(false);  // inactive objects count
  engine::GameObject& small = e->CreateObject("Small");
  small.AddComponent<engine::MeshFilter>()->sharedMesh = std::make_shared<engine::Mesh>(engine::Mesh{"small", 24});
  // A filter without a mesh has no vertices to count and must be passed over by the vertex
  // searches.
  small.AddComponent<engine::MeshFilter>();  // no mesh
  e->Step();

  // The limit is exclusive: "One" has exactly one material and is left out, while "Three" has
  // three slots.
  EXPECT_EQ(analyzer->FindMaterialMoreThan(1), std::vector<engine::GameObject*>{&three});
  EXPECT_EQ(analyzer->FindMaterialMoreThan(0).size(), 2u);
  EXPECT_EQ(analyzer->FindVertexMoreThan(100), std::vector<engine::GameObject*>{&three});
  // 24 and 5000 are both above 10, so the small mesh now counts too.
  EXPECT_EQ(analyzer->FindVertexMoreThan(10).size(), 2u);
  const auto users = analyzer->FindObjectsWithMaterial(shared);  // "Three" once, for all its slots
  EXPECT_EQ(users, (std::vector<engine::GameObject*>{&one, &three}));
  // Asking for no material gives an empty list.
  EXPECT_TRUE(analyzer->FindObjectsWithMaterial(nullptr).empty());
}

}  // namespace
