#pragma once
// The shop's column of bundle cards: builds one card per bundle record (a one-time bundle
// already granted is skipped), lays the column out, finds a card by its identifier and scrolls
// the shop to it. Reached through UIManager::BundleManager.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "menu/shop/bundle.h"
#include "menu/shop/bundle_data.h"

namespace menu {

class PackOfferSO;

class BundleManager : public engine::Component {
 public:
  // Suffix of a one-time bundle's stored key (its identifier first).
  static constexpr const char* kOneTimeSuffix = "_bundle_granted";
  static constexpr float kCardSpacing = 20.f;

  // ---- scene fields
  engine::Ref<engine::GameObject> bundleHolder;
  engine::Prefab bundleTemplate;     // builds an object with a Bundle
  engine::Prefab offerCardTemplate;  // builds an object with an OfferCard
  engine::Ref<engine::GameObject> bundleTitleBanner;
  BundleTypeContainer bundleTypeContainer;
  OfferCardKindContainer OfferCardTypeContainer;
  engine::Ref<engine::ui::ScrollRect> scrollRect;
  std::vector<std::shared_ptr<PackOfferSO>> packOffers;  // the pack offer assets, by identifier
  float testNormal = 0;
  std::string testText;

  // ---- run-wide state
  static bool BundlesInitialized;
  static bool UnlockEverythingInitialized;
  static int CreatedBundleCount;

  const std::vector<engine::Ref<Bundle>>& bundleList() const { return bundleList_; }
  const std::vector<menu::BundleData>& bundleDatas() const { return bundleDatas_; }

  void InitBundles();
  static std::vector<menu::BundleData> DefaultBundleDataList();
  static std::string OneTimeKey(const std::string& purchaseId) { return purchaseId + kOneTimeSuffix; }
  Bundle* GetBundle(const std::string& productId) const;
  // The pack offer asset with that identifier; a bundle that the scene gave no asset gets one
  // made for it, so every card's button grants its bundle.
  std::shared_ptr<PackOfferSO> PackOffer(const std::string& productId);
  void SetScrollPosition(const std::string& productId);
  // Stacks the shown cards of the column top-down and sizes the column to them.
  void RebuildAllLayoutGroups();
  void SetNormal();
  void Set();
  void ToJSON() const;

  void Start() override;

 private:
  engine::Routine StartUp();
  std::vector<engine::Ref<Bundle>> bundleList_;
  std::vector<menu::BundleData> bundleDatas_;
};

}  // namespace menu
