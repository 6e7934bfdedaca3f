#pragma once
// A test menu with the real shop: an engine with the backend client offline, the ad layer on
// the simulated network, the remote reader with its built-in records, and a menu hub with the
// gem counter, the ticket display, the icon pool and the input blocker, below which the shop
// is built by the game's own builder. The chest screens are a recorder (they belong to the
// menu's chest screens): the bundle one credits the bundle's gems and tickets as that screen
// must before it shows anything.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/storage/settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/economy/currency_ui.h"
#include "framework/economy/game_economy.h"
#include "framework/economy/ticket_manager.h"
#include "framework/economy/ticket_ui.h"
#include "framework/effects/haptic_manager.h"
#include "framework/pooling/object_pooler.h"
#include "framework/ui/ray_blocker.h"
#include "framework/ui/ui_manager.h"
#include "menu/shop/bundle.h"
#include "menu/shop/shop_builder.h"
#include "menu/shop/shop_links.h"
#include "menu/shop/shop_prompt_manager.h"
#include "menu/testing/remote_reader.h"
#include "services/ads/add_ads.h"
#include "services/testing/services_world.h"
#include "shared_ui/guidance/ftue_manager.h"

namespace menu::testing {

class RecordingChestScreens : public engine::Component, public IBundleChestOpening, public IDailyChestOpening {
 public:
  std::vector<std::string> bundles;
  std::vector<battle::Rarity> dailies;
  bool busy = false;  // a chest is opening: the daily screen refuses, as the menu's does
  void StartBundleChestReward(Bundle& bundle) override {
    bundles.push_back(bundle.BundleData.purchaseId);
    if (bundle.BundleData.gemAmount > 0) framework::GameEconomy::AdjustPlayerMoney(bundle.BundleData.gemAmount);
    if (bundle.BundleData.ticketAmount > 0) framework::TicketManager::EarnTicket(bundle.BundleData.ticketAmount);
  }
  void StartDailyReward(battle::Rarity rarity) override {
    if (!busy) dailies.push_back(rarity);
  }
  bool CanStart() const override { return !busy; }
};

struct ShopWorldOptions {
  bool ads = true;
  bool chestScreens = true;
  bool mainMenuGuidanceOver = true;
  bool randomPrompt = false;  // the bundle prompt of the run (off: as if already shown)
  std::function<void()> beforeShop;  // runs once the managers stand, before the shop is built
};

struct ShopWorld {
  tests::ServicesWorld w;
  engine::Engine& e = w.engine();
  engine::GameObject* hubObject = nullptr;
  framework::CurrencyUI* counter = nullptr;
  RecordingChestScreens* screens = nullptr;
  ShopObjects shop;

  explicit ShopWorld(const ShopWorldOptions& o = {}) {
    if (o.ads) services::AddAds(w.managers());
    w.managers().AddComponent<framework::HapticManager>();
    AddRemoteReader(w.managers());
    if (o.mainMenuGuidanceOver) e.settings().SetInt(shared_ui::FTUEManager::FinishedKey(framework::FTUEType::MainMenu), 1);
    if (!o.randomPrompt) ShopPromptManager::shopPromptShown = true;
    if (o.beforeShop) o.beforeShop();
    e.Instantiate([&](engine::GameObject& canvas) { Build(canvas, o); }, nullptr, "MenuCanvas");
    e.Step();
  }

  void Build(engine::GameObject& canvas, const ShopWorldOptions& o) {
    canvas.AddComponent<engine::ui::Canvas>();
    hubObject = &engine::ui::CreateUIObject(canvas, "Hub");
    hubObject->AddComponent<framework::UIManager>();
    engine::GameObject& pool = engine::ui::CreateUIObject(canvas, "Pool");
    auto* pooler = pool.AddComponent<framework::ObjectPooler>();
    for (const char* tag : {"GemIcon", "MoneyIcon", "TicketIcon"})
      pooler->Pools.push_back({tag, [](engine::GameObject& icon) { icon.AddComponent<engine::ui::Image>(); }, 60});
    engine::GameObject& bar = engine::ui::CreateUIObject(*hubObject, "CurrencyBar");
    bar.transform().SetPosition({900, 1800, 0});
    counter = bar.AddComponent<framework::CurrencyUI>();
    counter->moneyText = engine::ui::CreateUIObject(bar, "Count").AddComponent<engine::ui::Text>();
    counter->moneyIcon = &engine::ui::CreateUIObject(bar, "Gem");
    counter->target = &engine::ui::CreateUIObject(bar, "Target");
    engine::GameObject& ticketBar = engine::ui::CreateUIObject(*hubObject, "Tickets");
    auto* tickets = ticketBar.AddComponent<framework::TicketUI>();
    for (int i = 0; i < 3; ++i) tickets->ticketObjects.emplace_back(&engine::ui::CreateUIObject(ticketBar, "T" + std::to_string(i)));
    tickets->labelTicketAmount = engine::ui::CreateUIObject(ticketBar, "Count").AddComponent<engine::ui::Text>();
    counter->SetTicketUI(tickets);
    engine::GameObject& blocker = engine::ui::CreateUIObject(canvas, "RayBlocker");
    auto* ray = blocker.AddComponent<framework::RayBlocker>();
    ray->transparentRayBlocker = engine::ui::CreateUIObject(blocker, "Transparent").GetComponent<engine::ui::RectTransform>();
    if (o.chestScreens) screens = engine::ui::CreateUIObject(canvas, "ChestScreens").AddComponent<RecordingChestScreens>();
    shop = BuildShop(*hubObject);
  }

  bool Blocking() { return framework::RayBlocker::Instance() && framework::RayBlocker::Instance()->IsBlocking(); }
  static void SetGems(int gems) { framework::GameEconomy::AdjustPlayerMoney(gems - framework::GameEconomy::PlayerMoney()); }
  static int Gems() { return framework::GameEconomy::PlayerMoney(); }
  static int Tickets() { return framework::TicketManager::TicketCount(); }
  // A press as a player's: nothing while the button does not take presses.
  static bool Press(engine::ui::Button* b) {
    if (!b || !b->IsInteractable() || !b->gameObject().activeInHierarchy()) return false;
    b->onClick.Invoke();
    return true;
  }
  // Icons of a kind that are in flight (shown, from the pool).
  int Flying(const std::string& tag) {
    int n = 0;
    for (auto& c : counter->gameObject().children())
      if (c->activeSelf() && c->name() == tag) ++n;
    return n;
  }
};

}  // namespace menu::testing
