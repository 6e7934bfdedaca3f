#pragma once
// Frozen: the enemy walks at a fraction of its speed and strikes far less often until the
// effect ends, then gets back the speed and attack period it had when the freeze began.
#include "battle/passive_effect.h"

namespace battle {

class Freeze : public PassiveEffectOf<Freeze> {
 public:
  Freeze() { particleTag = "FreezeEffect"; }

  float slowEffectRatio = 0.2f;
  float BaseSpeed = 0;   // the enemy's speed when the freeze began
  float BaseTime = 0;    // its attack period then
  float SlowedTime = 0;  // attack period while frozen: 1 / slowEffectRatio

  float SlowedSpeed() const { return slowEffectRatio; }
  void SetSlowedSpeed(float v) { slowEffectRatio = v; }

  engine::MaterialPtr GetMaterial() override;
  void SetCurrentEffect() override;
  void ApplyEffect() override;
  void StopEffect() override;
  void Awake() override;
  void CopyOwnFrom(const Freeze& from) { slowEffectRatio = from.slowEffectRatio; }
};

}  // namespace battle
