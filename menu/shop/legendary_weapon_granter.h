#pragma once
// Grants the legendary weapon offer: the legendary weapon card reaches its highest level, the
// reveal popup shows it and then takes the player to it on the weapons tab. The granted flag
// is stored with the weapon, before the popup shows.
#include <memory>

#include "engine/core/object.h"
#include "framework/core/singleton.h"
#include "framework/events/game_event_channels.h"

namespace menu {

class TabSwitching;
class WeaponStore;

class LegendaryWeaponGranter : public framework::Singleton<LegendaryWeaponGranter> {
 public:
  engine::Ref<TabSwitching> tabSwitcher;
  engine::Ref<WeaponStore> weaponCard;  // the legendary weapon's card
  std::shared_ptr<framework::VoidEvent> OnLegendaryWeaponGranted;

  static bool Granted();  // the stored legendary-weapon-granted flag
  void BuyLegendaryWeapon();
  // Once the reveal popup has appeared: the weapons tab, scrolled to the card, the card opened.
  void GoToLegendaryWeapon();
};

}  // namespace menu
