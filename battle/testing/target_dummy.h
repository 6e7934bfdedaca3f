/*
 * Gives tests an enemy that stays passive: hits land in a list and lower its health, while most
 * other calls do nothing or return fixed values. Tests may set health and the dead flag directly.
 */
#pragma once
// Test stand-in for an enemy: implements IEnemy and records the hits it takes.
#include <vector>

#include "battle/i_enemy.h"
#include "engine/core/component.h"

namespace battle::testing {

class TargetDummy : public engine::Component, public IEnemy {
 public:
  // The type needs its namespace here because the Damage() method hides the plain name inside the
  // class.
  std::vector<battle::Damage> hits;
  float health = 1000;
  bool dead = false;

  float Health() const override { return health; }
  void SetHealth(float v) override { health = v; }
  float Speed() const override { return 0; }
  void SetSpeed(float) override {}
  float Damage() const override { return 0; }
  void SetDamage(float) override {}
  bool IsDead() const override { return dead; }
  void SetIsDead(bool v) override { dead = v; }
  bool CanMove() const override { return false; }
  void SetCanMove(bool) override {}
  int Level() const override { return 1; }
  void SetLevel(int) override {}
  bool OnTheFence() const override { return false; }
  void SetOnTheFence(bool) override {}
  battle::Fence* Fence() const override { return nullptr; }
  void SetFence(battle::Fence*) override {}
  void GiveDamage(float) override {}
  void SetMaterialsToDefault() override {}
  void SetSharedRendererMaterial(engine::MaterialPtr) override {}
  void Stun(float) override {}
  // Health may fall below zero and the dead flag stays as it was, so a test can keep hitting the
  // same dummy.
  void TakeDamage(battle::Damage damage, bool, bool) override {
    hits.push_back(damage);
    health -= damage.DamagePower;
  }
  void TakeEffect(PassiveEffect&) override {}
  // The co_return makes this a coroutine that ends without waiting for a frame.
  engine::Routine Die() override { co_return; }
  void DestroyObject() override {}
};

}  // namespace battle::testing
