#pragma once
// The boss that throws traps onto fences: every so often, while it is in view, it disarms its
// last volley and throws a new one at fences it has not trapped.
#include <vector>

#include "battle/generic_boss_enemy.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "framework/time/timer_utility.h"

namespace battle {

class Fence;
class FenceTrapper;

class FenceBossEnemy : public GenericBossEnemy {
 public:
  static constexpr float kRetryOutOfView = 3;  // seconds

  framework::TimerUtility effectTimer;
  float effectResetCooldown = 9;
  engine::Prefab fenceTrapperTemplate;
  int attackSpawnCount = 2;
  std::vector<engine::Ref<FenceTrapper>> TrapperList;
  std::vector<engine::Ref<battle::Fence>> EffectedFenceList;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override { BaseEnemy::Start(); }
  void Update() override;

  void TryAttack();
  void AttackToRandomFence();
  void Init(engine::Vector3, engine::Vector3) {}

 private:
  std::vector<battle::Fence*> Fences();
};

}  // namespace battle
