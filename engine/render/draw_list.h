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
class GameObject;
}  // namespace engine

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

  // What the layout check reads (the window draws without them).
  const GameObject* object = nullptr;  // the interface object that drew it; null for world labels
  bool screenSpace = false;            // laid out on a screen-space canvas
  std::string sprite;                  // the picture's name, when it has one
  bool hasLook = true;                 // false: no look for `sprite`, so it is drawn white
  bool lookLabel = false;              // a look's label over its picture
  bool takesPresses = false;            // a press here stops here (the pointer's raycast hits it)
  const GameObject* press = nullptr;   // the object that handles such a press; null: none does
  std::optional<Rect> viewport;  // the viewport of the scroll view this item scrolls in
};

// Where a text item's words land: `natural` is their size at the item's pixel size; wider
// than the box they are shrunk to its width, then placed by the alignment.
Rect PlaceText(const OverlayItem& item, Vector2 natural);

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
