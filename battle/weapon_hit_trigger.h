#pragma once
// The trigger collider's side of a weapon: on contact with an enemy it raises
// OnEnemyTriggerEnter, once per entry of the enemy into the collider.
#include "battle/i_enemy.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace battle {

class Weapon;

class WeaponHitTrigger : public engine::Component {
 public:
  engine::Ref<battle::Weapon> Weapon;  // set by the weapon while it is enabled
  engine::Event<IEnemy*> OnEnemyTriggerEnter;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace battle
