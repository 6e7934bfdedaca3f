#pragma once
// A wall of fire along one fence (a hidden child of the fence, lit by the fire-wall skill).
// While it burns, every enemy that enters it catches fire, and every enemy that ever entered
// it catches fire again every 2 s wherever it stands; after its total duration it fades out
// over 1 s and hides. Relighting a burning or fading wall restarts its burn.
#include <vector>

#include "battle/i_enemy.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine {
class Collider;
class ParticleSystem;
}  // namespace engine

namespace battle {

class Fence;
class Fire;

class FireWall : public engine::Component {
 public:
  static constexpr float kPeriod = 2;         // seconds between re-applications
  static constexpr float kFadeDuration = 1;   // flames up or down, game time
  static constexpr float kFullEmission = 20;  // rate multiplier while burning

  engine::Ref<battle::Fence> Fence;
  engine::Ref<battle::Fire> fireEffect;  // this wall's fire template
  float _remainingTime = 0;
  float RemainingAllTime = 0;
  float duration = kPeriod;
  float TotalDuration = 8;
  std::vector<engine::Ref<IEnemy>> Enemies;  // never emptied
  engine::Event<> TimeEnd;
  engine::Event<> TotalTimeEnd;
  bool IsActivated = false;

  engine::Collider* damageCollider();
  engine::ParticleSystem* _particleSystem();

  void ActivateWall();
  void DisactivateWall();
  void ResetEffect();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void TweenEmission(float to, std::function<void()> onComplete);
  engine::Ref<engine::Collider> collider_;
  engine::Ref<engine::ParticleSystem> particle_;
  engine::Tween emission_;
  engine::EventToken resetToken_ = 0, endToken_ = 0;
  bool subscribed_ = false;
};

}  // namespace battle
