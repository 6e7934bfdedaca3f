/*
 * Hits the affected enemy, then dresses it as stunned.
 */
#include "battle/stun.h"

#include "battle/base_enemy.h"

namespace battle {

engine::MaterialPtr Stun::GetMaterial() {
  BaseEnemy* enemy = EffectedEnemy();
  return enemy ? enemy->_allMaterials.Stun : nullptr;
}

void Stun::SetCurrentEffect() {
  BaseEnemy* enemy = EffectedEnemy();
  if (!enemy) return;
  enemy->TakeDamage(_damage, false, false);
  // Checked after the hit, so an effect no longer active adds no particle or material.
  if (!IsActivated()) return;
  SpawnParticle(enemy->gameObject(), {0, enemy->BoundsExtents().y * 2, 0});
  enemy->SetSharedRendererMaterial(GetMaterial());
}

}  // namespace battle
