#pragma once
// A look over one frame's draw list for what a player would trip over on a screen-space
// interface: a picture drawn white for want of a look, text that does not stand out from what
// lies under it, lands on other text or is hidden by a picture over it, text too big for its
// rectangle, presses caught by the
// wrong one of two overlapping controls, anything past the window's edges, and a scroll view's
// content drawn outside its viewport. World labels (floating numbers) and world-space canvases
// move with the world and are not looked at.
//
//   render::LayoutRules rules;
//   rules.width = 540, rules.height = 1170;
//   rules.measure = render::MeasureText;  // the window's fonts (or leave the estimate)
//   for (const auto& f : render::CheckLayout(list, rules)) std::puts(render::Describe(f).c_str());
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine::render {

struct DrawList;

enum class LayoutProblem {
  NoLook,          // an image whose sprite has no look (it is drawn as a white box)
  LowContrast,     // text and what lies under it differ by less than the contrast asked for
  TextOverText,    // text drawn over other text
  TextCovered,     // text partly hidden by a picture drawn over it
  TextTooBig,      // text wider (or much taller) than its rectangle
  PressesOverlap,  // two overlapping controls where part of one is taken by the other
  OffScreen,       // drawn past the window's edge
  OutsideViewport, // a scroll view's content drawn outside its viewport
};

const char* ToString(LayoutProblem p);

struct LayoutFinding {
  LayoutProblem problem;
  std::string what;  // the object or text and the figures that fail
  Rect where;        // screen pixels, origin at the lower left
};

std::string Describe(const LayoutFinding& f);

struct LayoutRules {
  float width = 0, height = 0;  // the window, in pixels
  float minContrast = 3;        // the contrast ratio text needs over what it sits on
  float slack = 1;              // pixels an edge may pass a bound by (rounding)
  // A text's drawn size before shrinking to its box; empty: an estimate (0.6 of the pixel size
  // a character, 1.17 high).
  std::function<Vector2(const std::string& text, float pixelSize, bool bold)> measure;
};

std::vector<LayoutFinding> CheckLayout(const DrawList& list, const LayoutRules& rules);

// The contrast ratio of two opaque colours: 1 (the same) to 21 (black on white), from their
// relative luminances in sRGB.
float ContrastRatio(Color a, Color b);

}  // namespace engine::render
