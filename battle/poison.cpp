/*
 * Gives the poisoned enemy its poison material and spawns the particle at a height of 0.5; without
 * an enemy nothing happens.
 */
#include "battle/poison.h"

#include "battle/base_enemy.h"

namespace battle {

engine::MaterialPtr Poison::GetMaterial() {
  BaseEnemy* enemy = EffectedEnemy();
  return enemy ? enemy->_allMaterials.Posion : nullptr;
}

void Poison::SetCurrentEffect() {
  BaseEnemy* enemy = EffectedEnemy();
  if (!enemy) return;
  enemy->ChangeCurrentMaterial(GetMaterial());
  SpawnParticle(gameObject(), {0, 0.5f, 0});
}

}  // namespace battle
