#pragma once
// Burning: one hit on creation, then one every tick period until the lifetime ends.
#include "battle/passive_effect.h"

namespace battle {

class Fire : public PassiveEffectOf<Fire> {
 public:
  Fire() { particleTag = "FireEffect"; }
  engine::MaterialPtr GetMaterial() override;
  void SetCurrentEffect() override;
  void CopyOwnFrom(const Fire&) {}
};

}  // namespace battle
