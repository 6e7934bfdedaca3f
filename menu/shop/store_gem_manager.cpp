/*
 * Builds the gem cards from the remote offer list, or from built-in offers when that list is
 * absent or empty. A build first destroys the cards of the previous one, so it can be repeated
 * without doubling the rows. Position ties everything together: offer i takes picture i and asset
 * i, and Fill copies them into a card for each row that has a parent. The offer assets are shared,
 * so their amounts are updated along with the cards.
 */
#include "menu/shop/store_gem_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/core/qv_debug.h"
#include "menu/remote_values.h"
#include "menu/shop/offer_product_so.h"
#include "menu/shop/shop_prices.h"
#include "menu/shop/store_gem.h"

namespace menu {

// Pairs of gem amount and discount percent; the index gives the key. Entry 1, {50000, 20}, becomes
// "gem_offer_1" with 50000 gems and a 20 percent badge, while both prices stay 0.
std::vector<StoreGemData> StoreGemManager::DefaultGemDataList() {
  const int offers[][2] = {{10000, 0}, {50000, 20}, {90000, 22}, {230000, 30}, {1000000, 40}, {2000000, 50}};
  std::vector<StoreGemData> list;
  for (int i = 0; i < 6; ++i) list.emplace_back("gem_offer_" + std::to_string(i), offers[i][0], offers[i][1]);
  return list;
}

void StoreGemManager::Awake() { CreateStoreGemCards(); }

void StoreGemManager::CreateStoreGemCards() {
  storeGemDataList_ = menu::RemoteValues::GemDataList();
  std::vector<StoreGemData> offers;
  if (!storeGemDataList_)
    framework::QVDebug::Log("ERR (Remote): Could not retrieve shop gem data");
  else if (storeGemDataList_->storeGemDataList.empty())
    framework::QVDebug::Log("ERR (Remote): Gem data list is null");
  else
    offers = storeGemDataList_->storeGemDataList;
  // Covers both failures above. The member storeGemDataList_ keeps what was read, so it does not
  // show that defaults were used.
  if (offers.empty()) offers = DefaultGemDataList();
  for (auto& c : shopCards_)
    if (c) engine().Destroy(&c->gameObject());
  for (auto& c : promptCards_)
    if (c) engine().Destroy(&c->gameObject());
  shopCards_.clear();
  promptCards_.clear();
  // Checked after the old cards are gone, so without a template both rows end up empty.
  if (!storeGemTemplate) {
    engine::log::Error("StoreGemManager: no gem card template");
    return;
  }
  const int n = static_cast<int>(offers.size());
  if (n > static_cast<int>(gemCardSpriteList.size()) || n > static_cast<int>(gemSoList.size()))
    engine::log::Warning("StoreGemManager: " + std::to_string(n) + " gem offers but " +
                         std::to_string(gemCardSpriteList.size()) + " pictures and " + std::to_string(gemSoList.size()) +
                         " gem offer assets; the offers past the shorter list are left out");
  // The shortest list sets the count, which keeps the indexing below in range: 6 offers, 5
  // pictures and 6 assets give 5 positions.
  const int shown = std::min({n, static_cast<int>(gemCardSpriteList.size()), static_cast<int>(gemSoList.size())});
  const engine::Vector3 centre{static_cast<float>(engine().screenWidth / 2), static_cast<float>(engine().screenHeight / 2), 0};
  for (int i = 0; i < shown; ++i) {
    const StoreGemData& offer = offers[static_cast<std::size_t>(i)];
    for (bool isPrompt : {false, true}) {
      engine::GameObject* parent = isPrompt ? storeGemPromptParent.Get() : storeGemParent.Get();
      // A missing parent drops this row's card alone; the other row is still built.
      if (!parent) continue;
      engine::GameObject& g = engine().Instantiate(storeGemTemplate, parent, "StoreGem" + std::to_string(i));
      StoreGem* card = g.GetComponent<StoreGem>();
      if (!card) card = g.AddComponent<StoreGem>();
      Fill(*card, offer, i, isPrompt);
      (isPrompt ? promptCards_ : shopCards_).emplace_back(card);
    }
    if (const auto& so = gemSoList[static_cast<std::size_t>(i)]) {
      so->gemAmount = offer.gemAmount;
      so->GemAnimStartPosition = centre;
      // An id already set on the asset wins over the record's key.
      if (so->ProductId().empty()) so->SetProductId(offer.productKey);
    }
  }
}

// Needs an index below the size of both gemSoList and gemCardSpriteList, as neither access is
// checked; the caller's count ensures it.
void StoreGemManager::Fill(StoreGem& card, const StoreGemData& offer, int index, bool isPrompt) {
  card.isPrompt = isPrompt;
  card.offer = gemSoList[static_cast<std::size_t>(index)];
  if (card.gemAmountLabel) card.gemAmountLabel->SetText(ShopPrices::Amount(offer.gemAmount));
  if (card.gemImage) card.gemImage->SetSprite(gemCardSpriteList[static_cast<std::size_t>(index)]);
  card.productKey = offer.productKey;
  card.SetStoreGemData(offer);
  const bool discounted = offer.percentage != 0;
  if (discounted) {
    if (card.percentageLabel) card.percentageLabel->SetText(ShopPrices::Percent(offer.percentage));
    if (card.priceBeforeDiscountText) card.priceBeforeDiscountText->SetText(ShopPrices::OldPrice(offer.price, offer.percentage));
  }
  // Both objects are switched in either case, so a card with 0 percent hides whatever texts the
  // template carries.
  if (card.percentageTransform) card.percentageTransform->SetActive(discounted);
  if (card.priceBeforeDiscountTransform) card.priceBeforeDiscountTransform->SetActive(discounted);
  if (card.priceText) card.priceText->SetText(ShopPrices::DisplayPrice(offer.price));
}

}  // namespace menu
