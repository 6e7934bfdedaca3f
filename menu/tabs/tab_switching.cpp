/*
 * Switches the menu between its pages and reports each visit to analytics. Awake starts a routine
 * that ends on the journey tab, and the three public methods feed Switch, which sets pages,
 * footers and extras from the one requested tab. currentMenuString holds the name of the visit
 * still open, so the next switch or OnDisable can close it.
 */
#include "menu/tabs/tab_switching.h"

#include "framework/effects/haptic_manager.h"
#include "services/analytics/analytics_manager.h"

namespace menu {

namespace {
void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (engine::GameObject* o = g.Get()) o->SetActive(on);
}
void Record(services::LevelEvent e, const std::string& name) {
  services::AnalyticsManager::LogCustomWexloSessionEvent(e, name);
}
}  // namespace

void TabSwitching::Awake() {
  // NONE matches no real tab, so the first Switch is not taken for a repeated press.
  currentMenuTab = MenuTabType::NONE;
  StartRoutine(LoadWeaponsThenJourney());
}

engine::Routine TabSwitching::LoadWeaponsThenJourney() {
  Show(weaponsTab, true);
  co_await engine::NextFrame();
  Show(weaponsTab, false);
  SwitchToJourneyTab();
}

void TabSwitching::SwitchToJourneyTab() { Switch(MenuTabType::JOURNEY); }
void TabSwitching::SwitchToWeaponsTab() { Switch(MenuTabType::WEAPONS); }
void TabSwitching::SwitchToStoreTab() { Switch(MenuTabType::SHOP); }

void TabSwitching::Switch(MenuTabType tab) {
  framework::HapticManager::Haptic(tabHaptic);
  // The haptic comes before this check: pressing the open tab is felt but records no new visit.
  if (tab == currentMenuTab) return;
  currentMenuTab = tab;
  Show(storeTab, tab == MenuTabType::SHOP);
  Show(journeyTab, tab == MenuTabType::JOURNEY);
  Show(weaponsTab, tab == MenuTabType::WEAPONS);
  Show(storeFooter, tab == MenuTabType::SHOP);
  Show(journeyFooter, tab == MenuTabType::JOURNEY);
  Show(weaponsFooter, tab == MenuTabType::WEAPONS);
  Show(piggyButton, tab == MenuTabType::JOURNEY);
  Show(renderScene, tab == MenuTabType::WEAPONS);
  if (tab == MenuTabType::WEAPONS && OnChestOpen) OnChestOpen->Raise();

  const char* name = tab == MenuTabType::JOURNEY ? kJourneyName : tab == MenuTabType::WEAPONS ? kWeaponsName : kStoreName;
  if (tab == MenuTabType::JOURNEY) {
    // The first journey visit follows no other tab, so there is nothing to complete. Opening the
    // menu records Start mainMenu; going to the store then adds Complete mainMenu and Start
    // storeMenu.
    if (isNewOpened) Record(services::LevelEvent::Complete, currentMenuString);
    isNewOpened = true;
  } else {
    Record(services::LevelEvent::Complete, currentMenuString);
  }
  currentMenuString = name;
  Record(services::LevelEvent::Start, currentMenuString);
}

void TabSwitching::OnDisable() {
  if (!currentMenuString.empty()) Record(services::LevelEvent::Complete, currentMenuString);
}

}  // namespace menu
