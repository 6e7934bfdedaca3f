#pragma once
// Alpha fades of an image or a text, run on the graphic itself (so they end with it), on
// game time: each frame the alpha moves fadeSpeed x frame time of the way to the target,
// until within 0.01, then lands on it exactly; after delayTime seconds the action runs.
#include <functional>

#include "engine/core/component.h"
#include "engine/time/routine.h"

namespace engine::ui {
class Graphic;
class Image;
class Text;
}  // namespace engine::ui

namespace framework {

class FadeAnimations {
 public:
  static engine::RoutineHandle ImageFade(engine::ui::Image& image, float initialAlpha = 0, float targetAlpha = 1,
                                         float fadeSpeed = 20, float delayTime = 0,
                                         std::function<void()> action = nullptr);
  static engine::RoutineHandle TextFade(engine::ui::Text& text, float initialAlpha = 0, float targetAlpha = 1,
                                        float fadeSpeed = 20, float delayTime = 0,
                                        std::function<void()> action = nullptr);

  // The routine itself, for a caller that starts it on another component.
  static engine::Routine Fade(engine::ui::Graphic& graphic, float initialAlpha, float targetAlpha, float fadeSpeed,
                              float delayTime, std::function<void()> action);
};

}  // namespace framework
