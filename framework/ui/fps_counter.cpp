/*
 * Update gathers frames and unscaled time; when a window closes it turns them into a rate, clears
 * both and lets Resize run if the screen's long side changed.
 */
#include "framework/ui/fps_counter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "framework/extensions/to_text.h"

namespace framework {

void FPSCounter::Awake() {
  engine().DontDestroyOnLoad(&gameObject());
  Resize();
}

void FPSCounter::Resize() {
  screenLongSide = std::max(engine().screenWidth, engine().screenHeight);
  // Integer division drops fractions: 1920 gives 192 by 64.
  boxRect = engine::Rect{1, 1, static_cast<float>(screenLongSide / 10), static_cast<float>(screenLongSide / 30)};
  style.fontSize = static_cast<int>(static_cast<float>(screenLongSide) / 36.8f);
  style.color = engine::Color::white();
}

void FPSCounter::Update() {
  ++frameCount;
  elapsedTime += engine().time().unscaledDeltaTime;
  if (elapsedTime > 0.5f) {
    // One decimal, halves away from zero.
    frameRate = std::round(frameCount / static_cast<double>(elapsedTime) * 10.0) / 10.0;
    frameCount = 0;
    elapsedTime = 0;
    if (std::max(engine().screenWidth, engine().screenHeight) != screenLongSide) Resize();
  }
}

std::string FPSCounter::Text() const { return " " + ToText(frameRate) + "fps"; }

}  // namespace framework
