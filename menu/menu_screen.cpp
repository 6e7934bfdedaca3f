/*
 * Builds the menu's frame in code and returns pointers to its parts, which the tab builders then
 * fill. The order of creation in BuildMenuFrame() is also the drawing order: pages, top bar,
 * guidance target, footer, popups and messages, each over the ones before. The footer buttons call
 * TabSwitching, which is given the pages and the selected looks to switch between.
 */
#include "menu/menu_screen.h"

#include <memory>

#include "battle/weapon_store_data_list.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/storage/assets.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/economy/currency_ui.h"
#include "framework/ui/alpha_group.h"
#include "framework/ui/message_sender.h"
#include "framework/ui/ui_manager.h"
#include "menu/tabs/tab_notification.h"
#include "menu/tabs/tab_switching.h"
#include "shared_ui/guidance/ftue_manager.h"
#include "shared_ui/guidance/ftue_sequence_data.h"

namespace menu {

using engine::GameObject;
using namespace engine::ui::build;

namespace {

constexpr const char* kWeaponListAsset = "weapons/weapon_store_data_list";

// The icon serves as both moneyIcon and target, so the counter's picture is also the place the
// currency UI aims at.
void BuildGemCounter(GameObject& topBar) {
  GameObject& counter = Rect(topBar, "CurrencyUI", {0.75f, 0.5f}, {0, 0}, {360, 110});
  Picture(counter, "gem_counter_background");
  GameObject& icon = Rect(counter, "GemIcon", {0, 0.5f}, {55, 0}, {90, 90});
  Picture(icon, "icon_gem");
  auto* gems = counter.AddComponent<framework::CurrencyUI>();
  gems->moneyIcon = &icon;
  gems->target = &icon;
  gems->moneyText = &Label(counter, "Amount", "0", {0.5f, 0.5f}, {40, 0}, {240, 100}, 56);
}

void BuildMessages(GameObject& canvas) {
  GameObject& holder = Fill(canvas, "MessageSender");
  auto* sender = holder.AddComponent<framework::MessageSender>();
  // The boxes are all built now and hidden; the sender reaches them only through messageHolders,
  // so a box left out of that list would never be used.
  for (int i = 0; i < 3; ++i) {
    GameObject& box = Rect(holder, "Message" + std::to_string(i), {0.5f, 0.5f}, {0, 0}, {900, 120});
    Picture(box, "message_background");
    Label(box, "Text", "", {0.5f, 0.5f}, {0, 0}, {880, 110}, 44);
    // The toast fades out as a whole, its background with it.
    box.AddComponent<framework::AlphaGroup>()->includeSelf = true;
    box.SetActive(false);
    sender->messageHolders.emplace_back(box.GetComponent<engine::ui::RectTransform>());
  }
}

// A tab button; with `selectedLook`, its selected look too (shown by the tabs).
GameObject& FooterButton(GameObject& footer, const char* name, const char* caption, float x,
                         void (TabSwitching::*open)(), TabSwitching* tabs, GameObject** selectedLook) {
  // On the 1080 wide footer the anchors 0.18, 0.5 and 0.82 lie about 346 apart, which leaves a
  // narrow gap between buttons 340 wide. A wider button would overlap its neighbour.
  engine::ui::Button& b = TextButton(footer, name, "footer_button", caption, {x, 0.5f}, {0, 0}, {340, 200});
  if (selectedLook) {
    GameObject& selected = Rect(b.gameObject(), "Selected", {0.5f, 0.5f}, {0, 0}, {340, 200});
    // The look covers the whole button, so it must not be a raycast target or it would take the
    // button's presses.
    Picture(selected, "footer_button_selected").SetRaycastTarget(false);
    selected.SetActive(false);
    *selectedLook = &selected;
  }
  // The listener keeps a Ref instead of the raw pointer, so a click after the tabs are gone does
  // nothing.
  engine::Ref<TabSwitching> ref(tabs);
  b.onClick.AddListener([ref, open] {
    if (TabSwitching* t = ref.Get()) (t->*open)();
  });
  return b.gameObject();
}

}  // namespace

// The returned pointers refer to objects that belong to the scene. piggyButton and renderScene are
// still null on return, since nothing here sets them.
MenuScreen BuildMenuFrame(engine::Scene& scene) {
  MenuScreen s;
  s.scene = &scene;

  // The guidance runner with the main-menu track; its steps come with the guidance's own
  // builder (a menu built without them counts the track as over).
  GameObject& guidance = scene.CreateObject("FTUEManager");
  auto* ftue = guidance.AddComponent<shared_ui::FTUEManager>();
  auto track = std::make_shared<shared_ui::FTUESequenceData>();
  track->ftueType = framework::FTUEType::MainMenu;
  ftue->FTUESequenceDataList.push_back(track);
  s.guidance = ftue;

  GameObject& root = scene.CreateObject("MenuSystems");
  root.AddComponent<engine::ui::Canvas>()->SetReferenceResolution({1080, 1920});
  auto* hub = root.AddComponent<framework::UIManager>();
  s.canvas = &root;

  GameObject& pages = Fill(root, "Pages");
  s.storeTab = &Fill(pages, "StoreTab");
  s.journeyTab = &Fill(pages, "JourneyTab");
  s.weaponsTab = &Fill(pages, "WeaponsTab");
  // Every page starts hidden, so none shows until TabSwitching opens one.
  for (GameObject* page : {s.storeTab, s.journeyTab, s.weaponsTab}) page->SetActive(false);

  s.topBar = &Rect(root, "TopBar", {0.5f, 1}, {0, -80}, {1080, 160});
  BuildGemCounter(*s.topBar);
  // Must stay between the pages and the footer: the dark background placed in it then covers the
  // pages but leaves the tab buttons visible.
  Fill(root, kFtueBackgroundTargetName);

  s.footer = &Rect(root, "Footer", {0.5f, 0}, {0, 110}, {1080, 220});
  Picture(*s.footer, "footer_background");
  auto* tabs = root.AddComponent<TabSwitching>();
  tabs->storeTab = s.storeTab;
  tabs->journeyTab = s.journeyTab;
  tabs->weaponsTab = s.weaponsTab;
  tabs->OnChestOpen = framework::GameEventChannels::Get<framework::VoidEvent>(framework::kChestOpenChannel);
  // Filled by FooterButton(). The shared weapons button gets no look, because its selected look
  // belongs to the weapons page's own row.
  GameObject *storeLook = nullptr, *journeyLook = nullptr, *weaponsLook = nullptr;
  GameObject& store =
      FooterButton(*s.footer, kStoreFooterButtonName, "SHOP", 0.18f, &TabSwitching::SwitchToStoreTab, tabs, &storeLook);
  FooterButton(*s.footer, kJourneyFooterButtonName, "JOURNEY", 0.5f, &TabSwitching::SwitchToJourneyTab, tabs,
               &journeyLook);
  GameObject& weapons = FooterButton(*s.footer, kWeaponsFooterButtonName, "WEAPONS", 0.82f,
                                     &TabSwitching::SwitchToWeaponsTab, tabs, nullptr);
  // The weapons page's footer: its own three tab buttons over the shared ones, with the
  // weapons button selected; shown with that page.
  GameObject& weaponPage = Fill(*s.footer, "WeaponPageFooter");
  FooterButton(weaponPage, kWeaponPageShopButtonName, "SHOP", 0.18f, &TabSwitching::SwitchToStoreTab, tabs, nullptr);
  FooterButton(weaponPage, kWeaponPageJourneyButtonName, "JOURNEY", 0.5f, &TabSwitching::SwitchToJourneyTab, tabs,
               nullptr);
  FooterButton(weaponPage, kWeaponPageWeaponButtonName, "WEAPONS", 0.82f, &TabSwitching::SwitchToWeaponsTab, tabs,
               &weaponsLook);
  // FooterButton() leaves each look hidden. This one is switched on once and for all, as it is
  // seen only while its whole row is.
  weaponsLook->SetActive(true);
  weaponPage.SetActive(false);
  tabs->storeFooter = storeLook;
  tabs->journeyFooter = journeyLook;
  // Here the tabs get the entire row, where the other two get only a button's look; showing it
  // brings up all three buttons at once.
  tabs->weaponsFooter = &weaponPage;
  s.tabs = tabs;

  auto* badges = s.footer->AddComponent<TabNotification>();
  badges->weaponStoreDataList = scene.engine().assets().Load<battle::WeaponStoreDataList>(kWeaponListAsset);
  // A badge sits in the button's upper right corner and takes no raycasts, so a press on it still
  // reaches the button.
  auto badge = [](GameObject& button) -> GameObject& {
    GameObject& b = Rect(button, "Badge", {0.9f, 0.9f}, {0, 0}, {60, 60});
    Picture(b, "badge").SetRaycastTarget(false);
    b.SetActive(false);
    return b;
  };
  // The badges hang on the shared row's buttons; the weapons page's own row has none.
  badges->notificationIcon = &badge(weapons);
  badges->shopNotification = &badge(store);
  s.badges = badges;

  // Created after the footer so that a popup covers the tab buttons too; the messages come last
  // and stay readable over a popup.
  s.popups = &Fill(root, "Popups");
  BuildMessages(root);
  (void)hub;
  return s;
}

}  // namespace menu
