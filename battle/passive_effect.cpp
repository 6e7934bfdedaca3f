/*
 * Drives a timed effect with two countdowns that share one Update, one for the lifetime and one
 * for the gap between hits. Awake fills both from the settings and strikes at once. An expiry
 * raises an event, and the subscriptions made in OnEnable lead from there to the virtual
 * StopEffect and ApplyEffect, so a concrete effect can change either without touching the timing.
 * Stopping restores the enemy's look, returns the particle and destroys the object.
 */
#include "battle/passive_effect.h"

#include <algorithm>

#include "battle/base_enemy.h"
#include "engine/anim/particle_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/pooling/particle_pool.h"

namespace battle {

void PassiveEffect::SetEffectedEnemy(BaseEnemy* enemy) { enemy_ = enemy; }

void PassiveEffect::CopyBaseFrom(const PassiveEffect& from) {
  impactDuration = from.impactDuration;
  reiterationDuration = from.reiterationDuration;
  passiveEffectDamage = from.passiveEffectDamage;
  damageColor = from.damageColor;
  particleTag = from.particleTag;
}

// The first hit lands on activation, not one period later: with the default period of 1 second,
// hits come at about 0, 1 and 2 seconds.
void PassiveEffect::Awake() {
  typeTag_ = this;
  Pooler = framework::ParticlePool::Instance();
  isActivated_ = true;
  _remainingTime = impactDuration;
  _reiterationTime = reiterationDuration;
  _damage.DamagePower = passiveEffectDamage;
  _damage.IsCritical = false;
  _damage.Color = damageColor;
  ApplyEffect();
}

void PassiveEffect::OnEnable() {
  endToken_ = OnTimeEnd.Subscribe([this] { StopEffect(); });
  iterationToken_ = OnIteration.Subscribe([this] { ApplyEffect(); });
}

void PassiveEffect::OnDisable() {
  OnTimeEnd.Unsubscribe(endToken_);
  OnIteration.Unsubscribe(iterationToken_);
}

void PassiveEffect::Start() { SetCurrentEffect(); }

void PassiveEffect::Update() {
  if (!isActivated_) return;
  float dt = engine().time().deltaTime;
  _remainingTime -= dt;
  _reiterationTime -= dt;
  if (_remainingTime < 0) {
    _remainingTime = impactDuration;
    OnTimeEnd.Raise();
  }
  // The countdown restarts at the full period and drops the overshoot, so one frame gives at most
  // one tick: a 2.5 second frame with a 1 second period still raises OnIteration once.
  if (_reiterationTime < 0) {
    _reiterationTime = reiterationDuration;
    OnIteration.Raise();
  }
}

void PassiveEffect::ApplyEffect() {
  if (BaseEnemy* enemy = EffectedEnemy()) enemy->TakeDamage(_damage, true, true);
}

void PassiveEffect::StopEffect() {
  isActivated_ = false;
  if (BaseEnemy* enemy = EffectedEnemy()) {
    enemy->SetMaterialsToDefault();
    enemy->ResetCurrentMaterials();
    enemy->RemoveEffect(*this);
  }
  ReleaseParticle();
  engine().Destroy(&gameObject());
}

void PassiveEffect::SpawnParticle(engine::GameObject& parent, engine::Vector3 localPosition) {
  framework::ParticlePool* pool = Pooler.Get();
  if (!pool) {
    engine::log::Warning("PassiveEffect: no particle pool in the scene; '" + particleTag + "' not shown");
    return;
  }
  engine::ParticleSystem* p = pool->Spawn(particleTag, parent.transform());
  if (!p) return;
  p->transform().SetLocalPosition(localPosition);
  _particle = p;
}

void PassiveEffect::ReleaseParticle() {
  // The reference is cleared before the hand-over, so a second call finds nothing to release.
  engine::ParticleSystem* p = _particle.Get();
  _particle.Reset();
  if (!p) return;
  if (framework::ParticlePool* pool = Pooler.Get())
    pool->Release(p, particleTag);
  else
    p->gameObject().SetActive(false);
}

}  // namespace battle
