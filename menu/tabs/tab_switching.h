#pragma once
// The menu's three tabs (store, journey, weapons): one page and footer look shown at a time,
// a haptic on every tab press, the piggy-bank button and the hero's 3D stage per tab, and
// one pair of progression records (Start, Complete) per tab visit.
//
// At start the weapons page is shown for one frame, so every weapon card loads before the
// player sees the journey tab.
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"
#include "framework/core/singleton.h"
#include "framework/effects/haptic_type.h"
#include "framework/events/game_event_channels.h"

namespace menu {

enum class MenuTabType { NONE = 0, SHOP = 1, JOURNEY = 2, WEAPONS = 3 };

class TabSwitching : public framework::Singleton<TabSwitching> {
 public:
  static constexpr const char* kJourneyName = "mainMenu";
  static constexpr const char* kWeaponsName = "weaponMenu";
  static constexpr const char* kStoreName = "storeMenu";

  engine::Ref<engine::GameObject> storeTab, journeyTab, weaponsTab;
  engine::Ref<engine::GameObject> storeFooter, journeyFooter, weaponsFooter;
  engine::Ref<engine::GameObject> piggyButton;
  engine::Ref<engine::GameObject> renderScene;
  framework::HapticType tabHaptic = framework::HapticType::Selection;
  std::shared_ptr<framework::VoidEvent> OnChestOpen;

  std::string currentMenuString;
  bool isNewOpened = false;
  MenuTabType currentMenuTab = MenuTabType::NONE;

  void SwitchToJourneyTab();
  void SwitchToWeaponsTab();
  void SwitchToStoreTab();

  void Awake() override;
  void OnDisable() override;

 private:
  engine::Routine LoadWeaponsThenJourney();
  void Switch(MenuTabType tab);
};

}  // namespace menu
