/*
 * Fills one shop card from a BundleData and carries its purchase through to the grant. SetData
 * writes texts and sprites, has CreateBundleRewards add a content card per reward, and registers
 * the card in the manager's list. While enabled, the card listens to its buy button; a press asks
 * BundleManager for the pack offer of this identifier and grants it. For a one-time bundle,
 * ProcessOneTimeGrant stores a mark that IsGranted reads, so the card hides itself when next
 * enabled.
 */
#include "menu/shop/bundle.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/settings.h"
#include "engine/ui/rect_transform.h"
#include "framework/effects/haptic_manager.h"
#include "framework/ui/ui_manager.h"
#include "menu/shop/bundle_manager.h"
#include "menu/shop/offer_product_so.h"
#include "menu/shop/shop_prices.h"

namespace menu {

namespace {
engine::Settings& Store() { return engine::Engine::Current().settings(); }
}  // namespace

// The lookup is repeated until it finds a button, and then the cached Ref is used. It also starts
// over if the Ref no longer holds.
engine::ui::Button* Bundle::BuyButton() {
  if (!buyButton_) buyButton_ = engine::Ref<engine::ui::Button>(gameObject().GetComponentInChildren<engine::ui::Button>(true));
  return buyButton_.Get();
}

// Call it once per card: the reward row, bundleList and the static count all grow with each call.
void Bundle::SetData(const menu::BundleData& data, const BundleTypeContainer& looks, const engine::Prefab& offerCardTemplate,
                     const OfferCardKindContainer& kinds, std::vector<engine::Ref<Bundle>>& bundleList) {
  // The index comes from data that may be remote, so it is checked against the table. An index
  // outside it costs only the look: a warning is logged and the rest of the card is still filled.
  if (data.bundleTypeIndex >= 0 && data.bundleTypeIndex < looks.Length()) {
    const BundleContainers& look = looks[data.bundleTypeIndex];
    if (bundleHeaderImage) bundleHeaderImage->SetSprite(look.HeaderSprite);
    if (bundleBackgroundImage) bundleBackgroundImage->SetSprite(look.BundleBackgroundSprite);
  } else {
    engine::log::Warning("Bundle: \"" + data.purchaseId + "\" has the look " + std::to_string(data.bundleTypeIndex) +
                         ", which is not in the table of " + std::to_string(looks.Length()) + "; its sprites are left");
  }
  if (labelBundleTitle) labelBundleTitle->SetText(data.title);
  if (labelBundleInfo) labelBundleInfo->SetText(data.description);
  if (noAdsTransform) noAdsTransform->SetActive(data.isNoAdds);
  BundleData = data;
  if (textPrice) textPrice->SetText(ShopPrices::DisplayPrice(data.price));
  const bool discounted = data.discount != 0;
  if (discounted) {
    if (labelDiscountPercentage) labelDiscountPercentage->SetText(ShopPrices::Percent(data.discount));
    // The old price is worked out from the price and the percentage, so it cannot disagree with
    // the badge.
    if (textPriceBeforeDiscount) textPriceBeforeDiscount->SetText(ShopPrices::OldPrice(data.price, data.discount, ",99"));
  }
  if (percentageTransform) percentageTransform->SetActive(discounted);
  if (priceBeforeDiscountTransform) priceBeforeDiscountTransform->SetActive(discounted);
  CreateBundleRewards(data, offerCardTemplate, kinds);
  bundleList.emplace_back(this);
  ++BundleManager::CreatedBundleCount;
}

void Bundle::CreateBundleRewards(const menu::BundleData& data, const engine::Prefab& offerCardTemplate,
                                 const OfferCardKindContainer& kinds) {
  if (!offerCardTemplate) return;
  // Without a holder the content cards go directly under the bundle card.
  engine::GameObject* parent = offerCardParent ? offerCardParent.Get() : &gameObject();
  struct Item {
    int amount;
    OfferCardType type;
    bool formatted;
  };
  // The array order is the order on the card from left to right. Gems and tickets get a formatted
  // amount, chests a plain number.
  const Item items[] = {{data.gemAmount, OfferCardType::Gem, true},
                        {data.chestCommonAmount, OfferCardType::ChestCommon, false},
                        {data.chestRareAmount, OfferCardType::ChestRare, false},
                        {data.chestEpicAmount, OfferCardType::ChestEpic, false},
                        {data.ticketAmount, OfferCardType::Ticket, true}};
  for (const Item& item : items) {
    if (item.amount <= 0) continue;
    engine::GameObject& g = engine().Instantiate(offerCardTemplate, parent, "OfferCard");
    OfferCard* card = g.GetComponent<OfferCard>();
    if (!card) card = g.AddComponent<OfferCard>();
    card->SetCardType(item.type);
    if (engine::ui::Image* image = card->ContentImage()) image->SetSprite(kinds[item.type].HeaderSprite);
    card->SetCount(item.amount, item.formatted ? ShopPrices::Amount(item.amount) : std::to_string(item.amount));
    OfferCardList.emplace_back(card);
  }
  // Side by side, the row centred in its holder (a card of its own for each reward).
  constexpr float kGap = 20;
  const float count = static_cast<float>(OfferCardList.size());
  float index = 0;
  for (const auto& card : OfferCardList) {
    auto* rect = card ? card->gameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect) continue;
    const float step = rect->sizeDelta().x + kGap;
    // With three cards 100 wide the step is 120 and they land at -120, 0 and 120; with two, at -60
    // and 60. The formula assumes equal widths, as each card uses its own step.
    rect->SetAnchoredPosition({(index - 0.5f * (count - 1)) * step, rect->anchoredPosition().y});
    ++index;
  }
}

// An empty key counts as not granted, and so does a bundle that can be bought again.
bool Bundle::IsGranted() const {
  return BundleData.isOneTimePurchase && !BundleData.bundlePrefKey.empty() &&
         Store().GetInt(BundleData.bundlePrefKey, 0) == 1;
}

void Bundle::OnEnable() {
  if (IsGranted()) {
    gameObject().SetActive(false);
    return;
  }
  if (engine::ui::Button* b = BuyButton()) buyListener_ = b->onClick.AddListener([this] { Buy(); });
}

void Bundle::OnDisable() {
  // Goes through the stored Ref, not BuyButton(), so that no new search starts while the card is
  // being disabled.
  if (buyListener_ != 0)
    if (engine::ui::Button* b = buyButton_.Get()) b->onClick.RemoveListener(buyListener_);
  buyListener_ = 0;
}

void Bundle::Buy() {
  framework::HapticManager::Haptic(framework::HapticType::Selection);
  framework::UIManager* hub = framework::UIManager::Instance();
  BundleManager* manager = hub ? hub->BundleManager() : nullptr;
  if (!manager) manager = engine().FindObjectOfType<BundleManager>();
  std::shared_ptr<PackOfferSO> offer = manager ? manager->PackOffer(BundleData.purchaseId) : nullptr;
  // PackOffer makes an offer when it has none, so this case means that no BundleManager was found.
  if (!offer) {
    engine::log::Error("Bundle: no pack offer for \"" + BundleData.purchaseId + "\"; nothing granted");
    return;
  }
  offer->Grant();
}

void Bundle::ProcessOneTimeGrant() {
  if (!BundleData.isOneTimePurchase) return;
  if (!BundleData.bundlePrefKey.empty()) Store().SetInt(BundleData.bundlePrefKey, 1);
  // Hidden before the rebuild at the end, which skips inactive cards and so closes the gap. A
  // bundle without a key is hidden as well, but leaves no mark in the store.
  gameObject().SetActive(false);
  engine::Transform* parent = transform().parent();
  // Moves the card up one level, out of the column that is laid out; skipped when the parent is
  // itself a root.
  if (parent && parent->parent()) transform().SetParent(parent->parent(), false);
  framework::UIManager* hub = framework::UIManager::Instance();
  BundleManager* manager = hub ? hub->BundleManager() : nullptr;
  if (!manager) manager = engine().FindObjectOfType<BundleManager>();
  if (manager) manager->RebuildAllLayoutGroups();
}

}  // namespace menu
