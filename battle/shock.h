#pragma once
// Shocked: one hit when it starts, a short stun, and the enemy flashes the shock material a
// few times.
#include "battle/passive_effect.h"
#include "engine/time/routine.h"

namespace battle {

class Shock : public PassiveEffectOf<Shock> {
 public:
  Shock() { particleTag = "ShockEffect"; }

  int shockCount = 3;
  float shockInterval = 0.05f;  // seconds of game time per flash half

  engine::MaterialPtr GetMaterial() override;
  void SetCurrentEffect() override;
  void ApplyEffect() override {}
  void CopyOwnFrom(const Shock& from) {
    shockCount = from.shockCount;
    shockInterval = from.shockInterval;
  }

 private:
  engine::Routine ShockAnimation();
};

}  // namespace battle
