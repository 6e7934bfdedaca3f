/*
 * Assembles the store tab in an existing menu screen. BuildStoreTab first adds the icon pool and
 * ticket counter if they are absent, then collects the parents, overlay, badge and gem prompt into
 * options and hands them to BuildShop. Afterwards it connects the finished shop to the rest of the
 * menu: display panels, tab switcher, legendary card, tab-switch channel and the offers interface
 * used by the weapon cards. The Ensure helpers look for an existing object first, so a menu that
 * already has one keeps it.
 */
#include "menu/shop/store_tab.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/storage/settings.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/economy/currency_ui.h"
#include "framework/economy/ticket_ui.h"
#include "framework/events/game_event_channels.h"
#include "framework/pooling/object_pooler.h"
#include "framework/ui/ray_blocker.h"
#include "menu/shop/legendary_weapon_granter.h"
#include "menu/shop/legendary_weapon_panel.h"
#include "menu/shop/prompt_manager.h"
#include "menu/tabs/tab_notification.h"
#include "menu/tabs/tab_switching.h"
#include "menu/weapons/gem_panel.h"
#include "menu/weapons/weapon_offers.h"
#include "menu/weapons/weapon_store.h"
#include "menu/weapons/weapons_tab.h"

namespace menu {

namespace {

using engine::GameObject;
using namespace engine::ui::build;

// Switches the menu to the store tab when the shop's prompts ask for it.
class ShopTabLink : public engine::Component, public framework::IGameEventListener<framework::Void> {
 public:
  std::shared_ptr<framework::VoidEvent> channel;
  void OnEnable() override {
    if (channel) channel->RegisterListener(this);
  }
  void OnDisable() override {
    if (channel) channel->UnregisterListener(this);
  }
  // Without a TabSwitching instance the event is ignored.
  void OnEventRaised(const framework::Void&) override {
    if (TabSwitching* tabs = TabSwitching::Instance()) tabs->SwitchToStoreTab();
  }
};

// Depth-first search that tests the root itself first. With duplicate names the first match in
// child order wins; null means the name does not occur.
GameObject* FindBelow(GameObject& root, const std::string& name) {
  if (root.name() == name) return &root;
  for (auto& c : root.children())
    if (GameObject* g = FindBelow(*c, name)) return g;
  return nullptr;
}

// Looks for a registered instance and also for a pooler in the engine, and adds a pool when
// neither is found.
void EnsureIconPool(engine::Engine& e, GameObject& canvas) {
  if (framework::ObjectPooler::Instance() || e.FindObjectOfType<framework::ObjectPooler>()) return;
  GameObject& g = Fill(canvas, "IconPool");
  auto* pool = g.AddComponent<framework::ObjectPooler>();
  for (const char* tag : {"GemIcon", "MoneyIcon", "TicketIcon"})
    pool->Pools.push_back({tag,
                           [tag](GameObject& icon) {
                             engine::ui::EnsureRectTransform(icon).SetSizeDelta({70, 70});
                             // The tag serves as pool name and sprite name alike. It is captured
                             // by value because the builder can run after the loop has moved on;
                             // the pointer stays valid since it refers to a string literal.
                             icon.AddComponent<engine::ui::Image>()->SetSprite(tag);
                           },
                           60});
}

// The blocker's picture is fully transparent, so it covers the menu without changing how it looks;
// the component gets both its rectangle and its image.
void EnsureRayBlocker(engine::Engine& e, GameObject& canvas) {
  if (e.FindObjectOfType<framework::RayBlocker>()) return;
  GameObject& g = Fill(canvas, "RayBlocker");
  auto* blocker = g.AddComponent<framework::RayBlocker>();
  GameObject& transparent = Fill(g, "Transparent");
  auto& image = Picture(transparent, "", engine::Color{0, 0, 0, 0});
  blocker->transparentRayBlocker = transparent.GetComponent<engine::ui::RectTransform>();
  blocker->_images.emplace_back(&image);
}

// Does nothing without a gem counter, or when that counter already has a ticket display.
void EnsureTicketCounter(GameObject& topBar) {
  auto* gems = topBar.GetComponentInChildren<framework::CurrencyUI>(true);
  if (!gems || gems->TicketUI()) return;
  GameObject& g = Rect(topBar, "TicketUI", {0.3f, 0.5f}, {0, 0}, {300, 110});
  Picture(g, "ticket_counter_background");
  auto* tickets = g.AddComponent<framework::TicketUI>();
  // The icons overlap in a small fan: their x offsets are 45, 53 and 61. StoreTicketCard's
  // animation flies to the third one and gives up if there are fewer than three.
  for (int i = 0; i < 3; ++i) {
    GameObject& t = Rect(g, "Ticket" + std::to_string(i), {0, 0.5f}, {45.f + 8.f * i, 0}, {80, 80});
    Picture(t, "icon_ticket");
    tickets->ticketObjects.emplace_back(&t);
  }
  tickets->labelTicketAmount = &Label(g, "Amount", "0", {0.5f, 0.5f}, {40, 0}, {200, 100}, 56);
  // This link is how other code reaches the display, by way of the gem counter; it also makes a
  // second call return early.
  gems->SetTicketUI(tickets);
}

// The weapon cards' offers: the shop's prompt holder of the menu that is loaded.
class ShopWeaponOffers final : public IWeaponOffers {
 public:
  framework::IPanel* GemPromptPanel() override {
    PromptManager* prompts = PromptManager::Instance();
    return prompts && prompts->gemPromptPanel ? prompts->gemPromptPanel.Get() : nullptr;
  }
  framework::IPanel* LegendaryWeaponPanel() override {
    PromptManager* prompts = PromptManager::Instance();
    auto* panel = prompts ? dynamic_cast<menu::LegendaryWeaponPanel*>(prompts->legendaryWeaponPanel.Get()) : nullptr;
    // A panel that exists but cannot open now is reported as null, the same as no panel, so the
    // caller has one case to handle.
    return panel && panel->CanOpen() ? panel : nullptr;
  }
  bool LegendaryWeaponGranted() override {
    // The engine is checked first because the settings belong to the current one; without an
    // engine the weapon counts as not granted.
    return engine::Engine::HasCurrent() && engine::Engine::Current().settings().GetInt(kLegendaryWeaponGrantedKey, 0) == 1;
  }
};

}  // namespace

// The scene and canvas must be set, as both are dereferenced at once. The top bar, popups, badges,
// weapons tab and tabs are optional and tested before use.
ShopObjects BuildStoreTab(MenuScreen& screen) {
  engine::Engine& e = screen.scene->engine();
  GameObject& canvas = *screen.canvas;
  EnsureIconPool(e, canvas);
  if (screen.topBar) EnsureTicketCounter(*screen.topBar);

  ShopBuildOptions options;
  options.page = screen.storeTab;
  options.popups = screen.popups;
  // A menu without its own piggy slot gets the piggy bank in the top bar.
  options.piggyParent = screen.piggyButton ? screen.piggyButton : screen.topBar;
  if (screen.popups) {
    GameObject& overlay = Fill(*screen.popups, "ShopOverlay");
    Picture(overlay, "", engine::Color{0, 0, 0, 0.6f});
    // Starts hidden; the shop receives it through the options.
    overlay.SetActive(false);
    options.overlay = &overlay;
  }
  if (screen.badges) options.shopBadge = screen.badges->shopNotification.Get();
  // The weapons tab's gem popup is the menu's gem prompt; the shop's second gem row goes in it.
  if (GameObject* g = screen.popups ? FindBelow(*screen.popups, kGemPanelName) : nullptr)
    if (auto* panel = g->GetComponent<GemPanel>()) {
      options.gemPrompt = panel;
      // The second gem row goes into the panel's own holder, or straight into the panel's object
      // when it has none.
      options.gemPromptRow = panel->gemHolderTransform ? panel->gemHolderTransform.Get() : g;
    }
  // Everything below writes into the objects this call returns, so it has to come after it.
  ShopObjects shop = BuildShop(canvas, options);
  if (screen.popups)
    for (auto [name, slot] : {std::pair{kLegendaryWeaponDisplayPanelName, &shop.promptManager->legendaryWeaponDisplayPanel},
                              std::pair{kAllWeaponsDisplayPanelName, &shop.promptManager->allWeaponsDisplayPanel}})
      if (GameObject* g = FindBelow(*screen.popups, name))
        if (auto* panel = g->GetComponent<shared_ui::GamePanel>()) *slot = engine::Ref<shared_ui::GamePanel>(panel);
  // The piggy bank's button shows on the journey tab only.
  if (screen.tabs) screen.tabs->piggyButton = shop.piggyButton;
  // The legendary weapon offer grants the weapons tab's legendary card.
  shop.legendaryGranter->tabSwitcher = screen.tabs;
  if (screen.weaponsTab)
    for (WeaponStore* card : screen.weaponsTab->GetComponentsInChildren<WeaponStore>(true))
      if (card->WeaponStoreData() && card->WeaponStoreData()->rarity == battle::Rarity::Legendary) {
        // The first legendary card found is taken, inactive ones included; cards without data are
        // passed over.
        shop.legendaryGranter->weaponCard = card;
        break;
      }
  EnsureRayBlocker(e, canvas);  // last: drawn over everything while it blocks

  auto* link = canvas.AddComponent<ShopTabLink>();
  link->channel = framework::GameEventChannels::Get<framework::VoidEvent>(framework::kShopTabSwitchChannel);

  // Static because Connect is given its address, which must outlive this call. It holds no state
  // and looks up the prompt manager on each call, so one object serves later menus too.
  static ShopWeaponOffers offers;
  IWeaponOffers::Connect(&offers);
  return shop;
}

}  // namespace menu
