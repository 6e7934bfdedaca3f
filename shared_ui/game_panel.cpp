/*
 * Opens and closes a popup and guards its presses meanwhile. Appear goes through PopIn, which
 * blocks taps and presses until the scale tween ends; Disappear goes through PopOut, which undoes
 * this at once. Exit and ExitForMainMenu do not hide the panel themselves but ask PanelManager to
 * close it. Callbacks that may run later hold the panel by Ref, since it can be gone by then.
 */
#include "shared_ui/game_panel.h"

#include "engine/tween/tweens.h"
#include "framework/ui/fade_animations.h"
#include "framework/ui/panel_manager.h"
#include "shared_ui/screen_taps.h"

namespace shared_ui {

void GamePanel::OnEnable() {
  for (auto& b : exitButtons)
    if (engine::ui::Button* button = b.Get())
      exitListeners_.emplace_back(b, button->onClick.AddListener([this] { Exit(); }));
}

void GamePanel::OnDisable() {
  for (auto& [b, id] : exitListeners_)
    if (engine::ui::Button* button = b.Get()) button->onClick.RemoveListener(id);
  exitListeners_.clear();
}

void GamePanel::Appear(std::function<void()> onComplete, float duration, engine::Ease ease) {
  // Without a panelTransform the panel's own object is scaled instead.
  PopIn(panelTransform ? *panelTransform.Get() : gameObject(), nullptr, std::move(onComplete), duration, ease);
  if (overlayImage) overlayImage->SetActive(true);
}

void GamePanel::Disappear(std::function<void()> onComplete, float, engine::Ease) {
  PopOut(panelTransform ? panelTransform.Get() : &gameObject());
  // A popup closed by any road takes the shared dark overlay with it; left on, it would take
  // every later press on the level screen. The next popup's appear shows it again.
  HideOverlay();
  if (onComplete) onComplete();
}

void GamePanel::PopIn(engine::GameObject& scaled, engine::ui::Image* background, std::function<void()> onComplete,
                      float duration, engine::Ease ease) {
  ScreenTaps::SetCanTap(false);
  canClick_ = false;
  isOpened_ = true;
  gameObject().SetActive(true);
  scaled.transform().SetLocalScale(engine::Vector3{kStartScale, kStartScale, kStartScale});
  // Read before the alpha is set to 0 below; otherwise the fade would have 0 as its target.
  const engine::Color recorded = background ? background->color() : engine::Color{};
  engine::Ref<engine::ui::Image> fading(background);
  if (background) {
    background->SetAlpha(0);
    framework::FadeAnimations::ImageFade(*background, 0, recorded.a, 20, 0);
  }
  engine::Ref<GamePanel> self(this);
  engine::Scale(scaled.transform(), 1.f, duration)
      .SetEase(ease)
      .SetUpdate(engine::TimeStream::Real)
      .SetLink(gameObject())
      .OnComplete([self, fading, recorded, onComplete = std::move(onComplete)] {
        if (!self) return;
        self->canClick_ = true;
        // The callback may close or destroy the panel, so nothing after it touches self, and the
        // image is checked through its own Ref.
        if (onComplete) onComplete();
        if (fading) fading->SetColor(recorded);
      });
}

void GamePanel::PopOut(engine::GameObject* scaled) {
  canClick_ = false;
  isOpened_ = true;
  ScreenTaps::SetCanTap(true);
  // A panel closed partway through its entrance would otherwise keep the scale it had reached.
  if (scaled) scaled->transform().SetLocalScale(engine::Vector3{1, 1, 1});
  gameObject().SetActive(false);
}

void GamePanel::HideOverlay() {
  if (overlayImage) overlayImage->SetActive(false);
}

void GamePanel::Exit() {
  // False until the entrance tween has ended, so a press on an exit button during the entrance
  // does nothing.
  if (!canClick_) return;
  engine::Ref<GamePanel> self(this);
  framework::PanelManager::ClosePanel(
      this,
      [self] {
        if (self) self->HideOverlay();
      },
      kExitDuration, engine::Ease::OutCubic);
}

void GamePanel::ExitForMainMenu() {
  if (!canClick_) return;
  const framework::PanelRequestPtr& current = framework::PanelManager::CurrentPanel();
  // With no current request the close uses duration 0 and the default ease.
  const float duration = current ? current->Duration : 0.f;
  const engine::Ease ease = current ? current->Ease : engine::kDefaultEase;
  engine::Ref<GamePanel> self(this);
  framework::PanelManager::ClosePanelMainMenu(
      this,
      [self] {
        if (self) self->HideOverlay();
      },
      duration, ease);
}

}  // namespace shared_ui
