// The frame as the draw list works it out, without a display: the view projects as the main
// camera does, materials show the colour their shader's rules give, and the interface's
// fills, fades and masks shape what is drawn.
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/anim/material.h"
#include "engine/core/test_support.h"
#include "engine/path/camera.h"
#include "engine/platform/debug_draw.h"
#include "engine/render/look_book.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace {

using engine::Color;
using engine::Vector3;
using engine::render::LookBook;

// The expected points come from the camera's own WorldToScreenPoint rather than fixed numbers, so
// this keeps two separate projections in agreement to a hundredth of a pixel.
TEST(RenderView, ProjectsAsTheMainCameraDoes) {
  engine::test::TestEngine e;
  e->screenWidth = 540;
  e->screenHeight = 1170;
  engine::GameObject& cam = e->CreateObject("Camera");
  cam.SetTag(engine::Camera::kMainCameraTag);
  cam.transform().SetPosition({3, 30, -20});
  cam.transform().LookAt({0, 0, -1});
  auto* camera = cam.AddComponent<engine::Camera>();
  // Differs from the 60 that a default LookBook holds, so a view that took its angle from the book
  // would miss the points compared below.
  camera->fieldOfView = 50;
  e->Step();
  const engine::render::View view = engine::render::View::Of(*e, LookBook{});
  EXPECT_TRUE(view.fromCamera);
  for (Vector3 p : {Vector3{0, 0, 0}, Vector3{6, 1, 4}, Vector3{-8, 0, -7}, Vector3{2, 3, 9}}) {
    auto got = view.Project(p);
    Vector3 want = camera->WorldToScreenPoint(p);
    // Project returns an optional; the assert ends the test before an empty one is dereferenced.
    ASSERT_TRUE(got);
    EXPECT_NEAR(got->x, want.x, 0.01f);
    EXPECT_NEAR(got->y, want.y, 0.01f);
  }
  // Seen from the camera this point lies at (0, 10, -10), while it looks along (-3, -30, 19): the
  // dot product is -490, so there is no screen position to give.
  EXPECT_FALSE(view.Project({3, 40, -30}));  // behind the camera
}

TEST(RenderLooks, MaterialsShowTheirShadersRules) {
  LookBook book;
  nlohmann::json j = nlohmann::json::parse(R"({
    "shaders": {
      "Fence": {"color": "", "base": [0.6, 0.4, 0.2, 1], "towardProperty": "_Lerp", "toward": [1, 0, 0, 1]},
      "Enemy": {"color": "_BaseColor", "towardProperty": "_LerpValue", "toward": [1, 1, 1], "dissolve": "_Dissolve"}
    },
    "meshes": {"bad": {"shape": "blob", "size": "big"}},
    "view": {"fieldOfView": "wide"}
  })");
  // Reads into a book that already holds its defaults. The malformed mesh and view entries must
  // neither throw nor overwrite them: an unknown shape name, and text where a size or an angle
  // belongs.
  from_json(j, book);
  EXPECT_EQ(book.meshes.at("bad").shape, engine::render::Shape::Box);  // unknown values keep defaults
  EXPECT_EQ(book.meshes.at("bad").size, Vector3(1, 1, 1));
  EXPECT_EQ(book.view.fieldOfView, 60);

  struct Case {
    const char* what;
    std::string shader;
    std::function<void(engine::Material&)> set;
    Color want;
  };
  // A grey that no case sets on its material, so getting it back shows that the lookup found no
  // colour.
  const Color fallback{0.5f, 0.5f, 0.5f, 1};
  // Halfway along the fence's blend, each channel is the mean of base and toward: red (0.6 + 1) /
  // 2 = 0.8, green (0.4 + 0) / 2 = 0.2, blue (0.2 + 0) / 2 = 0.1.
  const Case cases[] = {
      {"fence at rest", "Fence", [](engine::Material&) {}, {0.6f, 0.4f, 0.2f, 1}},
      {"fence pressed halfway", "Fence", [](engine::Material& m) { m.SetFloat("_Lerp", 0.5f); }, {0.8f, 0.2f, 0.1f, 1}},
      {"enemy colour", "Enemy", [](engine::Material& m) { m.SetColor("_BaseColor", {0, 1, 0, 1}); }, {0, 1, 0, 1}},
      {"enemy whitened and half dissolved", "Enemy",
       [](engine::Material& m) {
         // The blend runs first to its end, turning blue into white, and the dissolve then shows
         // only in the alpha: both rules apply to one material.
         m.SetColor("_BaseColor", {0, 0, 1, 1});
         m.SetFloat("_LerpValue", 1);
         m.SetFloat("_Dissolve", 0.5f);
       },
       {1, 1, 1, 0.5f}},
      {"enemy without a colour", "Enemy", [](engine::Material&) {}, fallback},
      {"another shader's main colour", "Standard", [](engine::Material& m) { m.SetColor({0.1f, 0.2f, 0.3f, 1}); },
       {0.1f, 0.2f, 0.3f, 1}},
      {"another shader without one", "Standard", [](engine::Material&) {}, fallback},
  };
  for (const Case& c : cases) {
    // A new material for each case, so properties set by one cannot leak into the next.
    engine::Material m("M", c.shader);
    c.set(m);
    Color got = book.MaterialColor(&m, fallback);
    EXPECT_NEAR(got.r, c.want.r, 1e-4f) << c.what;
    EXPECT_NEAR(got.g, c.want.g, 1e-4f) << c.what;
    EXPECT_NEAR(got.b, c.want.b, 1e-4f) << c.what;
    EXPECT_NEAR(got.a, c.want.a, 1e-4f) << c.what;
  }
  EXPECT_EQ(book.MaterialColor(nullptr, fallback), fallback);
}

// The bounds of an item's triangles.
engine::Rect Bounds(const engine::render::OverlayItem& item) {
  // The limits start inside out, so the first vertex replaces all four. An item without vertices,
  // such as a text, would come back with a negative width and height.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (auto& v : item.vertices) {
    x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

TEST(RenderInterface, FillsFadesAndMasksShapeWhatIsDrawn) {
  engine::test::TestEngine e;
  e->screenWidth = 1000;
  e->screenHeight = 2000;
  engine::GameObject& root = e->CreateObject("Canvas");
  // The reference resolution equals the screen, so the sizes and positions below can be read
  // directly as pixels.
  root.AddComponent<engine::ui::Canvas>()->SetReferenceResolution({1000, 2000});
  auto image = [&](engine::GameObject& parent, const char* name, engine::Vector2 anchor, engine::Vector2 size) {
    engine::GameObject& g = engine::ui::CreateUIObject(parent, name);
    auto& r = *g.GetComponent<engine::ui::RectTransform>();
    // With both anchors on one point the parent's size adds nothing, and the size delta is the
    // image's whole size, centred on that point.
    r.SetAnchors(anchor, anchor);
    r.SetSizeDelta(size);
    return g.AddComponent<engine::ui::Image>();
  };
  engine::ui::Image* bar = image(root, "Bar", {0.5f, 0.5f}, {400, 50});
  bar->SetType(engine::ui::ImageType::Filled);
  bar->SetFillMethod(engine::ui::FillMethod::Horizontal);
  // The bar is 400 wide around x = 500, so it spans 300 to 700 and a quarter of it ends at 400.
  bar->SetFillAmount(0.25f);
  engine::ui::Image* faded = image(root, "Faded", {0.5f, 0.8f}, {100, 100});
  // The group sits on the image's own object, and its zero alpha has to remove the item from the
  // list, not leave a transparent one there.
  faded->gameObject().AddComponent<engine::ui::CanvasGroup>()->SetAlpha(0);
  engine::ui::Image* viewport = image(root, "Viewport", {0.5f, 0.2f}, {200, 200});
  viewport->gameObject().AddComponent<engine::ui::RectMask2D>();
  // Three times as wide as its parent, so the content reaches past the mask on every side.
  image(viewport->gameObject(), "Content", {0.5f, 0.5f}, {600, 600});
  e->Step();

  engine::render::DrawList list;
  engine::render::BuildDrawList(*e, LookBook{}, list);
  // Must hold before the items are picked by index: bar, viewport, content, in the order they were
  // created.
  ASSERT_EQ(list.overlay.size(), 3u);  // the faded image is not drawn at all
  engine::Rect fill = Bounds(list.overlay[0]);
  EXPECT_NEAR(fill.x, 300, 0.01f);  // from the left edge...
  EXPECT_NEAR(fill.width, 100, 0.01f);  // ...a quarter of the bar
  EXPECT_NEAR(fill.height, 50, 0.01f);
  const auto& content = list.overlay[2];
  // The clip is the viewport's rectangle: 200 square around (500, 400), which puts its lower left
  // corner at (400, 300).
  ASSERT_TRUE(content.clip);
  EXPECT_NEAR(content.clip->x, 400, 0.01f);
  EXPECT_NEAR(content.clip->width, 200, 0.01f);
  EXPECT_NEAR(content.clip->y, 300, 0.01f);
}

TEST(RenderInterface, ARawImageTakesTheLookOfTheSpriteItsTextureNames) {
  engine::test::TestEngine e;
  engine::GameObject& root = e->CreateObject("Canvas");
  root.AddComponent<engine::ui::Canvas>();
  auto raw = [&](const char* name, const char* texture) {
    engine::GameObject& g = engine::ui::CreateUIObject(root, name);
    auto* image = g.AddComponent<engine::ui::RawImage>();
    image->SetTexture(texture);
    image->SetColor({1, 0.5f, 1, 1});
    return image;
  };
  raw("Ripple", "ripple");
  raw("Plain", "unknown_texture");
  e->Step();
  LookBook looks;
  // Look and tint multiply channel by channel. Red and alpha get their 0.5 from the look and green
  // gets its from the image, so losing either factor fails a check.
  looks.sprites["ripple"].color = {0.5f, 1, 1, 0.5f};
  engine::render::DrawList list;
  engine::render::BuildDrawList(*e, looks, list);
  ASSERT_EQ(list.overlay.size(), 2u);
  const engine::Color ripple = list.overlay[0].vertices.at(0).color;
  EXPECT_NEAR(ripple.r, 0.5f, 1e-4);
  EXPECT_NEAR(ripple.g, 0.5f, 1e-4);
  EXPECT_NEAR(ripple.a, 0.5f, 1e-4);
  // A texture name without a look still yields an item, with the image's own alpha.
  EXPECT_NEAR(list.overlay[1].vertices.at(0).color.a, 1, 1e-4);
}

}  // namespace

namespace {

TEST(RenderWorld, TextsOutsideCanvasesStandWhereTheirObjectIsSeen) {
  engine::test::TestEngine e;
  e->screenWidth = 540;
  e->screenHeight = 1170;
  engine::GameObject& number = e->CreateObject("Damage");
  number.transform().SetPosition({2, 1, 3});
  auto* text = number.AddComponent<engine::ui::Text>();
  // The markup must not reach the item's text, which is compared with the bare digits below.
  text->SetText("<b>42</b>");
  text->SetFontSize(4);
  text->SetColor({1, 0.8f, 0, 1});
  engine::GameObject& faded = e->CreateObject("Faded");
  auto* gone = faded.AddComponent<engine::ui::Text>();
  gone->SetText("7");
  gone->SetColor({1, 1, 1, 0});
  e->Step();

  LookBook looks;
  engine::render::DrawList list;
  engine::render::BuildDrawList(*e, looks, list);
  ASSERT_EQ(list.overlay.size(), 1u);  // the transparent one is not drawn
  const auto& item = list.overlay[0];
  EXPECT_EQ(item.kind, engine::render::OverlayItem::Kind::Text);
  EXPECT_EQ(item.text, "42");
  // The expected place comes from the view the build itself left in the list, so the test needs no
  // camera of its own.
  auto at = list.view.Project({2, 1, 3});
  ASSERT_TRUE(at);
  EXPECT_NEAR(item.box.x + item.box.width / 2, at->x, 0.5f);
  EXPECT_NEAR(item.box.y + item.box.height / 2, at->y, 0.5f);
  // The font size goes from points to world units to pixels, with the scale taken at the z the
  // projection returned for the text's position.
  EXPECT_NEAR(item.pixelSize, 4 * looks.worldTextUnitsPerPoint * list.view.PixelsPerUnit(at->z), 0.01f);
}

TEST(RenderWorld, DebugLinesAreDrawnOverTheWorldForTheirTime) {
  engine::test::TestEngine e;
  e->screenWidth = 540;
  e->screenHeight = 1170;
  auto& debug = engine::platform::DebugDraw::Of(*e);
  const Color red{1, 0, 0, 1};
  debug.Line({0, 0, 0}, {3, 0, 0}, red, 0.5f);
  debug.Line({0, 0, 0}, {0, 0, 3}, Color::white(), 0);  // this frame only
  LookBook looks;
  engine::render::DrawList list;
  // Holds the list by reference, so it counts whatever the latest build left there. The exact
  // colour comparison relies on debug colours reaching the vertices unchanged.
  auto countOf = [&](Color c) {
    int n = 0;
    for (const auto& v : list.world) n += v.color == c ? 1 : 0;
    return n;
  };
  engine::render::BuildDrawList(*e, looks, list);
  EXPECT_EQ(countOf(red), 6);  // two triangles a line
  EXPECT_EQ(countOf(Color::white()), 6);
  EXPECT_EQ(list.world.back().color, Color::white());  // the last drawn: over everything
  e->Step();
  // Builds into the same list again, so triangles left over from the previous frame would show up
  // in the counts.
  engine::render::BuildDrawList(*e, looks, list);
  EXPECT_EQ(countOf(red), 6);
  EXPECT_EQ(countOf(Color::white()), 0);
  // With the step above this makes 31, which together must outlast the red line's 0.5.
  for (int i = 0; i < 30; ++i) e->Step();
  engine::render::BuildDrawList(*e, looks, list);
  EXPECT_EQ(countOf(red), 0);
  EXPECT_TRUE(debug.lines().empty());  // let go of, not only hidden
}

}  // namespace
