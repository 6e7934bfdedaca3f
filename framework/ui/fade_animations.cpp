/*
 * Moves a graphic's alpha towards a target frame by frame in one shared routine, which the image
 * and text forms start on the graphic itself. The first step is taken as soon as the routine runs,
 * before any wait.
 */
#include "framework/ui/fade_animations.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace framework {

engine::Routine FadeAnimations::Fade(engine::ui::Graphic& graphic, float initialAlpha, float targetAlpha,
                                     float fadeSpeed, float delayTime, std::function<void()> action) {
  // Held weakly: when started on another component the graphic may go first.
  engine::Ref<engine::ui::Graphic> g(&graphic);
  g->SetAlpha(initialAlpha);
  while (true) {
    if (!g) co_return;
    const float dt = engine::Engine::Current().time().deltaTime;
    const float alpha = g->alpha();
    // The step is a share of what remains: at speed 20 and 1/60 s it is a third, so 0 to 1 goes
    // 0.33, 0.56 and so on. The clamp stops a long frame from overshooting.
    const float a = alpha + (targetAlpha - alpha) * std::clamp(fadeSpeed * dt, 0.f, 1.f);
    if (std::fabs(targetAlpha - a) < 0.01f) {
      g->SetAlpha(targetAlpha);
      break;
    }
    g->SetAlpha(a);
    co_await engine::NextFrame();
  }
  // The graphic is not used from here on, so the action does not depend on it still existing.
  if (delayTime > 0) co_await engine::WaitSeconds(delayTime, engine::TimeStream::Scaled);
  if (action) action();
}

engine::RoutineHandle FadeAnimations::ImageFade(engine::ui::Image& image, float initialAlpha, float targetAlpha,
                                                float fadeSpeed, float delayTime, std::function<void()> action) {
  return image.StartRoutine(Fade(image, initialAlpha, targetAlpha, fadeSpeed, delayTime, std::move(action)));
}

engine::RoutineHandle FadeAnimations::TextFade(engine::ui::Text& text, float initialAlpha, float targetAlpha,
                                               float fadeSpeed, float delayTime, std::function<void()> action) {
  return text.StartRoutine(Fade(text, initialAlpha, targetAlpha, fadeSpeed, delayTime, std::move(action)));
}

}  // namespace framework
