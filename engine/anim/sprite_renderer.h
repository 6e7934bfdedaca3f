#pragma once
// A world-space sprite: the sprite's name and its tint.
#include <string>

#include "engine/anim/renderer.h"
#include "engine/core/math.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  std::string sprite;  // empty: nothing drawn
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  bool flipX = false;
  bool flipY = false;
  Vector2 size{1, 1};

 private:
  Color color_ = Color::white();
};

}  // namespace engine
