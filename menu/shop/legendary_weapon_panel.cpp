/*
 * Runs the popup from showing to hiding. OnEnable starts the shine, refills the texts through
 * SetUp and connects the buttons; OnDisable disconnects them. Close and Buy both leave through
 * ExitForMainMenu, while Appear and Disappear handle the pop animations and completion callbacks.
 * CanOpen is a question for whoever opens the popup, and OnEnable does not ask it again.
 */
#include "menu/shop/legendary_weapon_panel.h"

#include "battle_ui/tap_screen.h"
#include "engine/core/log.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"
#include "framework/ui/fade_animations.h"
#include "menu/remote_values.h"
#include "menu/shop/legendary_weapon_granter.h"
#include "menu/shop/offer_product_so.h"
#include "menu/shop/shop_prices.h"
#include "menu/shop/shop_prompt_manager.h"
#include "services/analytics/analytics_manager.h"

namespace menu {

namespace {
void SetText(const engine::Ref<engine::ui::Text>& t, const std::string& s) {
  if (t) t->SetText(s);
}
void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

bool LegendaryWeaponPanel::CanOpen() const {
  // The order matters: the record's presence is tested before its identifier is read through it.
  return !dontOpen && !LegendaryWeaponGranter::Granted() &&
         menu::RemoteValues::LegendaryWeaponBundle() && !menu::RemoteValues::LegendaryWeaponBundle()->purchaseId.empty();
}

void LegendaryWeaponPanel::SetUp() {
  // Read on each showing, so a record changed since the last one is picked up. If there is none,
  // bundleData ends up without identifier, and Buy then grants nothing.
  bundleData = menu::RemoteValues::LegendaryWeaponBundle().value_or(BundleData{});
  if (bundleData.purchaseId.empty()) {
    engine::log::Error("LegendaryWeaponPanel: no legendary weapon bundle record; nothing to offer");
    return;
  }
  if (offer) offer->SetProductId(bundleData.purchaseId);
  SetText(priceText, ShopPrices::DisplayPrice(bundleData.price));
  SetText(textTitle, bundleData.title);
  SetText(textDescription, bundleData.description);
  SetText(textPercentage, ShopPrices::Percent(bundleData.discount));
  const bool discounted = bundleData.discount != 0;
  if (discounted) SetText(priceBeforeDiscountText, ShopPrices::OldPrice(bundleData.price, bundleData.discount));
  Show(percentageTransform, discounted);
  Show(priceBeforeDiscountTransform, discounted);
}

void LegendaryWeaponPanel::OnEnable() {
  GamePanel::OnEnable();
  if (engine::ui::Image* shine = shineImage.Get()) {
    // Stops the endless turn of an earlier showing, which could otherwise add its rotation to the
    // new one.
    engine::KillTweens(shine->transform());
    // Each loop adds half a turn and starts where the last one ended: 0, -180, -360 degrees, so a
    // full turn takes 40 seconds. Real time keeps it turning when game time is stopped.
    engine::LocalRotate(shine->transform(), {0, 0, -180}, kShineTurnSeconds, engine::RotateMode::LocalAxisAdd)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetUpdate(engine::TimeStream::Real)
        .SetLink(shine->gameObject());
  }
  SetUp();
  // Added on every showing and removed when it hides, so a press acts once however often the
  // popup has been shown.
  auto add = [this](const engine::Ref<engine::ui::Button>& b, std::function<void()> f) {
    // The id is kept with its button because removal needs both; an unset button adds no entry.
    if (b) listeners_.emplace_back(b, b->onClick.AddListener(std::move(f)));
  };
  add(backgroundButton, [this] { Close(); });
  add(xButton, [this] { Close(); });
  add(buyButton, [this] { Buy(); });
}

void LegendaryWeaponPanel::OnDisable() {
  for (auto& [b, id] : listeners_)
    if (b) b->onClick.RemoveListener(id);
  listeners_.clear();
  GamePanel::OnDisable();
}

void LegendaryWeaponPanel::Close() { ExitForMainMenu(); }

void LegendaryWeaponPanel::Buy() {
  if (!bundleData.purchaseId.empty() && offer) offer->Grant();
  // Sent for each press of the buy button, whether or not the line above granted anything.
  services::AnalyticsManager::CustomEventWithoutLevel(std::string(ShopPromptManager::kClickEventPrefix) +
                                                      bundleData.purchaseId);
  ExitForMainMenu();
}

void LegendaryWeaponPanel::Appear(std::function<void()> onComplete, float duration, engine::Ease ease) {
  // Without a bundle picture the panel's own object pops in instead.
  PopIn(bundleImage ? *bundleImage.Get() : gameObject(), backgroundImage.Get(), std::move(onComplete), duration, ease);
  if (overlayImage) overlayImage->SetActive(true);
}

// The completion callback runs at once rather than after the pop-out, and the caller's duration
// and ease are ignored.
void LegendaryWeaponPanel::Disappear(std::function<void()> onComplete, float, engine::Ease) {
  PopOut(bundleImage.Get());
  if (onComplete) onComplete();
}

}  // namespace menu
