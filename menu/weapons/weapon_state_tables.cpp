/*
 * Holds a card's look and its moves between states as constant tables and answers lookups in them.
 * Entering a state reads one column of the look table, with one row per element; an event reads
 * one cell of the transition table, which NextState() resolves against the two flags passed in.
 * Rows and columns are found by enum value alone, so a change in the order of WeaponElement,
 * WeaponStateId or WeaponEvent needs the same change here. Nothing is stored between calls.
 */
#include "menu/weapons/weapon_state_tables.h"

namespace menu {

namespace {

// Columns are the states 1..14.
constexpr const char* kEnter[kWeaponElementCount] = {
    "+--+--+--+-++-",  // backgroundSmall
    "-++----++-+--+",  // backgroundMedium
    "----++--------",  // backgroundLarge
    "------+----+--",  // outlineEquippedSmall
    "-------++-----",  // outlineEquippedMedium
    "--------------",  // outlineEquippedLarge
    "------+----+--",  // equippedIconSmall
    "-------++-----",  // equippedIconLarge
    "+++---------++",  // lockVisuals
    "+-----------+-",  // lockBackgroundSmall
    "-++----------+",  // lockBackgroundLarge
    "==============",  // mainButton
    "-++-----------",  // unlockButton
    "----++-++-----",  // upgradeButton
    "----++--------",  // equipButton
    "----------+---",  // equipButtonForMedium
    "=========----+",  // buyButton
    "--+-----------",  // unlockButtonOn
    "-=------------",  // unlockButtonOff
    "-----+--+-----",  // upgradeButtonOn
    "----=--=-+++--",  // upgradeButtonOff
    "----++----+---",  // equipButtonOn
    "--------------",  // equipButtonOff
    "----------+---",  // equipButtonForMediumOn
    "--------------",  // equipButtonForMediumOff
    "+--+--+--+-++-",  // rayCastTargetSmall
    "-++----++-+--+",  // rayCastTargetMedium
    "----++--------",  // rayCastTargetLarge
    "-++----++-+--+",  // glowBackgroundMedium
    "----++--------",  // glowBackgroundLarge
    "++++++++++++--",  // blueprintFillbar
    "=========-----",  // blueprintFillbarUpgradeArrow
    "+++++++++---++",  // blueprintFillbarCardSprite
    "+++++++++---++",  // blueprintFillbarAmountText
    "---------+++--",  // blueprintFillbarMaxLevelText
    "++++++++++++--",  // levelText
};

using K = WeaponTransition::Kind;
using S = WeaponStateId;
// The empty cell: its kind is None and its targets are 0, which is no state id, so they must not
// be used as an index.
constexpr WeaponTransition N{};
// Both targets get the same state, though NextState() reads only a for this kind.
constexpr WeaponTransition To(S s) { return {K::To, s, s}; }
// Upgradable picks a, otherwise b: a tap on Unlocked leads to state 6 when it is set and to state
// 5 when not.
constexpr WeaponTransition Upg(S a, S b) { return {K::ByUpgradable, a, b}; }
// Here a is the target at maximum level and b the one below it; neither is taken while Upgradable
// holds.
constexpr WeaponTransition AfterUpg(S a, S b) { return {K::AfterUpgrade, a, b}; }

// Rows are the states 1..14; columns the events in WeaponEvent's order.
constexpr WeaponTransition kTransitions[kWeaponStateCount][kWeaponEventCount] = {
    /* 1 */ {Upg(S::UnlockableExtended, S::LockedExtended), N, N, N, N, N, To(S::MaxLevel), N, N},
    /* 2 */ {To(S::Locked), To(S::Locked), N, N, N, N, To(S::MaxLevel), To(S::UnlockableExtended), N},
    /* 3 */
    {To(S::Locked), To(S::Locked), Upg(S::UnlockedUpgradableExtended, S::UnlockedExtended), N, N, N,
     To(S::MaxLevel), N, To(S::LockedExtended)},
    /* 4 */ {Upg(S::UnlockedUpgradableExtended, S::UnlockedExtended), N, N, N, N, N, To(S::MaxLevel), N, N},
    /* 5 */
    {To(S::Unlocked), To(S::Unlocked), N, N, To(S::EquippedExtended), N, To(S::MaxLevel),
     To(S::UnlockedUpgradableExtended), N},
    /* 6 */
    {To(S::Unlocked), To(S::Unlocked), N, AfterUpg(S::MaxLevelExtended, S::UnlockedExtended),
     To(S::EquippedUpgradableExtended), N, To(S::MaxLevel), N, To(S::UnlockedExtended)},
    /* 7 */
    {Upg(S::EquippedUpgradableExtended, S::EquippedExtended), N, N, N, N, To(S::Unlocked), To(S::MaxLevelEquipped), N,
     N},
    /* 8 */
    {To(S::Equipped), To(S::Equipped), N, N, N, N, To(S::MaxLevelEquipped), To(S::EquippedUpgradableExtended), N},
    /* 9 */
    {To(S::Equipped), To(S::Equipped), N, AfterUpg(S::MaxLevelEquipped, S::EquippedExtended), N, N,
     To(S::MaxLevelEquipped), N, To(S::EquippedExtended)},
    /* 10 */ {To(S::MaxLevelExtended), N, N, N, N, N, To(S::MaxLevel), N, N},
    /* 11 */ {To(S::MaxLevel), To(S::MaxLevel), N, N, To(S::MaxLevelEquipped), N, To(S::MaxLevel), N, N},
    /* 12 */ {N, N, N, N, N, To(S::MaxLevel), To(S::MaxLevelEquipped), N, N},
    /* 13 */ {To(S::BuyExtended), N, N, N, N, N, To(S::MaxLevel), N, N},
    /* 14 */ {To(S::Buy), To(S::Buy), N, N, N, N, To(S::MaxLevel), N, N},
};

}  // namespace

// The state must be 1 to 14, as the range is not checked. Unlocked is 4, so it reads character 3
// of a row, which for backgroundSmall is '+'.
char EnterVisibility(WeaponElement element, WeaponStateId state) {
  const char* row = kEnter[static_cast<int>(element)];
  return row[Index(state)];
}

// The reference points into the constant table and stays valid for the whole run.
const WeaponTransition& TransitionOf(WeaponStateId state, WeaponEvent event) {
  return kTransitions[Index(state)][static_cast<int>(event)];
}

// The output is left untouched when the result is false, so a caller must test the result before
// using it.
bool NextState(WeaponStateId state, WeaponEvent event, bool upgradable, bool maxLevel, WeaponStateId* next) {
  const WeaponTransition& t = TransitionOf(state, event);
  switch (t.kind) {
    case K::None: return false;
    case K::To: *next = t.a; return true;
    case K::ByUpgradable: *next = upgradable ? t.a : t.b; return true;
    case K::AfterUpgrade:
      // An upgrade that leaves the next one affordable keeps the card where it is. From state 6,
      // OnUpgrade with Upgradable false goes to 11 at maximum level and to 5 otherwise.
      if (upgradable) return false;
      *next = maxLevel ? t.a : t.b;
      return true;
  }
  return false;
}

}  // namespace menu
