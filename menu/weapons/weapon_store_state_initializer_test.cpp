// The state initializer hands its 25 references to the listed states and leaves the rest.
#include "menu/weapons/weapon_store_state_initializer.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/test_support.h"
#include "menu/weapons/weapon_state_handler.h"

namespace menu {
namespace {

// Two of the handler's states are listed and a third is not, so one run covers the replaced slots,
// the kept slots and the untouched state.
TEST(WeaponStoreStateInitializer, ListedStatesTakeItsTwentyFiveReferencesAndKeepTheOthers) {
  engine::test::TestEngine e;
  engine::GameObject& card = e->CreateObject("Card");
  auto* handler = card.AddComponent<WeaponStateHandler>();
  // What the card itself handed every state before: one object for all 36 references.
  engine::GameObject& old = card.CreateChild("Old");
  WeaponElements before;
  // Every slot starts with the same marker object, so a slot that no longer holds it must have
  // been written by the initializer.
  before.fill(engine::Ref<engine::GameObject>(&old));
  handler->SetElements(before, false);

  engine::GameObject& holder = e->CreateObject("Initializer");
  // Inactive while the fields are filled: Awake copies the references once, so they have to be in
  // place before the activation below.
  holder.SetActive(false);
  auto* init = holder.AddComponent<WeaponStoreStateInitializer>();
  init->weaponBaseStateList = {handler->LockedState(), handler->EquippedState()};
  // Keeps the children in creation order, so an index here follows the order of the obj calls
  // below.
  std::vector<engine::GameObject*> made;
  auto obj = [&](const char* name) {
    made.push_back(&holder.CreateChild(name));
    return engine::Ref<engine::GameObject>(made.back());
  };
  init->backgroundSmall = obj("bs");
  init->backgroundMedium = obj("bm");
  init->backgroundLarge = obj("bl");
  init->outlineEquippedSmall = obj("oes");
  init->outlineEquippedLarge = obj("oel");
  init->equippedIconSmall = obj("eis");
  init->equippedIconLarge = obj("eil");
  init->lockVisuals = obj("lv");
  init->lockBackgroundSmall = obj("lbs");
  init->lockBackgroundLarge = obj("lbl");
  // Made without obj because it needs a Button component. It takes no place in made, so
  // unlockButton is made[10], not made[11].
  engine::GameObject& main = holder.CreateChild("main");
  init->mainButton = main.AddComponent<engine::ui::Button>();
  init->unlockButton = obj("ub");
  init->upgradeButton = obj("upb");
  init->equipButton = obj("eb");
  init->unlockButtonOn = obj("ubon");
  init->unlockButtonOff = obj("uboff");
  init->upgradeButtonOn = obj("upon");
  init->upgradeButtonOff = obj("upoff");
  init->equipButtonOn = obj("ebon");
  init->equipButtonOff = obj("eboff");
  init->rayCastTargetSmall = obj("rs");
  init->rayCastTargetMedium = obj("rm");
  init->rayCastTargetLarge = obj("rl");
  init->glowBackgroundMedium = obj("gm");
  init->glowBackgroundLarge = obj("gl");
  // Activation runs Awake, which does the copying.
  holder.SetActive(true);

  using E = WeaponElement;
  // The 11 elements that have no pair in the initializer: 36 in all less the 25 it hands over.
  const E kept[] = {E::outlineEquippedMedium, E::equipButtonForMedium,    E::buyButton,
                    E::equipButtonForMediumOn, E::equipButtonForMediumOff, E::blueprintFillbar,
                    E::blueprintFillbarUpgradeArrow, E::blueprintFillbarCardSprite, E::blueprintFillbarAmountText,
                    E::blueprintFillbarMaxLevelText, E::levelText};
  for (WeaponBaseState* s : {handler->LockedState(), handler->EquippedState()}) {
    EXPECT_EQ(s->Element(E::backgroundSmall), made[0]);
    // The tenth obj call, the last one before the main button.
    EXPECT_EQ(s->Element(E::lockBackgroundLarge), made[9]);
    EXPECT_EQ(s->Element(E::mainButton), &main);
    EXPECT_EQ(s->Element(E::unlockButton), made[10]);
    EXPECT_EQ(s->Element(E::glowBackgroundLarge), made.back());
    int changed = 0;
    // Each comparison adds 0 or 1, so this counts replaced slots over the whole array and also
    // catches a write to a slot not named above.
    for (int i = 0; i < kWeaponElementCount; ++i) changed += s->elements[static_cast<std::size_t>(i)].Get() != &old;
    EXPECT_EQ(changed, 25);
    for (E k : kept) EXPECT_EQ(s->Element(k), &old);
  }
  EXPECT_EQ(handler->UnlockedState()->Element(E::backgroundSmall), &old) << "a state not listed is left alone";
}

}  // namespace
}  // namespace menu
