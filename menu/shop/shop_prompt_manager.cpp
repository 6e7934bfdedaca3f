/*
 * Builds a hidden popup for each bundle record when the menu wakes, then one frame after the start
 * draws one at random and queues it. The popups and their records sit in two lists that share an
 * index, which the draw uses to skip granted bundles. Pressing a popup's view button comes back
 * here, to raise the tab event and start a routine that scrolls the shop once its bundles are
 * ready.
 */
#include "menu/shop/shop_prompt_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/storage/settings.h"
#include "framework/ui/panel_manager.h"
#include "framework/ui/ui_manager.h"
#include "menu/remote_values.h"
#include "menu/shop/bundle_data_list.h"
#include "menu/shop/bundle_manager.h"
#include "menu/shop/shop_prices.h"
#include "menu/shop/shop_prompt.h"
#include "services/analytics/analytics_manager.h"
#include "shared_ui/guidance/ftue_manager.h"

namespace menu {

// Static, so the once-per-run limit also holds for a later manager when the menu is loaded again.
bool ShopPromptManager::shopPromptShown = false;
ENGINE_STATIC_RESET([] { ShopPromptManager::shopPromptShown = false; });

namespace {
// A granted one-time bundle has no card in the shop to take the player to.
bool Granted(const BundleData& b) {
  // Bundles that can be bought repeatedly never count as granted, whatever is stored under their
  // key.
  return b.isOneTimePurchase &&
         engine::Engine::Current().settings().GetInt(BundleManager::OneTimeKey(b.purchaseId), 0) == 1;
}
}  // namespace

std::vector<BundleData> ShopPromptManager::DefaultBundleDataList() { return BundleManager::DefaultBundleDataList(); }

void ShopPromptManager::Awake() {
  // While the guidance is running no popups are built, and Start applies the same test before it
  // schedules the draw.
  if (!shared_ui::FTUEManager::IsFTUEOver(framework::FTUEType::MainMenu)) return;
  // CreateShopPromptPanels only appends, so both lists are emptied together to keep their indexes
  // matched.
  shopPromptList_.clear();
  promptBundles_.clear();
  CreateShopPromptPanels();
}

void ShopPromptManager::Start() {
  if (shared_ui::FTUEManager::IsFTUEOver(framework::FTUEType::MainMenu)) StartRoutine(DisplayNextFrame());
}

engine::Routine ShopPromptManager::DisplayNextFrame() {
  co_await engine::NextFrame();
  DisplayRandomPrompt();
}

void ShopPromptManager::CreateShopPromptPanels() {
  const std::optional<BundleDataList>& holder = menu::RemoteValues::BundleDataList();
  // The defaults replace a missing holder or a missing list. A list that is present but empty is
  // used as it is and gives no popups.
  const std::vector<BundleData> bundles =
      holder && holder->bundleDataList ? *holder->bundleDataList : DefaultBundleDataList();
  if (!promptTemplate) {
    engine::log::Error("ShopPromptManager: no prompt template");
    return;
  }
  engine::GameObject* parent = shopPromptParentTransform ? shopPromptParentTransform.Get() : &gameObject();
  for (const BundleData& data : bundles) {
    engine::GameObject& g = engine().Instantiate(promptTemplate, parent, "ShopPrompt_" + data.purchaseId);
    ShopPrompt* prompt = g.GetComponent<ShopPrompt>();
    if (!prompt) prompt = g.AddComponent<ShopPrompt>();
    PromptContainer look;
    // The look index comes from the record as a plain integer, so it is checked before the table
    // is read. Outside the table, look stays a default PromptContainer and the popup is still
    // built.
    if (data.bundleTypeIndex >= 0 && data.bundleTypeIndex < bundlePromptContainer.Length())
      look = bundlePromptContainer[data.bundleTypeIndex];
    else
      engine::log::Warning("ShopPromptManager: \"" + data.purchaseId + "\" has the look " +
                           std::to_string(data.bundleTypeIndex) + ", which is not in the table; the plain look is used");
    if (prompt->promptBackgroundImage) prompt->promptBackgroundImage->SetColor(look.BackgroundColor);
    if (prompt->bundleBackgroundImage) prompt->bundleBackgroundImage->SetSprite(look.PromptBackgroundSprite);
    if (prompt->bundleImage) prompt->bundleImage->SetSprite(look.HeaderSprite);
    if (prompt->titleText) prompt->titleText->SetText(data.title);
    prompt->SetBundleOfferId(data.purchaseId);
    // A discount of 0 hides the percentage object, so the card does not show "0%".
    if (data.discount != 0) {
      if (prompt->percentageText) prompt->percentageText->SetText(ShopPrices::Percent(data.discount));
    } else if (prompt->percentageTransform) {
      prompt->percentageTransform->SetActive(false);
    }
    // Popups stay inactive until the panel queue shows the drawn one.
    g.SetActive(false);
    // These two appends must stay together: DisplayRandomPrompt reads the record of popup i at the
    // same index.
    shopPromptList_.emplace_back(prompt);
    promptBundles_.push_back(data);
    // The action runs on a later press, when the manager or the popup may be gone, so it holds
    // references that it tests first. The id is copied because data refers to a list local to this
    // method.
    engine::Ref<ShopPromptManager> self(this);
    engine::Ref<ShopPrompt> promptRef(prompt);
    const std::string id = data.purchaseId;
    prompt->SetViewButtonAction([self, promptRef, id] {
      if (!self) return;
      self->SwitchTab();
      if (promptRef) self->SetScroll(*promptRef, false);
      services::AnalyticsManager::CustomEventWithoutLevel(kClickEventPrefix + id);
    });
    engine::GameObject* rows = prompt->contentParentTransform ? prompt->contentParentTransform.Get() : &g;
    CreateBundleContent(data, *rows, look.ContentColor, prompt);
  }
  built_ = true;
}

// Adds a row for each thing the bundle contains, in the order of the table below. A bundle with
// gems, rare chests and isNoAdds gets three rows in that order. The rows are created even when
// prompt is null; they are then just not recorded in a popup.
void ShopPromptManager::CreateBundleContent(const BundleData& b, engine::GameObject& contentParent,
                                            engine::Color contentColor, ShopPrompt* prompt) {
  if (!contentTemplate) return;
  struct Row {
    bool shown;
    std::string text;
    // Refers to the manager's own sprite name, which outlives this local table.
    const std::string& sprite;
  };
  const Row rows[] = {
      {b.gemAmount > 0, ShopPrices::Amount(b.gemAmount) + " GEMS", gemSprite},
      {b.chestCommonAmount > 0, ShopPrices::Amount(b.chestCommonAmount) + " COMMON CHESTS", commonChestSprite},
      {b.chestRareAmount > 0, ShopPrices::Amount(b.chestRareAmount) + " RARE CHESTS", rareChestSprite},
      {b.chestEpicAmount > 0, ShopPrices::Amount(b.chestEpicAmount) + " EPIC CHESTS", epicChestSprite},
      {b.ticketAmount > 0, ShopPrices::Amount(b.ticketAmount) + " TICKETS", ticketSprite},
      {b.isNoAdds, "NO MORE ADS", noAdsSprite},
  };
  for (const Row& r : rows) {
    if (!r.shown) continue;
    engine::GameObject& g = engine().Instantiate(contentTemplate, &contentParent, "ContentRow");
    BundleContentRow* row = g.GetComponent<BundleContentRow>();
    if (!row) row = g.AddComponent<BundleContentRow>();
    if (row->ContentText) row->ContentText->SetText(r.text);
    if (row->ContentImage) row->ContentImage->SetSprite(r.sprite);
    if (row->ContentBackgroundImage) row->ContentBackgroundImage->SetColor(contentColor);
    if (prompt) prompt->AddRow(row);
  }
}

void ShopPromptManager::DisplayRandomPrompt() {
  if (shopPromptShown) return;
  std::vector<ShopPrompt*> open;
  // Leaves out destroyed popups and granted bundles before drawing, so every remaining popup has
  // the same chance.
  for (std::size_t i = 0; i < shopPromptList_.size() && i < promptBundles_.size(); ++i)
    if (shopPromptList_[i] && !Granted(promptBundles_[i])) open.push_back(shopPromptList_[i].Get());
  // Returns before the flag is set, so a call with nothing to show does not use up the run's one
  // popup.
  if (open.empty()) return;
  // The result is used directly as an index, which relies on Range excluding its upper bound.
  const int index = engine().random().Range(0, static_cast<int>(open.size()));
  shopPromptShown = true;
  framework::PanelManager::RequestQueueMainMenu(open[static_cast<std::size_t>(index)], nullptr, 0.5f,
                                                engine::Ease::OutCubic);
}

void ShopPromptManager::SwitchTab() {
  if (OnTabSwitch) OnTabSwitch->Raise();
}

// The routine runs on the manager, not on the popup, which is closing at this point.
void ShopPromptManager::SetScroll(ShopPrompt& shopPrompt, bool) { StartRoutine(ScrollWhenReady(shopPrompt.BundleOfferId())); }

// Takes the id by value because the routine outlives the call and perhaps the popup. It checks
// once a frame until the bundles are initialized, then asks the UI hub for the shop and searches
// the scene if the hub has none.
engine::Routine ShopPromptManager::ScrollWhenReady(std::string bundleId) {
  while (!BundleManager::BundlesInitialized) co_await engine::NextFrame();
  framework::UIManager* hub = framework::UIManager::Instance();
  BundleManager* shop = hub ? hub->BundleManager() : nullptr;
  if (!shop) shop = engine().FindObjectOfType<BundleManager>();
  if (shop)
    shop->SetScrollPosition(bundleId);
  else
    engine::log::Warning("ShopPromptManager: no bundle shop to scroll");
}

ShopPrompt* ShopPromptManager::GetNoAdsPrompt() const {
  // Chosen by position, as the second popup built, so reordering the bundle records changes what
  // this returns. Null with fewer than two.
  return shopPromptList_.size() >= 2 ? shopPromptList_[1].Get() : nullptr;
}

}  // namespace menu
