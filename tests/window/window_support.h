#pragma once
// What the window's tests share: an engine with a window on the test display, reading a frame
// back, and comparing what a pixel shows with the colour the model gives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "bots/bot_support.h"
#include "engine/core/game_object.h"
#include "engine/core/test_support.h"
#include "engine/render/look_book.h"
#include "engine/render/png.h"
#include "engine/render/view.h"
#include "engine/render/window.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"

namespace window_test {

constexpr int kWidth = 540;
constexpr int kHeight = 1170;

inline engine::render::Window* OpenWindow(engine::Engine& e, std::string* why) {
  engine::render::WindowOptions o;
  o.width = kWidth;
  o.height = kHeight;
  o.vsync = false;
  o.softwareRenderer = true;
  return engine::render::Window::Open(e, o, why);
}

// Draws the frame as the engine holds it now and reads it back; kept as a PNG in
// $CAMP_PATROL_SCREENSHOTS when that is set, so a person can look at it.
inline engine::render::Image Shoot(engine::render::Window& w, engine::Engine& e, const std::string& name) {
  w.Draw(e);
  engine::render::Image img = w.ReadPixels();
  w.Present();
  if (const char* dir = std::getenv("CAMP_PATROL_SCREENSHOTS"); dir && *dir)
    engine::render::WritePng(std::string(dir) + "/" + name + ".png", img);
  return img;
}

// Top-left pixel coordinates of a point in the engine's screen space (origin lower left).
inline engine::Vector2 ToImage(engine::Vector2 screen) { return {screen.x, static_cast<float>(kHeight) - screen.y}; }

inline engine::Color PixelAtScreen(const engine::render::Image& img, engine::Vector2 screen) {
  engine::Vector2 p = ToImage(screen);
  return img.At(static_cast<int>(p.x), static_cast<int>(p.y));
}

// Same hue as `expected` (flat shading scales a colour, it never turns it), and not much
// darker than its shadow side.
inline bool SameShade(engine::Color got, engine::Color expected, float tolerance = 0.08f) {
  float gm = std::max({got.r, got.g, got.b}), em = std::max({expected.r, expected.g, expected.b});
  if (gm < 1e-3f || em < 1e-3f) return gm < 0.05f && em < 0.05f;
  if (gm < em * 0.45f) return false;
  return std::fabs(got.r / gm - expected.r / em) < tolerance && std::fabs(got.g / gm - expected.g / em) < tolerance &&
         std::fabs(got.b / gm - expected.b / em) < tolerance;
}

inline float Distance(engine::Color a, engine::Color b) {
  return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

inline std::string Describe(engine::Color c) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", c.r, c.g, c.b);
  return buf;
}

using bots::FindDeep;

// The screen rectangle (lower-left origin) of an object on a screen-space canvas.
inline engine::Rect ScreenRect(engine::GameObject& g) {
  auto corners = engine::ui::EnsureRectTransform(g).WorldCorners();
  float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
  for (auto& c : corners) {
    x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Pixels inside a screen rectangle that pass a test.
template <class Pred>
int CountPixels(const engine::render::Image& img, engine::Rect r, Pred&& pred) {
  int n = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
      if (pred(PixelAtScreen(img, {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}))) ++n;
  return n;
}

}  // namespace window_test
