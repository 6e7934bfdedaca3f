// A picture painted with no display: the list's background, an interface box at its place and
// a text whose letters fill about the width that measuring it gives.
#include "engine/render/painter.h"

#include <gtest/gtest.h>

#include "engine/render/draw_list.h"

namespace {

using engine::Color;
using engine::render::OverlayItem;

TEST(Painter, APictureWithoutADisplayShowsTheListAsMeasured) {
  engine::render::DrawList list;
  list.background = {0.2f, 0.4f, 0.2f, 1};
  OverlayItem box;
  const engine::Vector2 q[4] = {{20, 20}, {20, 70}, {120, 70}, {120, 20}};  // lower-left origin
  for (int i : {0, 1, 2, 0, 2, 3}) box.vertices.push_back({q[i], Color{0.9f, 0.1f, 0.1f, 1}});
  list.overlay.push_back(box);
  OverlayItem text;
  text.kind = OverlayItem::Kind::Text;
  text.text = "WWWWWW";
  text.pixelSize = 30;
  text.color = Color::white();
  text.box = {0, 100, 300, 40};
  text.alignment = engine::ui::TextAlignment::MiddleLeft;
  list.overlay.push_back(text);

  const engine::render::Image img = engine::render::PaintPicture(list, 300, 200);
  ASSERT_EQ(img.width, 300);
  ASSERT_EQ(img.height, 200);
  auto near = [](Color a, Color b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) < 0.05f; };
  EXPECT_TRUE(near(img.At(5, 5), list.background));
  EXPECT_TRUE(near(img.At(70, 200 - 45), {0.9f, 0.1f, 0.1f, 1}));  // rows count from the top

  const engine::Vector2 size = engine::render::MeasureText(text.text, text.pixelSize, false);
  ASSERT_GT(size.x, 60);
  EXPECT_GT(size.y, 25);
  EXPECT_GT(engine::render::MeasureText("WWWWWWWWWWWW", 30, false).x, size.x * 1.8f);
  // Lines of a text stand one under the other: as wide as the longest, about twice as high.
  const engine::Vector2 two = engine::render::MeasureText("WWWWWW\nWW", 30, false);
  EXPECT_NEAR(two.x, size.x, 1);
  EXPECT_GT(two.y, size.y * 1.8f);
  EXPECT_LT(two.y, size.y * 2.4f);
  // The letters end about where the measure says.
  int last = -1;
  for (int x = 0; x < 300; ++x)
    for (int y = 200 - 140; y < 200 - 100; ++y)
      if (img.At(x, y).r > 0.8f && img.At(x, y).b > 0.8f) last = std::max(last, x);
  EXPECT_NEAR(last, size.x, 4);
}

}  // namespace
