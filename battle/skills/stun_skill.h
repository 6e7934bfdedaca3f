#pragma once
// The stun skill: each period, when there is something to aim at (an on-screen enemy, else a
// living boss), a stun wave rises at the world origin; every enemy inside it while it is open
// is stunned once and given the stun effect, which deals the skill's damage.
#include <vector>

#include "battle/skills/cooldown_skill.h"
#include "battle/skills/strike_support.h"
#include "engine/core/game_object.h"

namespace battle {

class SpawnManager;
class Stun;
class StunSkill;
class StunTrigger;

class StunSkill : public CooldownSkill {
 public:
  static constexpr float kColliderOnAt = 0.1f;
  static constexpr float kColliderOffAt = 0.4f;
  static constexpr float kLifetime = 1;

  engine::Prefab stunner;
  std::vector<float> DamageList;    // by Level
  std::vector<float> StunTimeList;  // seconds, by Level
  engine::Ref<battle::SpawnManager> SpawnManager;

  float CurrentDamage() const;
  float CurrentStunTime() const;
  void OnEnable() override;
  void DeactivateSkill() override { SetIsActivated(false); }
  void DeploySkill() override;

  Skill& CopyOnto(engine::GameObject& object) const override { return CopyAs(*this, object); }
  void CopyAuthoredFrom(const StunSkill& from);
};

class Stunner : public engine::Component {
 public:
  engine::Ref<battle::StunSkill> StunSkill;
  engine::Ref<battle::Stun> stun;  // the stun effect template (the level's, unless set)
  StunTrigger* stunTrigger();

  void StartAnimation();
  void Awake() override;

 private:
  engine::Ref<StunTrigger> trigger_;
};

class StunTrigger : public OncePerEnemyTrigger {
 public:
  battle::Stunner* stunner();

 protected:
  void Strike(IEnemy& enemy) override;

 private:
  engine::Ref<battle::Stunner> stunner_;
};

}  // namespace battle
