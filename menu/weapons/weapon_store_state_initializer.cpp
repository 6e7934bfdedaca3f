/*
 * Copies a fixed table of scene references into the element array of each listed card state. Awake
 * builds the table once, pairing a WeaponElement with each reference, then writes it into the
 * states by element index; slots without a pair keep what they held.
 */
#include "menu/weapons/weapon_store_state_initializer.h"

#include <iterator>
#include <utility>

namespace menu {

void WeaponStoreStateInitializer::Awake() {
  if (weaponBaseStateList.empty()) return;
  using E = WeaponElement;
  // The button is a component while the states hold game objects, so its owner is taken; an unset
  // button writes an empty reference into that slot.
  engine::GameObject* button = mainButton ? &mainButton->gameObject() : nullptr;
  const std::pair<E, engine::Ref<engine::GameObject>> refs[] = {
      {E::backgroundSmall, backgroundSmall},
      {E::backgroundMedium, backgroundMedium},
      {E::backgroundLarge, backgroundLarge},
      {E::outlineEquippedSmall, outlineEquippedSmall},
      {E::outlineEquippedLarge, outlineEquippedLarge},
      {E::equippedIconSmall, equippedIconSmall},
      {E::equippedIconLarge, equippedIconLarge},
      {E::lockVisuals, lockVisuals},
      {E::lockBackgroundSmall, lockBackgroundSmall},
      {E::lockBackgroundLarge, lockBackgroundLarge},
      {E::mainButton, engine::Ref<engine::GameObject>(button)},
      {E::unlockButton, unlockButton},
      {E::upgradeButton, upgradeButton},
      {E::equipButton, equipButton},
      {E::unlockButtonOn, unlockButtonOn},
      {E::unlockButtonOff, unlockButtonOff},
      {E::upgradeButtonOn, upgradeButtonOn},
      {E::upgradeButtonOff, upgradeButtonOff},
      {E::equipButtonOn, equipButtonOn},
      {E::equipButtonOff, equipButtonOff},
      {E::rayCastTargetSmall, rayCastTargetSmall},
      {E::rayCastTargetMedium, rayCastTargetMedium},
      {E::rayCastTargetLarge, rayCastTargetLarge},
      {E::glowBackgroundMedium, glowBackgroundMedium},
      {E::glowBackgroundLarge, glowBackgroundLarge},
  };
  // Checks the number of pairs only; an element listed twice would still pass.
  static_assert(std::size(refs) == 25);
  // Empty list entries are skipped, and the other states still get the table.
  for (const engine::Ref<WeaponBaseState>& s : weaponBaseStateList)
    if (WeaponBaseState* state = s.Get())
      for (const auto& [element, ref] : refs) state->elements[static_cast<std::size_t>(element)] = ref;
}

}  // namespace menu
