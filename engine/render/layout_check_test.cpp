// The layout check on small hand-made frames: each kind of trouble is found where it is and
// named, and the layouts that look alike but are meant (a button on its panel, a screen under a
// popup's backdrop, a label on its button) pass.
#include "engine/render/layout_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/test_support.h"
#include "engine/render/draw_list.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::render::DrawList;
using engine::render::LayoutProblem;
using engine::render::OverlayItem;

constexpr float kW = 400, kH = 800;
const Color kDark{0.1f, 0.1f, 0.15f, 1};
const Color kWhite{1, 1, 1, 1};

OverlayItem Box(Rect r, Color c, std::string sprite = "panel", bool hasLook = true) {
  OverlayItem item;
  item.kind = OverlayItem::Kind::Triangles;
  const engine::Vector2 q[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
  for (int i : {0, 1, 2, 0, 2, 3}) item.vertices.push_back({q[i], c});
  item.screenSpace = true;
  item.sprite = std::move(sprite);
  item.hasLook = hasLook;
  return item;
}

OverlayItem Words(std::string text, Rect box, Color c = kWhite, float px = 20) {
  OverlayItem item;
  item.kind = OverlayItem::Kind::Text;
  item.text = std::move(text);
  item.box = box;
  item.color = c;
  item.pixelSize = px;
  item.screenSpace = true;
  return item;
}

// Ten pixels a character and the pixel size high: easy figures.
engine::Vector2 Measure(const std::string& text, float px, bool) {
  return {10.f * static_cast<float>(text.size()), px};
}

std::vector<engine::render::LayoutFinding> Check(const DrawList& list) {
  engine::render::LayoutRules rules;
  rules.width = kW;
  rules.height = kH;
  rules.measure = Measure;
  return engine::render::CheckLayout(list, rules);
}

std::string All(const std::vector<engine::render::LayoutFinding>& found) {
  std::string s;
  for (const auto& f : found) s += engine::render::Describe(f) + "\n";
  return s;
}

DrawList Frame() {
  DrawList list;
  list.background = kDark;
  return list;
}

TEST(LayoutCheck, EachKindOfTroubleIsFoundAndNamed) {
  engine::test::TestEngine e;
  engine::GameObject& buy = e->CreateObject("Buy");
  engine::GameObject& equip = e->CreateObject("Equip");

  struct Case {
    const char* what;
    std::vector<OverlayItem> items;
    LayoutProblem want;
    const char* named;  // a piece of the finding's words
  };
  auto pressable = [](OverlayItem item, engine::GameObject& handler) {
    item.takesPresses = true;
    item.press = &handler;
    item.object = &handler;
    return item;
  };
  auto inView = [](OverlayItem item, Rect viewport) {
    item.viewport = viewport;
    return item;
  };
  const Case cases[] = {
      {"a picture without a look", {Box({10, 10, 50, 50}, kWhite, "chest_closed", false)}, LayoutProblem::NoLook,
       "chest_closed"},
      {"white on pale yellow",
       {Box({10, 10, 200, 60}, {1, 0.9f, 0.5f, 1}), Words("BUY", {10, 10, 200, 60})},
       LayoutProblem::LowContrast, "BUY"},
      {"faded grey on the dark backdrop", {Words("WAVE", {10, 10, 200, 60}, {1, 1, 1, 0.2f})}, LayoutProblem::LowContrast,
       "WAVE"},
      {"a tutorial line over a popup's title",
       {Words("LEVEL UP", {50, 400, 200, 40}), Words("ADD A FELLOW", {50, 405, 200, 40})}, LayoutProblem::TextOverText,
       "over 'LEVEL UP'"},
      {"a price wider than its button", {Words("1234567890", {10, 10, 60, 30})}, LayoutProblem::TextTooBig, "1234567890"},
      {"a description under a badge",
       {Words("STRONGEST WEAPON", {150, 300, 300, 40}), Box({300, 290, 80, 80}, {0.8f, 0.12f, 0.12f, 1})},
       LayoutProblem::TextCovered, "'STRONGEST WEAPON'"},
      {"a label far taller than its strip", {Words("HI", {10, 100, 60, 10}, kWhite, 40)}, LayoutProblem::TextTooBig, "HI"},
      {"a card past the right edge", {Box({350, 100, 100, 100}, {0.2f, 0.3f, 0.5f, 1})}, LayoutProblem::OffScreen,
       "passes the window's edge"},
      {"a caption under the bottom edge", {Words("TAP", {150, -20, 100, 40})}, LayoutProblem::OffScreen, "TAP"},
      {"a button half on another",
       {pressable(Box({100, 100, 120, 60}, {0.2f, 0.5f, 0.3f, 1}), buy),
        pressable(Box({160, 120, 120, 60}, {0.2f, 0.3f, 0.6f, 1}), equip)},
       LayoutProblem::PressesOverlap, "Equip takes presses over part of Buy"},
      {"a row drawn above its list",
       {inView(Box({20, 500, 300, 80}, {0.3f, 0.3f, 0.4f, 1}), {20, 100, 300, 420})}, LayoutProblem::OutsideViewport,
       "outside its scroll view"},
  };
  for (const Case& c : cases) {
    DrawList list = Frame();
    list.overlay = c.items;
    auto found = Check(list);
    ASSERT_EQ(found.size(), 1u) << c.what << "\n" << All(found);
    EXPECT_EQ(found[0].problem, c.want) << c.what << "\n" << All(found);
    EXPECT_NE(found[0].what.find(c.named), std::string::npos) << c.what << "\n" << All(found);
  }
}

TEST(LayoutCheck, LayoutsMeantSoPass) {
  engine::test::TestEngine e;
  engine::GameObject& backdrop = e->CreateObject("Backdrop");
  engine::GameObject& close = e->CreateObject("Close");
  engine::GameObject& menuButton = e->CreateObject("MenuButton");
  auto takes = [](OverlayItem item, engine::GameObject* handler, engine::GameObject& object) {
    item.takesPresses = true;
    item.press = handler;
    item.object = &object;
    return item;
  };
  DrawList list = Frame();
  const Color green{0.1f, 0.45f, 0.2f, 1};
  // Behind a dimming backdrop: a level's offer half over its button and two numbers on each
  // other, frozen while the popup shows.
  engine::GameObject& offer = e->CreateObject("Offer");
  list.overlay.push_back(takes(Box({200, 100, 120, 60}, green), &menuButton, menuButton));
  list.overlay.push_back(takes(Box({220, 140, 120, 60}, green), &offer, offer));
  list.overlay.push_back(Words("12", {200, 150, 100, 40}));
  list.overlay.push_back(Words("4/7", {205, 152, 100, 40}));
  list.overlay.push_back(Box({0, 0, kW, kH}, {0, 0, 0, 0.6f}));
  // The menu's button, under a popup's light catcher that covers the whole window and reaches past it.
  list.overlay.push_back(takes(Box({20, 20, 150, 60}, green), &menuButton, menuButton));
  list.overlay.push_back(Words("PLAY", {20, 20, 150, 60}));
  list.overlay.push_back(takes(Box({-10, -10, kW + 20, kH + 20}, {0, 0, 0, 0.3f}), &backdrop, backdrop));
  // The popup's panel blocks presses without handling them; its close button sits on it.
  engine::GameObject& panel = e->CreateObject("Panel");
  list.overlay.push_back(takes(Box({50, 200, 300, 400}, {0.16f, 0.2f, 0.32f, 1}), nullptr, panel));
  list.overlay.push_back(takes(Box({290, 540, 50, 50}, {0.7f, 0.15f, 0.15f, 1}), &close, close));
  OverlayItem x = Words("X", {290, 540, 50, 50});
  x.lookLabel = true;
  list.overlay.push_back(x);
  // Two blockers that overlap do nothing with a press either way.
  engine::GameObject& a = e->CreateObject("A");
  engine::GameObject& b = e->CreateObject("B");
  list.overlay.push_back(takes(Box({60, 210, 100, 100}, {0.2f, 0.2f, 0.3f, 1}), nullptr, a));
  list.overlay.push_back(takes(Box({120, 250, 100, 100}, {0.2f, 0.2f, 0.3f, 1}), nullptr, b));
  // A scroll view's rows inside its viewport, one cut by its mask at the viewport's edge.
  const Rect viewport{60, 360, 280, 160};
  OverlayItem row = Box({70, 370, 260, 60}, {0.25f, 0.3f, 0.45f, 1});
  row.viewport = viewport;
  list.overlay.push_back(row);
  OverlayItem cut = Box({70, 480, 260, 60}, {0.25f, 0.3f, 0.45f, 1});
  cut.viewport = viewport;
  cut.clip = viewport;
  list.overlay.push_back(cut);
  // A question over a popup's whole box: its buttons overlap the buried button under it.
  engine::GameObject& leave = e->CreateObject("Leave");
  engine::GameObject& yes = e->CreateObject("Yes");
  engine::GameObject& boxed = e->CreateObject("MenuInBox");
  list.overlay.push_back(takes(Box({100, 450, 200, 60}, green), &boxed, boxed));
  list.overlay.push_back(takes(Box({60, 400, 280, 300}, {0.16f, 0.2f, 0.32f, 1}), nullptr, leave));
  list.overlay.push_back(takes(Box({110, 500, 100, 60}, green), &yes, yes));
  // A stack of three tickets, each with its word, each hiding most of the one under it.
  for (int t = 0; t < 3; ++t) {
    const Rect at{250.f + 8 * t, 700, 60, 60};
    list.overlay.push_back(Box(at, {0.6f, 0.2f, 0.35f, 1}));
    OverlayItem word = Words("TIX", at);
    word.lookLabel = true;
    list.overlay.push_back(word);
  }
  // A panel parked below the window until it slides in is not seen at all.
  list.overlay.push_back(Box({50, -300, 300, 200}, {0.9f, 0.9f, 0.9f, 1}, "unknown", false));
  // Words on a world label may run anywhere: the world is not laid out.
  OverlayItem floating = Words("+25", {-50, 700, 100, 30});
  floating.screenSpace = false;
  list.overlay.push_back(floating);
  // A caption on a row of the list.
  list.overlay.push_back(Words("SHOP", {60, 380, 100, 30}));
  auto found = Check(list);
  EXPECT_TRUE(found.empty()) << All(found);
}

TEST(LayoutCheck, ContrastIsTheRatioOfRelativeLuminances) {
  using engine::render::ContrastRatio;
  EXPECT_NEAR(ContrastRatio({0, 0, 0, 1}, {1, 1, 1, 1}), 21, 0.01f);
  EXPECT_NEAR(ContrastRatio({1, 1, 1, 1}, {0, 0, 0, 1}), 21, 0.01f);
  EXPECT_NEAR(ContrastRatio({0.3f, 0.6f, 0.2f, 1}, {0.3f, 0.6f, 0.2f, 1}), 1, 1e-4f);
  const float grey = 0x77 / 255.f;  // #777 on white: 4.48
  EXPECT_NEAR(ContrastRatio({grey, grey, grey, 1}, {1, 1, 1, 1}), 4.48f, 0.01f);

  // What lies under text is what was drawn before it, blended: white over a half-faded dark
  // panel over pale ground reads, over the pale ground alone it does not.
  DrawList list = Frame();
  list.background = {0.9f, 0.9f, 0.85f, 1};
  list.overlay.push_back(Box({0, 0, 200, 100}, {0, 0, 0, 0.7f}));
  list.overlay.push_back(Words("ON", {0, 0, 200, 100}));
  list.overlay.push_back(Words("OFF", {0, 300, 200, 100}));
  auto found = Check(list);
  ASSERT_EQ(found.size(), 1u) << All(found);
  EXPECT_EQ(found[0].problem, LayoutProblem::LowContrast);
  EXPECT_NE(found[0].what.find("'OFF'"), std::string::npos) << All(found);
}

}  // namespace
