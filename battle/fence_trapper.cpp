/*
 * Takes a trap through its life: it jumps to a fence, attaches itself there and opens its trigger,
 * hurts the player when a weapon touches it, and finally closes the trigger and fades out before
 * it is destroyed. The end of the jump starts the attaching step, and the boss starts the
 * disarming.
 */
#include "battle/fence_trapper.h"

#include "battle/base_enemy.h"
#include "battle/fence.h"
#include "battle/player.h"
#include "battle/weapon_hit_trigger.h"
#include "engine/anim/particle_system.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "framework/core/helper.h"

namespace battle {

void FenceTrapper::AttackFence(battle::Fence& fence, BaseEnemy&) {
  // Kept as a reference because the fence may be destroyed during the jump; TrapFence checks it on
  // landing.
  AttachedFence = &fence;
  // The link ties the tween to this object, since its completion callback captures this.
  engine::Jump(transform(), fence.transform().position(), kJumpPower, 1, kJumpDuration)
      .SetEase(engine::Ease::InOutSine)
      .SetLink(gameObject())
      .OnComplete([this] { TrapFence(); });
}

void FenceTrapper::TrapFence() {
  if (engine::GameObject* b = ball.Get()) b->SetActive(false);
  battle::Fence* fence = AttachedFence.Get();
  if (!fence) {
    Deactivate();  // the fence went while the ball flew
    return;
  }
  transform().SetParent(&fence->transform(), true);
  transform().SetLocalRotation(fence->transform().localRotation());
  if (engine::Collider* c = DamageTrigger.Get()) c->SetEnabled(true);
  // Raises the trap by one unit in the fence's own space, so the offset follows the fence's
  // rotation and scale.
  transform().SetLocalPosition(transform().localPosition() + engine::Vector3::up());
  if (engine::ParticleSystem* p = damageParticle.Get()) {
    p->gameObject().SetActive(true);
    p->Play();
  }
}

void FenceTrapper::OnTriggerEnter(engine::Collider& other) {
  // The component is looked for on the touching collider's own object; contacts without it are
  // ignored.
  if (!other.gameObject().GetComponent<WeaponHitTrigger>()) return;
  if (Player* player = Player::Instance()) player->TakeDamage(Damage);
}

void FenceTrapper::DisarmFence() {
  // Closed at once, so the trap deals no damage while its particles fade.
  if (engine::Collider* c = DamageTrigger.Get()) c->SetEnabled(false);
  if (engine::ParticleSystem* p = damageParticle.Get())
    for (engine::ParticleSystem* ps : p->gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) {
      // The tween belongs to the trap and not to the particle system, so the lambda holds a
      // reference and checks it on each update.
      engine::Ref<engine::ParticleSystem> ref = ps;
      float start = ps->emission.rateOverTimeMultiplier;
      engine::Value(gameObject(), start, 0.f, kDisarmSeconds, [ref](float v) {
        if (ref) ref->emission.rateOverTimeMultiplier = v;
      });
    }
  // Waits as long as the fade takes, so the object goes when the emission has reached zero.
  StartRoutine(framework::Helper::InvokeAction(
      [this] {
        Deactivate();
        gameObject().SetActive(false);
      },
      kDisarmSeconds));
}

void FenceTrapper::Deactivate() { engine().Destroy(&gameObject()); }

}  // namespace battle
