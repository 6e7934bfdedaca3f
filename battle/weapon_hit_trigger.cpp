#include "battle/weapon_hit_trigger.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace battle {

void WeaponHitTrigger::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  if (IEnemy* enemy = object.GetComponent<IEnemy>()) {
    if (!enemy->IsDead()) OnEnemyTriggerEnter.Raise(enemy);
    return;
  }
  // A collider on a child of the enemy (a limb, a shield) counts for the enemy.
  if (engine::GameObject* parent = object.parent())
    if (IEnemy* enemy = parent->GetComponent<IEnemy>()) OnEnemyTriggerEnter.Raise(enemy);
}

}  // namespace battle
