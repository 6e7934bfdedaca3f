#pragma once
// What weapons, skills, effects, fences and the spawner may ask of an enemy. BaseEnemy is the
// only implementation; hold enemies as engine::Ref<IEnemy> (the implementation is an engine
// Object, so the handle empties when the enemy is destroyed).
#include "engine/anim/material.h"
#include "engine/time/routine.h"

#include "battle/damage.h"

namespace battle {

class Fence;
class PassiveEffect;

class IEnemy {
 public:
  virtual ~IEnemy() = default;

  virtual float Health() const = 0;
  virtual void SetHealth(float value) = 0;
  virtual float Speed() const = 0;
  virtual void SetSpeed(float value) = 0;
  // Health percent taken from the player per strike at a fence.
  virtual float Damage() const = 0;
  virtual void SetDamage(float value) = 0;
  virtual bool IsDead() const = 0;
  virtual void SetIsDead(bool value) = 0;
  virtual bool CanMove() const = 0;
  virtual void SetCanMove(bool value) = 0;
  virtual int Level() const = 0;
  virtual void SetLevel(int value) = 0;
  virtual bool OnTheFence() const = 0;
  virtual void SetOnTheFence(bool value) = 0;
  // The fence the enemy stands at, or null.
  virtual battle::Fence* Fence() const = 0;
  virtual void SetFence(battle::Fence* fence) = 0;

  virtual void GiveDamage(float damage) = 0;
  virtual void SetMaterialsToDefault() = 0;
  virtual void SetSharedRendererMaterial(engine::MaterialPtr material) = 0;
  virtual void Stun(float time) = 0;
  virtual void TakeDamage(battle::Damage damage, bool isAnimated, bool isMaterial) = 0;
  // `effect` is the template; the enemy makes its own copy (or re-applies one it has).
  virtual void TakeEffect(PassiveEffect& effect) = 0;
  // The death routine; the implementation starts it on its own object.
  virtual engine::Routine Die() = 0;
  virtual void DestroyObject() = 0;
};

}  // namespace battle
