/*
 * Each enable starts a routine that places a sprite, pops it in, pops it out and moves on to the
 * next. Disabling stops the routine and its tweens, so the two callbacks bracket one run of the
 * loop.
 */
#include "menu/effects/custom_ui_animation.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"

namespace menu {

void CustomUIAnimation::Awake() {
  if (!targetImage) targetImage = engine::Ref<engine::ui::Image>(gameObject().GetComponent<engine::ui::Image>());
}

void CustomUIAnimation::OnEnable() { StartRoutine(DoAnimation()); }

void CustomUIAnimation::OnDisable() {
  StopAllRoutines();
  if (engine::ui::Image* image = targetImage.Get()) {
    // The fade runs on the image and the scale on its transform, so both targets have to be
    // cleared.
    engine::KillTweens(*image);
    engine::KillTweens(image->gameObject().transform());
  }
}

engine::Routine CustomUIAnimation::DoAnimation() {
  engine::ui::Image* image = targetImage.Get();
  if (!image || spriteList.empty() || transformList.empty()) {
    engine::log::Warning("CustomUIAnimation on " + gameObject().name() + ": no image, sprites or positions");
    co_return;
  }
  // The image's red, green and blue are kept; only the alpha is replaced, and each cycle starts
  // from this colour.
  engine::Color defaultColor = image->color();
  defaultColor.a = initialAlpha;
  // Local to the routine, so every enable begins again at the first sprite and position.
  std::size_t i = 0, p = 0;
  // Real time: a menu decoration, whatever the game's time scale.
  constexpr engine::TimeStream kStream = engine::TimeStream::Real;
  while (true) {
    // Looked up anew each cycle, because the image may have been destroyed while the routine was
    // waiting.
    image = targetImage.Get();
    if (!image) co_return;
    engine::Transform& t = image->gameObject().transform();
    image->SetColor(defaultColor);
    image->SetSprite(spriteList[i]);
    t.SetLocalScale(initialScale);
    if (engine::GameObject* at = transformList[p].Get()) t.SetPosition(at->transform().position());

    // The pop-in crosses the eases (the alpha takes the scale's, the scale the alpha's).
    engine::Fade(*image, scaleUpTargetAlpha, scaleUpDuration).SetEase(scaleUpEase).SetUpdate(kStream);
    engine::Tween up = engine::Scale(t, targetScaleUp, scaleUpDuration).SetEase(scaleUpEaseAlpha).SetUpdate(kStream);
    // Only the scale is awaited; the fade was given the same duration and runs beside it.
    co_await up;

    engine::Fade(*image, scaleDownTargetAlpha, scaleDownDuration).SetEase(scaleDownEaseAlpha).SetUpdate(kStream);
    engine::Tween down = engine::Scale(t, targetScaleDown, scaleDownDuration).SetEase(scaleDownEase).SetUpdate(kStream);
    co_await down;

    p = (p + 1) % transformList.size();
    i = (i + 1) % spriteList.size();
  }
}

}  // namespace menu
