#pragma once
// Hands one set of element references to a list of card states, for a scene that keeps its
// states apart from a card: when created, every listed state gets these 25 references (the
// other eleven a state holds are left as they are). An empty list changes nothing.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "menu/weapons/weapon_states.h"

namespace menu {

class WeaponStoreStateInitializer : public engine::Component {
 public:
  std::vector<engine::Ref<WeaponBaseState>> weaponBaseStateList;

  engine::Ref<engine::GameObject> backgroundSmall, backgroundMedium, backgroundLarge, outlineEquippedSmall,
      outlineEquippedLarge, equippedIconSmall, equippedIconLarge, lockVisuals, lockBackgroundSmall,
      lockBackgroundLarge;
  engine::Ref<engine::ui::Button> mainButton;
  engine::Ref<engine::GameObject> unlockButton, upgradeButton, equipButton, unlockButtonOn, unlockButtonOff,
      upgradeButtonOn, upgradeButtonOff, equipButtonOn, equipButtonOff, rayCastTargetSmall, rayCastTargetMedium,
      rayCastTargetLarge, glowBackgroundMedium, glowBackgroundLarge;

  void Awake() override;
};

}  // namespace menu
