/*
 * Picks targets and delivers hits for striking skills. Aiming tries ordinary enemies before
 * bosses, while the trigger zone turns collider contacts into at most one Strike per enemy.
 */
#include "battle/skills/strike_support.h"

#include <algorithm>

#include "battle/base_enemy.h"
#include "battle/spawn_manager.h"
#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"

namespace battle {

BaseEnemy* AimTarget(SpawnManager* spawner) {
  if (!spawner) {
    engine::log::Info("No Enemy.");
    return nullptr;
  }
  const bool anyAlive = std::any_of(spawner->EnemyList.begin(), spawner->EnemyList.end(),
                                    [](const engine::Ref<BaseEnemy>& e) { return static_cast<bool>(e); });
  // One living enemy is enough to rule out the boss, even if the camera search then returns null.
  if (anyAlive) return spawner->GetEnemyInsideCam();
  if (BaseEnemy* boss = spawner->FirstLivingBoss()) return boss;
  engine::log::Info("No Enemy.");
  return nullptr;
}

IEnemy* EnemyOn(engine::Collider& collider) { return collider.gameObject().GetComponent<IEnemy>(); }

void PlayDetached(engine::ParticleSystem& particle) {
  particle.Play();
  // The true flag keeps the world position while the parent is dropped.
  particle.transform().SetParent(nullptr, true);
  particle.main.stopAction = engine::ParticleSystemStopAction::Destroy;
}

engine::Collider* OncePerEnemyTrigger::damageCollider() {
  if (!collider_) collider_ = GetComponent<engine::Collider>();
  return collider_.Get();
}

void OncePerEnemyTrigger::OnTriggerEnter(engine::Collider& other) {
  IEnemy* enemy = EnemyOn(other);
  if (!enemy) return;
  // Recording comes before Strike, so a contact raised during the strike already finds the enemy
  // listed.
  for (const auto& seen : Enemies)
    if (seen.Get() == enemy) return;
  Enemies.emplace_back(enemy);
  Strike(*enemy);
}

}  // namespace battle
