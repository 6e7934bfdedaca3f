#pragma once
// Cooldown skills that strike where an enemy stands: a volley of arrows (ArrowSkill) and a
// thunderbolt (ThunderSkill). Each period the skill aims (an on-screen enemy, else the first
// living boss) and drops its striking object there; the object's strike zone opens after a
// delay on game time and strikes each enemy in it once, with the skill's damage at that
// moment (a level-up changes objects already in flight).
#include <string>
#include <vector>

#include "battle/skills/cooldown_skill.h"
#include "battle/skills/strike_support.h"
#include "engine/core/game_object.h"

namespace engine {
class ParticleSystem;
}

namespace battle {

class Player;
class SpawnManager;
class ArrowSkill;
class ThunderSkill;
class ArrowTrigger;
class ThunderTrigger;

class ArrowSkill : public CooldownSkill {
 public:
  static constexpr float kColliderOnAt = 0.7f;  // game seconds after the drop

  engine::Prefab arrows;          // template of an Arrows object
  std::vector<float> DamageList;  // by Level
  engine::Ref<battle::Player> _player;
  engine::Ref<battle::SpawnManager> SpawnManager;

  float CurrentDamage() const;
  void OnEnable() override;
  void DeactivateSkill() override { SetIsActivated(false); }
  void DeploySkill() override;

  Skill& CopyOnto(engine::GameObject& object) const override { return CopyAs(*this, object); }
  void CopyAuthoredFrom(const ArrowSkill& from);
};

class Arrows : public engine::Component {
 public:
  engine::Ref<battle::ArrowSkill> ArrowSkill;
  engine::ParticleSystem* particle();
  ArrowTrigger* arrowTrigger();

  // Zone shut, open after 0.7 s; the effect plays on its own; the object goes when the
  // effect's main duration has passed.
  void StartAnimation();

 private:
  engine::Ref<engine::ParticleSystem> particle_;
  engine::Ref<ArrowTrigger> trigger_;
};

class ArrowTrigger : public OncePerEnemyTrigger {
 public:
  battle::Arrows* arrows();

 protected:
  void Strike(IEnemy& enemy) override;

 private:
  engine::Ref<battle::Arrows> arrows_;
};

class ThunderSkill : public CooldownSkill {
 public:
  static constexpr float kColliderOnAt = 0.2f;
  static constexpr float kColliderOffAt = 0.5f;

  engine::Prefab thunderBolt;
  std::vector<float> DamageList;
  engine::Ref<battle::SpawnManager> SpawnManager;

  float CurrentDamage() const;
  void OnEnable() override;
  void DeactivateSkill() override { SetIsActivated(false); }
  void DeploySkill() override;

  Skill& CopyOnto(engine::GameObject& object) const override { return CopyAs(*this, object); }
  void CopyAuthoredFrom(const ThunderSkill& from);
};

class ThunderBolt : public engine::Component {
 public:
  engine::Ref<battle::ThunderSkill> ThunderSkill;
  engine::ParticleSystem* particle();
  ThunderTrigger* thunderTrigger();

  // Zone open from 0.2 s to 0.5 s; the object lives twice the effect's main duration.
  void StartAnimation();

 private:
  engine::Ref<engine::ParticleSystem> particle_;
  engine::Ref<ThunderTrigger> trigger_;
};

class ThunderTrigger : public OncePerEnemyTrigger {
 public:
  battle::ThunderBolt* thunder();

 protected:
  void Strike(IEnemy& enemy) override;

 private:
  engine::Ref<battle::ThunderBolt> thunder_;
};

}  // namespace battle
