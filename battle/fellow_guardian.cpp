/*
 * Scales the weapon's damage by merge level after the base guardian's level setup, and grows the
 * object from nothing when it starts.
 */
#include "battle/fellow_guardian.h"

#include "battle/weapon.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "framework/extensions/enumerable_extensions.h"

namespace battle {

void FellowGuardian::SetLevelProperties(int level) {
  Guardian::SetLevelProperties(level);
  if (damageMultiplierList.empty()) return;
  if (battle::Weapon* w = Weapon())
    w->BaseDamage.DamagePower *= framework::EnumerableExtensions::ClampIndex(damageMultiplierList, MergeLevel());
}

void FellowGuardian::Start() {
  // Read before the scale is zeroed, because it is the size the tween grows back to.
  const engine::Vector3 size = transform().localScale();
  transform().SetLocalScale(engine::Vector3::zero());
  engine::Scale(transform(), size, kAppearDuration).SetEase(engine::Ease::OutBack).SetLink(gameObject());
}

}  // namespace battle
