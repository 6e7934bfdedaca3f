#pragma once
// The frame-rate overlay: counts frames over half-second windows of real time (so a paused
// or slowed game still reads its true rate) and holds what a renderer draws: an empty box
// in boxRect and, in the same rectangle, Text() (" 59.5fps") in white at style.fontSize.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace framework {

class FPSCounter : public engine::Component {
 public:
  struct TextStyle {
    int fontSize = 0;
    engine::Color color = engine::Color::white();
  };

  int screenLongSide = 0;
  engine::Rect boxRect;
  TextStyle style;
  int frameCount = 0;
  float elapsedTime = 0;
  double frameRate = 0;

  void Awake() override;
  void Update() override;

  // The overlay's text: a blank, the rate, then "fps".
  std::string Text() const;

 private:
  void Resize();
};

}  // namespace framework
