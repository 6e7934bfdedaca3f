#pragma once
// The boss that grows a spike while it strikes.
#include "battle/generic_boss_enemy.h"

namespace battle {

class ChestnutBossEnemy : public GenericBossEnemy {
 public:
  engine::Ref<engine::GameObject> spike;

  void Start() override;

 protected:
  void HitAnimation(float t, float max) override;
};

}  // namespace battle
