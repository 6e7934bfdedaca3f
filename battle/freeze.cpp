#include "battle/freeze.h"

#include "battle/base_enemy.h"

namespace battle {

void Freeze::Awake() {
  if (BaseEnemy* enemy = EffectedEnemy()) {
    BaseSpeed = enemy->Speed();
    BaseTime = enemy->TimerThreshold();
  }
  SlowedTime = slowEffectRatio > 0 ? 1.f / slowEffectRatio : BaseTime;
  PassiveEffect::Awake();
}

engine::MaterialPtr Freeze::GetMaterial() {
  BaseEnemy* enemy = EffectedEnemy();
  return enemy ? enemy->_allMaterials.Freeze : nullptr;
}

void Freeze::SetCurrentEffect() {
  BaseEnemy* enemy = EffectedEnemy();
  if (!enemy) return;
  enemy->ChangeCurrentMaterial(GetMaterial());
  SpawnParticle(gameObject(), {0, 0.5f, 0});
}

void Freeze::ApplyEffect() {
  // A tick can fall in the frame the effect ends; slowing again after the restore would
  // leave the enemy slow for good.
  if (!IsActivated()) return;
  if (BaseEnemy* enemy = EffectedEnemy()) {
    enemy->SetSpeed(BaseSpeed * slowEffectRatio);
    enemy->SetTimerThreshold(SlowedTime);
  }
}

void Freeze::StopEffect() {
  if (BaseEnemy* enemy = EffectedEnemy()) {
    enemy->SetTimerThreshold(BaseTime);
    enemy->SetSpeed(BaseSpeed);
  }
  PassiveEffect::StopEffect();
}

}  // namespace battle
