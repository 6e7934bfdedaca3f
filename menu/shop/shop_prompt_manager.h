#pragma once
// Once the main-menu guidance is over, the menu shows one randomly chosen bundle offer as a
// popup, at most once per run; its view button switches to the shop tab and scrolls the shop
// to that bundle. Every bundle record gets its prompt, in record order; a one-time bundle
// already granted is never the one shown.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"
#include "framework/core/enum_data_container.h"
#include "framework/core/singleton.h"
#include "framework/events/game_event_channels.h"
#include "menu/shop/bundle_data.h"
#include "menu/shop/bundle_type.h"

namespace menu {

class ShopPrompt;

struct PromptContainer {
  std::string HeaderSprite;
  std::string PromptBackgroundSprite;
  engine::Color ContentColor;
  engine::Color BackgroundColor;
};

class ShopPromptManager : public framework::Singleton<ShopPromptManager> {
 public:
  static constexpr const char* kClickEventPrefix = "shop_prompt-clicked_";

  // ---- scene fields
  engine::Ref<engine::GameObject> shopPromptParentTransform;
  engine::Prefab promptTemplate;   // builds an object with a ShopPrompt
  engine::Prefab contentTemplate;  // builds an object with a BundleContentRow
  framework::EnumDataContainer<PromptContainer, BundleType> bundlePromptContainer;
  std::shared_ptr<framework::VoidEvent> OnTabSwitch;
  std::string gemSprite = "Gem", commonChestSprite = "ChestCommon", rareChestSprite = "ChestRare",
              epicChestSprite = "ChestEpic", ticketSprite = "Ticket", noAdsSprite = "NoAds";

  static bool shopPromptShown;

  const std::vector<engine::Ref<ShopPrompt>>& shopPromptList() const { return shopPromptList_; }
  void CreateShopPromptPanels();
  void Init() { CreateShopPromptPanels(); }
  static std::vector<BundleData> DefaultBundleDataList();
  void CreateBundleContent(const BundleData& bundleData, engine::GameObject& contentParent, engine::Color contentColor,
                           ShopPrompt* prompt = nullptr);
  void DisplayRandomPrompt();
  void SwitchTab();
  void SetScroll(ShopPrompt& shopPrompt, bool switchToNoAds);
  ShopPrompt* GetNoAdsPrompt() const;

  void Awake() override;
  void Start() override;

 private:
  engine::Routine DisplayNextFrame();
  engine::Routine ScrollWhenReady(std::string bundleId);
  std::vector<engine::Ref<ShopPrompt>> shopPromptList_;
  std::vector<BundleData> promptBundles_;  // the record of each prompt, same order
  bool built_ = false;
};

}  // namespace menu
