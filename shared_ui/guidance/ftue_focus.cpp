/*
 * Shows and hides a spotlight by tweening two images and one material colour. Focus brings the
 * background in from alpha 0 and places the spot through FocusFollow; Unfocus fades the overlay
 * colour and the background out, then deactivates both images.
 */
#include "shared_ui/guidance/ftue_focus.h"

#include "engine/anim/material.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace shared_ui {

void FTUEFocus::FocusFollow(engine::Vector2 screenPos) {
  if (focusImage) focusImage->transform().SetPosition({screenPos.x, screenPos.y, 0});
}

void FTUEFocus::Unfocus() {
  if (focusMaterial) {
    // The tween holds the material weakly, so a running fade neither keeps it alive nor touches it
    // once released.
    std::weak_ptr<engine::Material> weak = focusMaterial;
    engine::Value(gameObject(), 1, 0, 0.8f, [weak](float a) {
      if (auto m = weak.lock()) {
        engine::Color c = m->GetColor(kOverlayColor);
        c.a = a;
        m->SetColor(kOverlayColor, c);
      }
    });
  }
  if (!backgroundImage) return;
  // Copied references let the completion callback run without using this component.
  engine::Ref<engine::ui::Image> focus = focusImage;
  engine::Ref<engine::ui::Image> background = backgroundImage;
  engine::Fade(*backgroundImage, 0, 1)
      .SetEase(engine::Ease::InOutSine)
      .OnComplete([focus, background] {
        if (background) background->gameObject().SetActive(false);
        if (focus) {
          focus->gameObject().SetActive(false);
          focus->transform().SetLocalScale({1, 1, 1});
        }
      });
}

void FTUEFocus::Focus(engine::Vector2 screenPos, float) {
  if (focusImage) focusImage->gameObject().SetActive(true);
  if (backgroundImage) {
    // Alpha goes to 0 before activation, otherwise the background could appear at its old alpha.
    backgroundImage->SetAlpha(0);
    backgroundImage->gameObject().SetActive(true);
    engine::Fade(*backgroundImage, 1, 1).SetEase(engine::Ease::InOutSine);
  }
  if (focusImage) engine::Fade(*focusImage, 1, 1).SetEase(engine::Ease::InOutSine);
  FocusFollow(screenPos);
}

}  // namespace shared_ui
