/*
 * Opens and closes the gem popup. Appear blocks taps on the battle tap screen, fades the overlay
 * in and scales the holder up, and the panel accepts clicks only when that scaling completes. Both
 * buttons lead to ExitForMainMenu, and their listeners live from OnEnable to OnDisable. Disappear
 * has no closing animation to wait for: it deactivates the panel and calls onComplete before
 * returning.
 */
#include "menu/weapons/gem_panel.h"

#include "battle_ui/tap_screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "framework/ui/fade_animations.h"

namespace menu {

namespace {
engine::ui::Image* OverlayOf(engine::GameObject* overlay) {
  return overlay ? overlay->GetComponent<engine::ui::Image>() : nullptr;
}
}  // namespace

void GemPanel::OnEnable() {
  GamePanel::OnEnable();
  if (auto* b = backgroundButton.Get()) backgroundListener_ = b->onClick.AddListener([this] { ExitForMainMenu(); });
  if (auto* b = exitButton.Get()) exitListener_ = b->onClick.AddListener([this] { ExitForMainMenu(); });
}

void GemPanel::OnDisable() {
  if (auto* b = backgroundButton.Get()) b->onClick.RemoveListener(backgroundListener_);
  if (auto* b = exitButton.Get()) b->onClick.RemoveListener(exitListener_);
  GamePanel::OnDisable();
}

void GemPanel::Appear(std::function<void()> onComplete, float duration, engine::Ease ease) {
  battle_ui::TapScreen::SetCanTap(false);
  SetCanClick(false);
  SetIsOpened(true);
  gameObject().SetActive(true);
  engine::GameObject* overlay = overlayImage.Get();
  if (overlay) overlay->SetActive(true);
  engine::ui::Image* image = OverlayOf(overlay);
  // The overlay's own colour is the fade's target: with an alpha of 0.6 it goes to 0 first, then
  // fades up to 0.6. The completion callback below sets the full colour again.
  const engine::Color remembered = image ? image->color() : engine::Color{};
  if (image) {
    image->SetColor({remembered.r, remembered.g, remembered.b, 0});
    framework::FadeAnimations::ImageFade(*image, 0, remembered.a, 20);
  }
  // Without a separate holder the whole panel is scaled.
  engine::GameObject* holder = gemHolderTransform ? gemHolderTransform.Get() : &gameObject();
  holder->transform().SetLocalScale({kStartScale, kStartScale, kStartScale});
  engine::Ref<GemPanel> self(this);
  engine::Ref<engine::ui::Image> overlayRef(image);
  engine::Scale(holder->transform(), 1.f, duration)
      .SetEase(ease)
      .SetUpdate(engine::TimeStream::Real)
      .SetLink(gameObject())
      .OnComplete([self, overlayRef, remembered, onComplete = std::move(onComplete)] {
        // The tween may outlive the panel or the overlay, so both are reached through Refs; with
        // the panel gone, onComplete is not called either.
        if (!self) return;
        self->SetCanClick(true);
        if (onComplete) onComplete();
        if (auto* i = overlayRef.Get()) i->SetColor(remembered);
      });
}

void GemPanel::Disappear(std::function<void()> onComplete, float, engine::Ease) {
  SetCanClick(false);
  SetIsOpened(true);
  engine::ui::Image* image = OverlayOf(overlayImage.Get());
  const engine::Color remembered = image ? image->color() : engine::Color{};
  if (image) framework::FadeAnimations::ImageFade(*image, remembered.a, 0, 20);
  battle_ui::TapScreen::SetCanTap(true);
  engine::GameObject* holder = gemHolderTransform ? gemHolderTransform.Get() : &gameObject();
  // Full scale is put back directly, so the holder is not left partly scaled if closing comes
  // before the opening tween has ended.
  holder->transform().SetLocalScale({1, 1, 1});
  gameObject().SetActive(false);
  // Restores the alpha the fade was started from, because the next Appear reads its target from
  // this image.
  if (image) image->SetColor(remembered);
  if (onComplete) onComplete();
}

}  // namespace menu
