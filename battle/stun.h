#pragma once
// Stunned (from the stun skill): one hit without knock-back or flash, the stun material and
// a particle over the enemy's head. The skill stuns the enemy itself.
#include "battle/passive_effect.h"

namespace battle {

class Stun : public PassiveEffectOf<Stun> {
 public:
  Stun() { particleTag = "StunEffect"; }

  float shockInterval = 0;  // read by no code

  engine::MaterialPtr GetMaterial() override;
  void SetCurrentEffect() override;
  void ApplyEffect() override {}
  void CopyOwnFrom(const Stun& from) { shockInterval = from.shockInterval; }
};

}  // namespace battle
