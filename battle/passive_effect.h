#pragma once
// A status effect living on one enemy for a while: it colours the enemy, shows a pooled
// particle, and hurts it at a fixed period (fire, poison), slows it (freeze) or strikes and
// stuns it once (shock, stun). Templates sit inactive in the scene; an enemy makes its own
// copy (BaseEnemy::TakeEffect), sets EffectedEnemy and then activates it, so the steps below
// see their enemy. An enemy holds at most one effect of each class.
#include <string>

#include "battle/damage.h"
#include "engine/anim/material.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace framework {
class ParticlePool;
}

namespace battle {

class BaseEnemy;
class PassiveEffect;

class IPassiveEffect {
 public:
  virtual ~IPassiveEffect() = default;
  virtual float ImpactDuration() const = 0;
  virtual void SetImpactDuration(float v) = 0;
  virtual float ReiterationDuration() const = 0;
  virtual void SetReiterationDuration(float v) = 0;
  virtual bool IsActivated() const = 0;
  virtual void SetIsActivated(bool v) = 0;
  virtual BaseEnemy* EffectedEnemy() const = 0;
  virtual PassiveEffect* TypeTag() const = 0;
  virtual void SetTypeTag(PassiveEffect* v) = 0;
  virtual engine::MaterialPtr GetMaterial() = 0;
};

class PassiveEffect : public engine::Component, public IPassiveEffect {
 public:
  // ---- scene values (templates)
  float impactDuration = 3;       // lifetime, seconds
  float reiterationDuration = 1;  // tick period, seconds
  float passiveEffectDamage = 5;  // one tick
  engine::Color damageColor = engine::Color::white();  // the tick's floating number
  std::string particleTag;        // pool tag of the particle

  // ---- IPassiveEffect
  float ImpactDuration() const override { return impactDuration; }
  void SetImpactDuration(float v) override { impactDuration = v; }
  float ReiterationDuration() const override { return reiterationDuration; }
  void SetReiterationDuration(float v) override { reiterationDuration = v; }
  bool IsActivated() const override { return isActivated_; }
  void SetIsActivated(bool v) override { isActivated_ = v; }
  BaseEnemy* EffectedEnemy() const override { return enemy_.Get(); }
  void SetEffectedEnemy(BaseEnemy* enemy);
  PassiveEffect* TypeTag() const override { return typeTag_; }
  void SetTypeTag(PassiveEffect* v) override { typeTag_ = v; }

  // Restarts the lifetime.
  void ReloadEffect() { _remainingTime = impactDuration; }
  float RemainingTime() const { return _remainingTime; }
  const battle::Damage& TickDamage() const { return _damage; }
  engine::ParticleSystem* Particle() const { return _particle.Get(); }

  // A fresh copy of this template's settings on `object` (inactive, not yet created).
  virtual PassiveEffect& CopyOnto(engine::GameObject& object) const = 0;

  virtual void SetCurrentEffect() = 0;
  virtual void StopEffect();
  virtual void ApplyEffect();

  engine::Event<> OnTimeEnd;
  engine::Event<> OnIteration;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 protected:
  // The settings every effect copies from its template.
  void CopyBaseFrom(const PassiveEffect& from);
  // The pooled particle under `parent` at a local position, kept as this effect's particle.
  void SpawnParticle(engine::GameObject& parent, engine::Vector3 localPosition);
  // Hands the particle back to the pool (hidden), once.
  void ReleaseParticle();

  engine::Ref<framework::ParticlePool> Pooler;
  engine::Ref<engine::ParticleSystem> _particle;
  battle::Damage _damage;
  float _remainingTime = 0;
  float _reiterationTime = 0;

 private:
  engine::Ref<BaseEnemy> enemy_;
  PassiveEffect* typeTag_ = nullptr;
  bool isActivated_ = false;
  engine::EventToken endToken_ = 0, iterationToken_ = 0;
};

// The common copy step of the concrete effects.
template <class Derived>
class PassiveEffectOf : public PassiveEffect {
 public:
  PassiveEffect& CopyOnto(engine::GameObject& object) const override;
};

}  // namespace battle

#include "engine/core/game_object.h"

namespace battle {

template <class Derived>
PassiveEffect& PassiveEffectOf<Derived>::CopyOnto(engine::GameObject& object) const {
  Derived* copy = object.AddComponent<Derived>();
  copy->CopyBaseFrom(*this);
  copy->CopyOwnFrom(static_cast<const Derived&>(*this));
  return *copy;
}

}  // namespace battle
