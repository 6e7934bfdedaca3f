#pragma once
// The two tables of a weapon card's states, as data: what each state shows and hides when it
// is entered, and which state each card event leads to. The states read these tables; tests
// check them cell by cell.
#include <array>
#include <cstdint>

namespace menu {

// The fourteen states, numbered as the card's handler lists them (1-based in the tables).
enum class WeaponStateId : std::uint8_t {
  Locked = 1,
  LockedExtended,
  UnlockableExtended,
  Unlocked,
  UnlockedExtended,
  UnlockedUpgradableExtended,
  Equipped,
  EquippedExtended,
  EquippedUpgradableExtended,
  MaxLevel,
  MaxLevelExtended,
  MaxLevelEquipped,
  Buy,
  BuyExtended,
};
inline constexpr int kWeaponStateCount = 14;
inline int Index(WeaponStateId s) { return static_cast<int>(s) - 1; }

// The 36 element references of a card, in their order. mainButton is never shown or hidden.
enum class WeaponElement : std::uint8_t {
  backgroundSmall,
  backgroundMedium,
  backgroundLarge,
  outlineEquippedSmall,
  outlineEquippedMedium,
  outlineEquippedLarge,
  equippedIconSmall,
  equippedIconLarge,
  lockVisuals,
  lockBackgroundSmall,
  lockBackgroundLarge,
  mainButton,
  unlockButton,
  upgradeButton,
  equipButton,
  equipButtonForMedium,
  buyButton,
  unlockButtonOn,
  unlockButtonOff,
  upgradeButtonOn,
  upgradeButtonOff,
  equipButtonOn,
  equipButtonOff,
  equipButtonForMediumOn,
  equipButtonForMediumOff,
  rayCastTargetSmall,
  rayCastTargetMedium,
  rayCastTargetLarge,
  glowBackgroundMedium,
  glowBackgroundLarge,
  blueprintFillbar,
  blueprintFillbarUpgradeArrow,
  blueprintFillbarCardSprite,
  blueprintFillbarAmountText,
  blueprintFillbarMaxLevelText,
  levelText,
};
inline constexpr int kWeaponElementCount = 36;

// '+' shown, '-' hidden, '=' left as it is, per state 1..14 (one string per element).
char EnterVisibility(WeaponElement element, WeaponStateId state);

enum class WeaponEvent : std::uint8_t {
  OnButtonMain,
  OnSwitchToOtherCards,
  OnUnlock,
  OnUpgrade,
  OnEquip,
  OnUnequip,
  OnBuy,
  OnGemBoughtEnough,
  OnGemBoughtNotEnough,
};
inline constexpr int kWeaponEventCount = 9;

// Where an event leads: nowhere, to one state, by the handler's Upgradable flag
// (Upg ? a : b), or once an upgrade has used up the affordability (not Upg: Max ? a : b).
struct WeaponTransition {
  enum class Kind : std::uint8_t { None, To, ByUpgradable, AfterUpgrade } kind = Kind::None;
  WeaponStateId a{};
  WeaponStateId b{};
};

const WeaponTransition& TransitionOf(WeaponStateId state, WeaponEvent event);

// The state an event leads to for the handler's flags; nothing when the event does nothing.
bool NextState(WeaponStateId state, WeaponEvent event, bool upgradable, bool maxLevel, WeaponStateId* next);

}  // namespace menu
