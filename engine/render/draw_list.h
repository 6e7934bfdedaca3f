#pragma once
// What one frame shows, worked out from the engine's state holders without any drawing
// library: the world's triangles (flat shaded, back to front, seen through the view), then
// overlay items in order: labels of the world (floating numbers) and the interface of every
// active canvas in draw order. Coordinates are screen pixels with the origin at the lower
// left, as the interface model uses them.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/view.h"
#include "engine/ui/text.h"

namespace engine {
class Engine;
}

namespace engine::render {

struct LookBook;

struct Vertex {
  Vector2 position;
  Color color;
};

struct OverlayItem {
  enum class Kind { Triangles, Text };
  Kind kind = Kind::Triangles;
  std::vector<Vertex> vertices;  // Triangles: three per triangle
  // Text: drawn in `box`, shrunk to fit its width.
  std::string text;
  float pixelSize = 0;
  bool bold = false;
  Color color;
  Rect box;
  ui::TextAlignment alignment = ui::TextAlignment::MiddleCenter;
  std::optional<Rect> clip;  // masks above the item
};

struct DrawList {
  Color background;
  View view;
  std::vector<Vertex> ground;  // paths on the ground, under everything
  std::vector<Vertex> world;   // three per triangle, back to front
  std::vector<OverlayItem> overlay;
  int worldTriangles() const { return static_cast<int>((ground.size() + world.size()) / 3); }
};

// Fills `out` (reusing its storage) with the frame as the engine holds it now.
void BuildDrawList(Engine& engine, const LookBook& looks, DrawList& out);

}  // namespace engine::render
