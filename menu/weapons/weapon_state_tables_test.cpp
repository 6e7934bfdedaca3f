// The weapon card's two state tables, checked as tables: every cell of the transition table
// and the looks that each state's enter row gives.
#include "menu/weapons/weapon_state_tables.h"

#include <gtest/gtest.h>

#include <string>

namespace menu {
namespace {

using S = WeaponStateId;
using E = WeaponEvent;

// The expected cell as text: "" nothing, "7" to state 7, "U6/5" by Upgradable, "A11/5" after
// an upgrade (nothing while Upgradable still holds, else Max ? 11 : 5).
const char* kExpected[kWeaponStateCount][kWeaponEventCount] = {
    // main     other  unlock   upgrade   equip unequip buy   enough notEnough
    {"U3/2", "", "", "", "", "", "10", "", ""},          // 1 locked
    {"1", "1", "", "", "", "", "10", "3", ""},           // 2 locked, medium
    {"1", "1", "U6/5", "", "", "", "10", "", "2"},       // 3 unlockable
    {"U6/5", "", "", "", "", "", "10", "", ""},          // 4 unlocked
    {"4", "4", "", "", "8", "", "10", "6", ""},          // 5 unlocked, large
    {"4", "4", "", "A11/5", "9", "", "10", "", "5"},     // 6 unlocked upgradable
    {"U9/8", "", "", "", "", "4", "12", "", ""},         // 7 equipped
    {"7", "7", "", "", "", "", "12", "9", ""},           // 8 equipped, medium
    {"7", "7", "", "A12/8", "", "", "12", "", "8"},      // 9 equipped upgradable
    {"11", "", "", "", "", "", "10", "", ""},            // 10 max level
    {"10", "10", "", "", "12", "", "10", "", ""},        // 11 max level, medium
    {"", "", "", "", "", "10", "12", "", ""},            // 12 max level equipped
    {"14", "", "", "", "", "", "10", "", ""},            // 13 buy
    {"13", "13", "", "", "", "", "10", "", ""},          // 14 buy, medium
};

std::string Cell(S state, E event) {
  auto next = [&](bool upg, bool max) {
    WeaponStateId n{};
    return NextState(state, event, upg, max, &n) ? std::to_string(static_cast<int>(n)) : std::string();
  };
  const std::string upgMax = next(true, true), upgNot = next(true, false), noUpgMax = next(false, true),
                    noUpgNot = next(false, false);
  if (upgMax == upgNot && upgNot == noUpgMax && noUpgMax == noUpgNot) return upgMax;
  if (upgMax.empty() && upgNot.empty()) return "A" + noUpgMax + "/" + noUpgNot;
  return "U" + upgNot + "/" + noUpgNot;
}

TEST(WeaponStateTables, EveryTransitionCellLeadsWhereTheTableSays) {
  for (int s = 1; s <= kWeaponStateCount; ++s)
    for (int ev = 0; ev < kWeaponEventCount; ++ev)
      EXPECT_EQ(Cell(static_cast<S>(s), static_cast<E>(ev)), kExpected[s - 1][ev]) << "state " << s << " event " << ev;
}

TEST(WeaponStateTables, EachStateShowsExactlyOneBackgroundAndItsTapArea) {
  using W = WeaponElement;
  for (int s = 1; s <= kWeaponStateCount; ++s) {
    const S st = static_cast<S>(s);
    int backgrounds = 0, targets = 0;
    for (W b : {W::backgroundSmall, W::backgroundMedium, W::backgroundLarge}) backgrounds += EnterVisibility(b, st) == '+';
    for (W r : {W::rayCastTargetSmall, W::rayCastTargetMedium, W::rayCastTargetLarge}) targets += EnterVisibility(r, st) == '+';
    EXPECT_EQ(backgrounds, 1) << "state " << s;
    EXPECT_EQ(targets, 1) << "state " << s;
    // The tap area goes with the background's size.
    EXPECT_EQ(EnterVisibility(W::backgroundSmall, st), EnterVisibility(W::rayCastTargetSmall, st)) << s;
    EXPECT_EQ(EnterVisibility(W::backgroundLarge, st), EnterVisibility(W::rayCastTargetLarge, st)) << s;
    EXPECT_EQ(EnterVisibility(W::mainButton, st), '=') << "the main button is never touched";
  }
}

TEST(WeaponStateTables, TheButtonsOfEachExpandedStateMatchWhatItOffers) {
  using W = WeaponElement;
  struct Row {
    S state;
    W element;
    char v;
  };
  for (const Row& r : {Row{S::UnlockableExtended, W::unlockButton, '+'}, Row{S::UnlockableExtended, W::unlockButtonOn, '+'},
                       Row{S::LockedExtended, W::unlockButtonOn, '-'}, Row{S::LockedExtended, W::unlockButtonOff, '='},
                       Row{S::UnlockedUpgradableExtended, W::upgradeButtonOn, '+'},
                       Row{S::UnlockedExtended, W::upgradeButtonOff, '='}, Row{S::UnlockedExtended, W::equipButton, '+'},
                       Row{S::EquippedExtended, W::equipButton, '-'}, Row{S::EquippedUpgradableExtended, W::upgradeButton, '+'},
                       Row{S::MaxLevelExtended, W::equipButtonForMedium, '+'}, Row{S::MaxLevel, W::blueprintFillbarMaxLevelText, '+'},
                       Row{S::MaxLevel, W::blueprintFillbarAmountText, '-'}, Row{S::BuyExtended, W::buyButton, '+'},
                       Row{S::Buy, W::buyButton, '-'}, Row{S::Locked, W::buyButton, '='}, Row{S::Buy, W::levelText, '-'},
                       Row{S::Equipped, W::equippedIconSmall, '+'}, Row{S::MaxLevelEquipped, W::outlineEquippedSmall, '+'}})
    EXPECT_EQ(EnterVisibility(r.element, r.state), r.v)
        << "state " << static_cast<int>(r.state) << " element " << static_cast<int>(r.element);
}

}  // namespace
}  // namespace menu
