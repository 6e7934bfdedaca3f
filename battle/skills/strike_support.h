#pragma once
// What the striking skills share: the aim of the arrow, thunder and stun skills, the hit record
// of a skill, and the strike zone that hits each enemy entering it at most once.
#include <vector>

#include "battle/damage.h"
#include "battle/i_enemy.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Collider;
class ParticleSystem;
}  // namespace engine

namespace battle {

class BaseEnemy;
class SpawnManager;

// The enemy a striking skill may aim at: with ordinary enemies alive, one inside the main
// camera's view (shuffled; none on screen gives null, silently); with none alive, the first
// living boss; with neither, null and "No Enemy." on the console.
BaseEnemy* AimTarget(SpawnManager* spawner);

// A skill's hit: never critical, no number colour.
inline Damage SkillDamage(float power) { return Damage{power, false, engine::Color{0, 0, 0, 0}}; }

// The enemy behind a collider (on the collider's own object), or null.
IEnemy* EnemyOn(engine::Collider& collider);

// Plays the effect, moves it to the scene root where it stands and lets it destroy its own
// object when it stops, so it outlives the striking object that made it.
void PlayDetached(engine::ParticleSystem& particle);

// A strike zone: the collider on its own object; every enemy that enters is struck once (it
// stays in Enemies for the zone's life, so leaving and coming back strikes nothing).
class OncePerEnemyTrigger : public engine::Component {
 public:
  std::vector<engine::Ref<IEnemy>> Enemies;

  engine::Collider* damageCollider();
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  virtual void Strike(IEnemy& enemy) = 0;

 private:
  engine::Ref<engine::Collider> collider_;
};

}  // namespace battle
