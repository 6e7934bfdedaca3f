#include "menu/shop/shop_prompt.h"

#include "battle_ui/tap_screen.h"
#include "engine/tween/tweens.h"
#include "framework/fade_animations.h"
#include "framework/haptic_manager.h"

namespace menu {

void ShopPrompt::SetViewButtonAction(std::function<void()> action) {
  if (action) viewActions_.push_back(std::move(action));
}

void ShopPrompt::OnEnable() {
  GamePanel::OnEnable();
  for (auto [button, view] : {std::pair{viewButton, true}, std::pair{backgroundButton, false}, std::pair{xButton, false}})
    if (button) listeners_.emplace_back(button, button->onClick.AddListener([this, v = view] { Press(v); }));
}

void ShopPrompt::OnDisable() {
  for (auto& [b, id] : listeners_)
    if (b) b->onClick.RemoveListener(id);
  listeners_.clear();
  GamePanel::OnDisable();
}

void ShopPrompt::Press(bool view) {
  ExitForMainMenu();
  framework::HapticManager::Haptic(framework::HapticType::Selection);
  if (!view) return;
  auto actions = viewActions_;  // an action may add another
  for (auto& a : actions) a();
}

void ShopPrompt::Appear(std::function<void()> onComplete, float duration, engine::Ease ease) {
  battle_ui::TapScreen::SetCanTap(false);
  SetCanClick(false);
  SetIsOpened(true);
  gameObject().SetActive(true);
  engine::GameObject* target = bundle ? bundle.Get() : &gameObject();
  target->transform().SetLocalScale({kStartScale, kStartScale, kStartScale});
  engine::ui::Image* background = bundleBackgroundImage.Get();
  const engine::Color recorded = background ? background->color() : engine::Color{};
  if (background) {
    background->SetAlpha(0);
    framework::FadeAnimations::ImageFade(*background, 0, recorded.a, 20, 0);
  }
  engine::Ref<ShopPrompt> self(this);
  engine::Scale(target->transform(), 1.f, duration)
      .SetEase(ease)
      .SetUpdate(engine::TimeStream::Real)
      .SetLink(gameObject())
      .OnComplete([self, recorded, onComplete = std::move(onComplete)] {
        if (!self) return;
        self->SetCanClick(true);
        if (onComplete) onComplete();
        if (self && self->bundleBackgroundImage) self->bundleBackgroundImage->SetColor(recorded);
      });
}

void ShopPrompt::Disappear(std::function<void()> onComplete, float, engine::Ease) {
  SetCanClick(false);
  SetIsOpened(true);
  battle_ui::TapScreen::SetCanTap(true);
  if (bundle) bundle->transform().SetLocalScale({1, 1, 1});
  gameObject().SetActive(false);
  if (onComplete) onComplete();
}

}  // namespace menu
