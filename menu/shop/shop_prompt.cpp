/*
 * Connects a popup's three buttons to one press handler while it is enabled, and animates it in
 * and out. Every press leaves the popup first; the view button then also runs the stored actions
 * in the order they were added.
 */
#include "menu/shop/shop_prompt.h"

#include "battle_ui/tap_screen.h"
#include "engine/tween/tweens.h"
#include "framework/effects/haptic_manager.h"
#include "framework/ui/fade_animations.h"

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
  // Emptied so that the next OnEnable does not add to a list of ids already removed.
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
  // Without a bundle picture the popup's own object is animated instead.
  PopIn(bundle ? *bundle.Get() : gameObject(), bundleBackgroundImage.Get(), std::move(onComplete), duration, ease);
}

void ShopPrompt::Disappear(std::function<void()> onComplete, float, engine::Ease) {
  PopOut(bundle.Get());
  // Called as soon as PopOut returns; the duration and ease are not used here.
  if (onComplete) onComplete();
}

}  // namespace menu
