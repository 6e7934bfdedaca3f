#pragma once
// A fence boss's trap: a ball that jumps onto a fence and turns into a strike zone there;
// whenever a guardian's weapon touches it, the camp is hurt.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Collider;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace battle {

class BaseEnemy;
class Fence;

class FenceTrapper : public engine::Component {
 public:
  static constexpr float kJumpPower = 2;
  static constexpr float kJumpDuration = 1;
  static constexpr float kDisarmSeconds = 2;

  engine::Ref<engine::Collider> DamageTrigger;
  engine::Ref<engine::ParticleSystem> damageParticle;
  engine::Ref<engine::GameObject> ball;  // shown while flying
  float Damage = 0;
  engine::Ref<battle::Fence> AttachedFence;

  void AttackFence(battle::Fence& fence, BaseEnemy& boss);
  void TrapFence();
  void DisarmFence();
  void Deactivate();

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace battle
