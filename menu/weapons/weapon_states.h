#pragma once
// A weapon card's states. Each state holds the card's 36 element references; entering it
// shows and hides them by the enter table, and its events lead on by the transition table
// (weapon_state_tables.h). The fourteen kinds differ only in their row of those tables.
#include <array>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "menu/weapons/weapon_state_tables.h"

namespace menu {

class WeaponStateHandler;

class IWeaponState {
 public:
  virtual ~IWeaponState() = default;
  virtual void Enter(WeaponStateHandler& handler) = 0;
  virtual void Exit(WeaponStateHandler& handler) = 0;
  virtual void OnButtonMain(WeaponStateHandler& handler) = 0;
  virtual void OnSwitchToOtherCards(WeaponStateHandler& handler) = 0;
};

using WeaponElements = std::array<engine::Ref<engine::GameObject>, kWeaponElementCount>;

// An engine Object so that scene components can hold a state by weak handle.
class WeaponBaseState : public engine::Object, public IWeaponState {
 public:
  explicit WeaponBaseState(WeaponStateId id) : id_(id) {}

  WeaponStateId Id() const { return id_; }
  WeaponElements elements;
  engine::GameObject* Element(WeaponElement e) const { return elements[static_cast<int>(e)].Get(); }
  // Only the three maximum-level states use it: their bar and level text stay hidden.
  bool isLegendary = false;

  void Enter(WeaponStateHandler& handler) override;
  void Exit(WeaponStateHandler&) override {}
  void OnButtonMain(WeaponStateHandler& handler) override { On(handler, WeaponEvent::OnButtonMain); }
  void OnSwitchToOtherCards(WeaponStateHandler& handler) override { On(handler, WeaponEvent::OnSwitchToOtherCards); }
  void OnUnlock(WeaponStateHandler& handler) { On(handler, WeaponEvent::OnUnlock); }
  void OnUpgrade(WeaponStateHandler& handler) { On(handler, WeaponEvent::OnUpgrade); }
  void OnEquip(WeaponStateHandler& handler) { On(handler, WeaponEvent::OnEquip); }
  void OnUnequip(WeaponStateHandler& handler) { On(handler, WeaponEvent::OnUnequip); }
  void OnBuy(WeaponStateHandler& handler) { On(handler, WeaponEvent::OnBuy); }
  void OnGemBoughtEnough(WeaponStateHandler& handler) { On(handler, WeaponEvent::OnGemBoughtEnough); }
  void OnGemBoughtNotEnough(WeaponStateHandler& handler) { On(handler, WeaponEvent::OnGemBoughtNotEnough); }

 private:
  void On(WeaponStateHandler& handler, WeaponEvent event);
  WeaponStateId id_;
};

#define MENU_WEAPON_STATE(Name, Id) \
  class Name : public WeaponBaseState { \
   public: \
    Name() : WeaponBaseState(WeaponStateId::Id) {} \
  };
MENU_WEAPON_STATE(WeaponLockedState, Locked)
MENU_WEAPON_STATE(WeaponLockedExtendedState, LockedExtended)
MENU_WEAPON_STATE(WeaponUnlockableExtendedState, UnlockableExtended)
MENU_WEAPON_STATE(WeaponUnlockedState, Unlocked)
MENU_WEAPON_STATE(WeaponUnlockedExtendedState, UnlockedExtended)
MENU_WEAPON_STATE(WeaponUnlockedUpgradableExtendedState, UnlockedUpgradableExtended)
MENU_WEAPON_STATE(WeaponEquippedState, Equipped)
MENU_WEAPON_STATE(WeaponEquippedExtendedState, EquippedExtended)
MENU_WEAPON_STATE(WeaponEquippedUpgradableExtendedState, EquippedUpgradableExtended)
MENU_WEAPON_STATE(WeaponMaxLevelState, MaxLevel)
MENU_WEAPON_STATE(WeaponMaxLevelExtendedState, MaxLevelExtended)
MENU_WEAPON_STATE(WeaponMaxLevelEquippedState, MaxLevelEquipped)
MENU_WEAPON_STATE(WeaponBuyState, Buy)
MENU_WEAPON_STATE(WeaponBuyExtendedState, BuyExtended)
#undef MENU_WEAPON_STATE

}  // namespace menu
