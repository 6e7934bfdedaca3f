/*
 * Grants a gem offer when its button is pressed, listening only while the component is enabled.
 */
#include "menu/shop/store_gem.h"

#include "engine/core/log.h"
#include "framework/effects/haptic_manager.h"
#include "menu/shop/offer_product_so.h"

namespace menu {

void StoreGem::OnEnable() {
  if (gemButton) listener_ = gemButton->onClick.AddListener([this] { Grant(); });
}

void StoreGem::OnDisable() {
  if (gemButton && listener_) gemButton->onClick.RemoveListener(listener_);
  // Zero means no listener is registered, so a repeated disable removes nothing.
  listener_ = 0;
}

void StoreGem::Grant() {
  framework::HapticManager::Haptic(framework::HapticType::Selection);
  // An unassigned offer is logged with its product key and the press ends there.
  if (!offer) {
    engine::log::Error("StoreGem: \"" + productKey + "\" has no gem offer asset; nothing granted");
    return;
  }
  offer->Grant();
}

}  // namespace menu
