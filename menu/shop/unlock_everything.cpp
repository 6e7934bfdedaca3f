/*
 * Fills the unlock-everything card from the bundle record in RemoteValues and takes the card out
 * of the shop once the offer is granted. Awake does the filling through SetUp; Start then moves
 * the card last among its siblings and has the parent BundleManager lay its groups out again. A
 * press on the button goes to the offer asset. While enabled, the card listens on the
 * onUnlockEverything channel, and a raise there ends in Hide.
 */
#include "menu/shop/unlock_everything.h"

#include "engine/core/log.h"
#include "framework/effects/haptic_manager.h"
#include "menu/remote_values.h"
#include "menu/shop/bundle_manager.h"
#include "menu/shop/offer_product_so.h"
#include "menu/shop/shop_prices.h"
#include "menu/shop/unlock_everything_granter.h"

namespace menu {

namespace {
void SetText(const engine::Ref<engine::ui::Text>& t, const std::string& s) {
  if (t) t->SetText(s);
}
void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

void UnlockEverything::Awake() { SetUp(); }

void UnlockEverything::Start() {
  transform().SetAsLastSibling();
  // The bundle cards may have been laid out with this one first.
  if (BundleManager* bundles = GetComponentInParent<BundleManager>()) bundles->RebuildAllLayoutGroups();
}

void UnlockEverything::SetUp() {
  bundleData = menu::RemoteValues::UnlockEverythingBundle().value_or(BundleData{});
  // A missing record ends up here too, because value_or then yields a default BundleData.
  // Returning early leaves the button without a listener and the BundleManager counters untouched.
  if (bundleData.purchaseId.empty()) {
    engine::log::Error("UnlockEverything: no unlock-everything bundle record; the card is hidden");
    Hide();
    return;
  }
  if (offer) offer->SetProductId(bundleData.purchaseId);
  engine::Ref<UnlockEverything> self(this);
  // While press_ holds an id, another SetUp refreshes the texts but adds no second listener, so
  // one press does not grant twice.
  if (bundleButton && !press_)
    press_ = bundleButton->onClick.AddListener([self] {
      if (!self) return;
      if (self->offer) self->offer->Grant();
      framework::HapticManager::Haptic(framework::HapticType::Selection);
    });
  SetText(textPrice, ShopPrices::DisplayPrice(bundleData.price));
  SetText(textTitle, bundleData.title);
  SetText(textDescription, bundleData.description);
  const bool discounted = bundleData.discount != 0;
  if (discounted) {
    SetText(textPercentage, ShopPrices::Percent(bundleData.discount));
    SetText(textPriceBeforeDiscount, ShopPrices::OldPrice(bundleData.price, bundleData.discount));
  }
  Show(percentageTransform, discounted);
  Show(priceBeforeDiscountTransform, discounted);
  SetText(textTicketAmount, ShopPrices::Amount(bundleData.ticketAmount) + " TICKETS");
  ++BundleManager::CreatedBundleCount;
  if (BundleManager::BundlesInitialized && BundleManager::CreatedBundleCount == 0 && bundleTitleBanner)
    bundleTitleBanner->SetActive(false);
  BundleManager::UnlockEverythingInitialized = true;
}

void UnlockEverything::OnEnable() {
  if (onUnlockEverything) onUnlockEverything->RegisterListener(this);
  // The channel reports a grant only to cards listening at that moment; a grant from an earlier
  // session is known from the stored flag.
  if (UnlockEverythingGranter::Granted()) Hide();
}

void UnlockEverything::OnDisable() {
  if (onUnlockEverything) onUnlockEverything->UnregisterListener(this);
}

void UnlockEverything::OnDestroy() {
  if (onUnlockEverything) onUnlockEverything->UnregisterListener(this);
  if (bundleButton && press_) bundleButton->onClick.RemoveListener(press_);
}

void UnlockEverything::OnUnlockEverything() { Hide(); }

void UnlockEverything::Hide() {
  // storeOption wins when it is set; otherwise the component's own object is switched off.
  if (engine::GameObject* g = storeOption ? storeOption.Get() : &gameObject()) g->SetActive(false);
}

}  // namespace menu
