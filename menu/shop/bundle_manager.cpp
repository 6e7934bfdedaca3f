/*
 * Turns the remote or built-in bundle list into shop cards, stacks them in a column, and serves
 * lookups by product identifier. Start runs StartUp, which creates the cards, waits a frame, lays
 * them out and raises BundlesInitialized. GetBundle searches the created cards, and both PackOffer
 * and SetScrollPosition rely on it, so they belong after that start. The static flags and count
 * are shared by all instances and decide whether the title banner is hidden.
 */
#include "menu/shop/bundle_manager.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/storage/settings.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/qv_debug.h"
#include "menu/remote_values.h"
#include "menu/shop/bundle_data_list.h"
#include "menu/shop/offer_product_so.h"

namespace menu {

bool BundleManager::BundlesInitialized = false;
bool BundleManager::UnlockEverythingInitialized = false;
int BundleManager::CreatedBundleCount = 0;

// Repeats the initial values above; a new static member needs a line here too, or it keeps its
// value across a reset.
ENGINE_STATIC_RESET([] {
  BundleManager::BundlesInitialized = false;
  BundleManager::UnlockEverythingInitialized = false;
  BundleManager::CreatedBundleCount = 0;
});

// Used when the remote list is not there. No one-time key is given, since InitBundles writes one
// for each bundle. Each pack here removes ads, and only the welcome pack is one-time.
std::vector<menu::BundleData> BundleManager::DefaultBundleDataList() {
  auto bundle = [](const char* title, const char* id, float price, int type, int discount, int gems, int common, int rare,
                   int epic, int tickets, bool oneTime) {
    return menu::BundleData(title, id, "", price, 0, type, discount, gems, common, rare, epic, tickets, true, oneTime, "");
  };
  return {
      bundle("Welcome Pack", "welcome_pack", 1.99f, 0, 60, 10000, 0, 5, 0, 5, true),
      bundle("No More Ads Pack", "no_ads_pack", 2.99f, 1, 80, 0, 0, 0, 0, 10, false),
      bundle("Ticket Pack", "ticket_pack", 9.99f, 2, 45, 50000, 10, 0, 0, 0, false),
      bundle("Chest Pack", "chest_pack", 14.99f, 3, 35, 100000, 15, 15, 20, 0, false),
  };
}

void BundleManager::Start() { StartRoutine(StartUp()); }

engine::Routine BundleManager::StartUp() {
  InitBundles();
  // The cards lay themselves out once built: one frame later the column is measured.
  co_await engine::NextFrame();
  RebuildAllLayoutGroups();
  BundlesInitialized = true;
  // The banner goes only when the other initialiser has raised its flag as well and no card was
  // created. If that flag is still down at this point, this check leaves the banner alone.
  if (UnlockEverythingInitialized && CreatedBundleCount == 0 && bundleTitleBanner) bundleTitleBanner->SetActive(false);
}

void BundleManager::InitBundles() {
  const std::optional<menu::BundleDataList>& holder = menu::RemoteValues::BundleDataList();
  // Both levels may be unset: no remote value at all, or a value without the list. An empty remote
  // list counts as present, so it gives a shop without bundles and not the defaults.
  if (holder && holder->bundleDataList) {
    bundleDatas_ = *holder->bundleDataList;
  } else {
    framework::QVDebug::Log(std::string("ERR (Remote): Bundle list could not be retrieved from remote! ") +
                            (holder ? "(List<BundleData>)" : "(BundleDataList)"));
    bundleDatas_ = DefaultBundleDataList();
  }
  engine::GameObject* holderObject = bundleHolder ? bundleHolder.Get() : &gameObject();
  for (menu::BundleData& data : bundleDatas_) {
    // data is a reference, so the key is kept in bundleDatas_ and also reaches the card through
    // SetData. It must be set before the check below reads it.
    data.bundlePrefKey = OneTimeKey(data.purchaseId);
    // A one-time bundle already granted gets no card, so GetBundle does not find it and it is not
    // counted.
    if (data.isOneTimePurchase && engine().settings().GetInt(data.bundlePrefKey, 0) == 1) continue;
    if (!bundleTemplate) {
      engine::log::Error("BundleManager: no bundle card template");
      return;
    }
    engine::GameObject& g = engine().Instantiate(bundleTemplate, holderObject, "Bundle_" + data.purchaseId);
    Bundle* card = g.GetComponent<Bundle>();
    if (!card) card = g.AddComponent<Bundle>();
    card->SetData(data, bundleTypeContainer, offerCardTemplate, OfferCardTypeContainer, bundleList_);
  }
}

// The first live card wins when two share an identifier; the result is null when none matches.
Bundle* BundleManager::GetBundle(const std::string& productId) const {
  for (const engine::Ref<Bundle>& b : bundleList_)
    if (b && b->BundleData.purchaseId == productId) return b.Get();
  return nullptr;
}

// Returns the existing offer or makes one and keeps it, so repeated calls give the same object and
// the result is not null. A new offer copies the card's data once, at this moment; made before the
// card exists, it stays with default contents.
std::shared_ptr<PackOfferSO> BundleManager::PackOffer(const std::string& productId) {
  for (const auto& offer : packOffers)
    if (offer && offer->ProductId() == productId) return offer;
  auto made = std::make_shared<PackOfferSO>();
  made->SetProductId(productId);
  if (Bundle* b = GetBundle(productId)) made->BundleData = b->BundleData;
  packOffers.push_back(made);
  return made;
}

// Stacks the active cards downwards from 0. Two cards 300 high are placed at 0 and -(300 +
// kCardSpacing), and the holder becomes 600 + kCardSpacing high. The spacing after the last card
// is taken off again, and the lower limit of 0 covers a column with no visible card. Does nothing
// without a bundleHolder.
void BundleManager::RebuildAllLayoutGroups() {
  engine::GameObject* holderObject = bundleHolder ? bundleHolder.Get() : nullptr;
  if (!holderObject) return;
  float y = 0;
  for (auto& child : holderObject->children()) {
    if (!child->activeSelf()) continue;
    auto* rect = child->GetComponent<engine::ui::RectTransform>();
    if (!rect) continue;
    rect->SetAnchoredPosition({0, -y});
    y += rect->sizeDelta().y + kCardSpacing;
  }
  if (auto* rect = holderObject->GetComponent<engine::ui::RectTransform>())
    rect->SetSizeDelta({rect->sizeDelta().x, std::max(0.f, y - kCardSpacing)});
}

void BundleManager::SetScrollPosition(const std::string& productId) {
  Bundle* card = GetBundle(productId);
  engine::ui::ScrollRect* scroll = scrollRect.Get();
  engine::ui::RectTransform* content = scroll ? scroll->content() : nullptr;
  if (!card || !content) {
    engine::log::Warning("BundleManager: cannot scroll to \"" + productId + "\" (" +
                         (card ? "no scroll view" : "no such bundle card") + ")");
    return;
  }
  auto* cardRect = card->gameObject().GetComponent<engine::ui::RectTransform>();
  const engine::Vector2 p = cardRect ? cardRect->anchoredPosition() : engine::Vector2{};
  const float height = content->sizeDelta().y;
  // The share of the content that lies above the card. For a card at y -500 in content 2000 high,
  // n is 0.25 and the scroll is set to 0.75; a card at 0 gives 1. A height of 0 is caught before
  // the division.
  const float n = height == 0 ? 0.f : std::clamp(std::abs(p.y) / height, 0.f, 1.f);
  scroll->SetVerticalNormalizedPosition(1 - n);
  framework::QVDebug::Log("Content: " + content->gameObject().name() + " Bundle: " + card->gameObject().name() +
                              " Position: " + std::to_string(p.y) + " Size: " + std::to_string(height) +
                              " Normalised: " + std::to_string(1 - n),
                          "white");
}

// Applies testNormal directly, while Set below goes through the lookup with testText.
void BundleManager::SetNormal() {
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(testNormal);
}
void BundleManager::Set() { SetScrollPosition(testText); }

// Logs a BundleData with its default values under the keys that from_json reads, which gives a
// template for writing a remote entry.
void BundleManager::ToJSON() const {
  menu::BundleData empty;
  nlohmann::json j = {{"title", empty.title},
                      {"purchaseId", empty.purchaseId},
                      {"description", empty.description},
                      {"price", empty.price},
                      {"priceBeforeDiscount", empty.priceBeforeDiscount},
                      {"bundleTypeIndex", empty.bundleTypeIndex},
                      {"discount", empty.discount},
                      {"gemAmount", empty.gemAmount},
                      {"chestCommonAmount", empty.chestCommonAmount},
                      {"chestRareAmount", empty.chestRareAmount},
                      {"chestEpicAmount", empty.chestEpicAmount},
                      {"ticketAmount", empty.ticketAmount},
                      {"isNoAdds", empty.isNoAdds},
                      {"isOneTimePurchase", empty.isOneTimePurchase},
                      {"bundlePrefKey", empty.bundlePrefKey}};
  framework::QVDebug::Log(j.dump(), "black");
}

}  // namespace menu
