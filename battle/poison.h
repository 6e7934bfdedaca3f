#pragma once
// Poisoned: one hit on creation, then one every tick period until the lifetime ends.
#include "battle/passive_effect.h"

namespace battle {

class Poison : public PassiveEffectOf<Poison> {
 public:
  Poison() { particleTag = "PoisonEffect"; }
  engine::MaterialPtr GetMaterial() override;
  void SetCurrentEffect() override;
  void CopyOwnFrom(const Poison&) {}
};

}  // namespace battle
