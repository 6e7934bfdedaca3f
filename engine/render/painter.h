#pragma once
// Paints a draw list with an SDL renderer: the world's triangles, then the overlay with its
// clips and texts (SDL_ttf, DejaVu Sans unless CAMP_PATROL_FONT / CAMP_PATROL_FONT_BOLD name
// other fonts). The window paints through one; PaintPicture paints into an image with no
// display at all, so a test can keep a picture of a screen it built headless.
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/png.h"

struct SDL_Renderer;

namespace engine::render {

struct DrawList;

class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // False when the window library is missing or its text part could not start.
  bool ready() const;
  // Clears the target and paints the list on it; `height` is the target's height in pixels
  // (the list's origin is at the lower left, SDL's at the upper left).
  void Paint(const DrawList& list, int height);
  // The size a text is drawn at before any shrinking to its box; zero when there is no font.
  Vector2 Measure(const std::string& text, float pixelSize, bool bold);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The list painted by SDL's software rasteriser into an image of the given size; an empty
// image when the window library is missing.
Image PaintPicture(const DrawList& list, int width, int height);

// The size a text is drawn at (before shrinking to its box), measured with the window's fonts;
// zero when no font (or no window library) can be opened.
Vector2 MeasureText(const std::string& text, float pixelSize, bool bold);

}  // namespace engine::render
