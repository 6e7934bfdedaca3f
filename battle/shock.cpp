/*
 * Deals an enemy one hit, then stuns it for as long as its shock flashes last.
 */
#include "battle/shock.h"

#include "battle/base_enemy.h"

namespace battle {

engine::MaterialPtr Shock::GetMaterial() {
  BaseEnemy* enemy = EffectedEnemy();
  return enemy ? enemy->_allMaterials.Shock : nullptr;
}

void Shock::SetCurrentEffect() {
  BaseEnemy* enemy = EffectedEnemy();
  if (!enemy) return;
  enemy->TakeDamage(_damage, true, true);
  if (!IsActivated()) return;  // the hit killed it and its effects were released
  StartRoutine(ShockAnimation());
  SpawnParticle(gameObject(), {0, 0.5f, 0});
}

// With the defaults the stun lasts 0.05 * 2 * 3 = 0.3 s, which matches three flashes of 0.05 s on
// and 0.05 s off. The enemy is tested again after each wait because it can go in between.
engine::Routine Shock::ShockAnimation() {
  engine::Ref<BaseEnemy> enemy = EffectedEnemy();
  if (enemy) enemy->Stun(shockInterval * 2 * static_cast<float>(shockCount));
  for (int i = 0; i < shockCount; ++i) {
    if (enemy) enemy->SetSharedRendererMaterial(GetMaterial());
    co_await engine::WaitSeconds(shockInterval, engine::TimeStream::Scaled);
    if (enemy) enemy->SetMaterialsToDefault();
    co_await engine::WaitSeconds(shockInterval, engine::TimeStream::Scaled);
  }
}

}  // namespace battle
