#pragma once
// The state machine of one weapon card: its fourteen states, the current one, and the flags
// the card writes before it sends an event. An event while no state is current is dropped.
#include <array>
#include <memory>

#include "engine/core/component.h"
#include "menu/weapons/weapon_states.h"

namespace menu {

class WeaponStateHandler : public engine::Component {
 public:
  WeaponStateHandler();

  WeaponBaseState* State(WeaponStateId id) const { return states_[Index(id)].get(); }
  WeaponBaseState* LockedState() const { return State(WeaponStateId::Locked); }
  WeaponBaseState* UnlockedState() const { return State(WeaponStateId::Unlocked); }
  WeaponBaseState* EquippedState() const { return State(WeaponStateId::Equipped); }
  WeaponBaseState* MaxLevelState() const { return State(WeaponStateId::MaxLevel); }
  WeaponBaseState* MaxLevelEquippedState() const { return State(WeaponStateId::MaxLevelEquipped); }
  WeaponBaseState* BuyState() const { return State(WeaponStateId::Buy); }
  WeaponBaseState* currentState() const { return currentState_; }

  bool Upgradable() const { return upgradable_; }
  void SetUpgradable(bool v) { upgradable_ = v; }
  bool IsMaxLevel() const { return isMaxLevel_; }
  void SetIsMaxLevel(bool v) { isMaxLevel_ = v; }

  // The same references into every state; the maximum-level states learn the rarity.
  void SetElements(const WeaponElements& elements, bool legendary);

  void SwitchState(WeaponBaseState* state);
  void SwitchState(WeaponStateId id) { SwitchState(State(id)); }
  void OnButtonMainPressed();
  void OnUnlock();
  void OnUpgrade();
  void OnEquip();
  void OnUnequip();
  void OnBuy();
  void OnGemBought(bool canBuy);

 private:
  std::array<std::unique_ptr<WeaponBaseState>, kWeaponStateCount> states_;
  WeaponBaseState* currentState_ = nullptr;
  bool upgradable_ = false;
  bool isMaxLevel_ = false;
};

}  // namespace menu
