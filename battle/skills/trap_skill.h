#pragma once
// The trap skill: each obtain and level-up lays one more trap on a random free trap spot of
// the level; every `duration` seconds of game time all traps spring together, and a springing
// trap strikes every enemy that enters its zone while the strike animation holds it open.
#include <vector>

#include "battle/skills/permanent_skill.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace battle {

class Trap;
class TrapTrigger;

class TrapSkill : public PermanentSkill {
 public:
  std::vector<engine::Ref<Trap>> TrapList;  // laid so far
  std::vector<float> DamageList;            // one hit, by Level - 1
  engine::Prefab trapTemplate;
  float duration = 5;  // seconds between two springs
  float _remainingTime = 999;

  // The spawner's free trap spots (laid traps take theirs out).
  std::vector<engine::Ref<engine::GameObject>>* TrapPositions() const;
  float CurrentDamage() const;

  void ActivateSkill() override;
  void OnTimeEnded() override;
  void Update() override;

  Skill& CopyOnto(engine::GameObject& object) const override { return CopyAs(*this, object); }
  void CopyAuthoredFrom(const TrapSkill& from);
};

class Trap : public engine::Component {
 public:
  static int Trap1();  // the animator trigger "Trap"

  engine::Ref<battle::TrapSkill> TrapSkill;
  engine::Animator* _controller();
  TrapTrigger* trapTrigger();
  float CurrentDamage() const;

  // Springs: the strike animation opens the zone for its window.
  void Hit();

 private:
  engine::Ref<engine::Animator> controller_;
  engine::Ref<TrapTrigger> trigger_;
};

class TrapTrigger : public engine::Component {
 public:
  engine::Collider* damageCollider();
  battle::Trap* _trap();
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Ref<engine::Collider> collider_;
  engine::Ref<battle::Trap> trap_;
};

// On the animated model: the strike animation's events "Started" and "Finished" switch the
// strike zone on and off.
class TrapAnimationEventHandler : public engine::Component {
 public:
  engine::Collider* damageCollider();
  void Started();
  void Finished();

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Collider> collider_;
  engine::Ref<engine::Animator> animator_;
  engine::EventToken startedToken_ = 0, finishedToken_ = 0;
};

}  // namespace battle
