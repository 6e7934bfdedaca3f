#pragma once
// The weapons tab's shared state: the equipped card, the card whose state changed last and
// the card tapped last, every card in the order they started, and the list's scroll.
#include <memory>
#include <vector>

#include "battle/weapon_store_data.h"
#include "engine/core/object.h"
#include "framework/core/singleton.h"

namespace menu {

class WeaponStateHandler;
class WeaponStore;
class WeaponScroll;

class WeaponStateManager : public framework::Singleton<WeaponStateManager> {
 public:
  std::shared_ptr<battle::WeaponStoreData> FirstWeapon;  // the first-weapon rule's weapon
  std::vector<engine::Ref<WeaponStore>> weaponList;
  engine::Ref<WeaponScroll> WeaponListScroll;

  WeaponStateHandler* CurrentWeaponStateHandler() const { return current_.Get(); }
  void SetCurrentWeaponStateHandler(WeaponStateHandler* h);
  WeaponStateHandler* PreviousWeaponCardTracker() const { return previous_.Get(); }
  void SetPreviousWeaponCardTracker(WeaponStateHandler* h);
  WeaponStore* EquippedWeapon() const { return equipped_.Get(); }
  void SetEquippedWeaponCard(WeaponStore* w);

  // The equipped card, its battle record for the next level, and "Equipped_" stored.
  void SetEquippedWeapon(WeaponStore* weapon, const battle::WeaponStoreData& data);

  void Awake() override { weaponList.clear(); }

 private:
  engine::Ref<WeaponStateHandler> current_;
  engine::Ref<WeaponStateHandler> previous_;
  engine::Ref<WeaponStore> equipped_;
};

}  // namespace menu
