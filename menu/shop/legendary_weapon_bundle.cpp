/*
 * Fills the card from the remote record in Awake, where the button is connected too, and listens
 * to the granted channel while enabled. SetUp hands the record's identifier to the offer that a
 * press grants. The card hides for three reasons: a record without identifier, the stored flag
 * found on enabling, or the channel being raised.
 */
#include "menu/shop/legendary_weapon_bundle.h"

#include "engine/core/log.h"
#include "framework/effects/haptic_manager.h"
#include "menu/remote_values.h"
#include "menu/shop/legendary_weapon_granter.h"
#include "menu/shop/offer_product_so.h"
#include "menu/shop/shop_prices.h"

namespace menu {

namespace {
void SetText(const engine::Ref<engine::ui::Text>& t, const std::string& s) {
  if (t) t->SetText(s);
}
void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

void LegendaryWeaponBundle::Awake() {
  // The press handler tests this reference first, so a press arriving after the card is gone does
  // nothing.
  engine::Ref<LegendaryWeaponBundle> self(this);
  if (bundleButton)
    press_ = bundleButton->onClick.AddListener([self] {
      if (!self) return;
      if (self->offer && !self->bundleData.purchaseId.empty()) self->offer->Grant();
      framework::HapticManager::Haptic(framework::HapticType::Selection);
    });
  SetUp();
}

void LegendaryWeaponBundle::SetUp() {
  // A missing record becomes a default one, so the single identifier check below covers both
  // cases.
  bundleData = menu::RemoteValues::LegendaryWeaponBundle().value_or(BundleData{});
  if (bundleData.purchaseId.empty()) {
    // No record (a configuration without a usable one) or one without identifier: nothing to offer.
    engine::log::Error("LegendaryWeaponBundle: no legendary weapon bundle record; the card is hidden");
    Hide();
    return;
  }
  if (offer) offer->SetProductId(bundleData.purchaseId);
  SetText(textPrice, ShopPrices::DisplayPrice(bundleData.price));
  SetText(textTitle, bundleData.title);
  SetText(textDescription, bundleData.description);
  // With a discount of 0 the two discount texts keep their old content, and their objects are
  // hidden instead.
  const bool discounted = bundleData.discount != 0;
  if (discounted) {
    SetText(textPercentage, ShopPrices::Percent(bundleData.discount));
    SetText(textPriceBeforeDiscount, ShopPrices::OldPrice(bundleData.price, bundleData.discount));
  }
  Show(percentageTransform, discounted);
  Show(priceBeforeDiscountTransform, discounted);
}

void LegendaryWeaponBundle::OnEnable() {
  if (onLegendaryGranted) onLegendaryGranted->RegisterListener(this);
  // Catches a grant from an earlier run, or one raised while the card was disabled and not
  // listening.
  if (LegendaryWeaponGranter::Granted()) Hide();
}

void LegendaryWeaponBundle::OnDisable() {
  if (onLegendaryGranted) onLegendaryGranted->UnregisterListener(this);
}

void LegendaryWeaponBundle::OnDestroy() {
  if (onLegendaryGranted) onLegendaryGranted->UnregisterListener(this);
  if (bundleButton) bundleButton->onClick.RemoveListener(press_);
}

void LegendaryWeaponBundle::OnLegendaryGranted() { Hide(); }

void LegendaryWeaponBundle::Hide() {
  if (engine::GameObject* g = bundle ? bundle.Get() : &gameObject()) g->SetActive(false);
}

}  // namespace menu
