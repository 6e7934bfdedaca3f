/*
 * Gives a burning enemy its fire material and a particle half a unit above the origin; without an
 * enemy, nothing is applied.
 */
#include "battle/fire.h"

#include "battle/base_enemy.h"

namespace battle {

engine::MaterialPtr Fire::GetMaterial() {
  BaseEnemy* enemy = EffectedEnemy();
  return enemy ? enemy->_allMaterials.Fire : nullptr;
}

void Fire::SetCurrentEffect() {
  BaseEnemy* enemy = EffectedEnemy();
  if (!enemy) return;
  enemy->ChangeCurrentMaterial(GetMaterial());
  SpawnParticle(gameObject(), {0, 0.5f, 0});
}

}  // namespace battle
