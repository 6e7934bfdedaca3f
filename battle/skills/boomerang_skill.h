#pragma once
// The boomerang skill: a boomerang that rides a closed path around the camp (the spawner's
// BoomerangSpawn) once per throw, spinning, and strikes every enemy on every contact. A throw
// takes `duration` seconds with the speed curve at 1; it shrinks away after 90 % of the path
// and starts again from the beginning `cooldown` seconds after the throw's full duration.
#include <vector>

#include "battle/skills/cooldown_skill.h"
#include "engine/core/game_object.h"
#include "engine/tween/animation_curve.h"

namespace engine {
class Collider;
class PathCart;
class SmoothPath;
}  // namespace engine

namespace battle {

class Boomerang;
class BoomerangTrigger;
class Player;
class SpawnManager;

class BoomerangSkill : public CooldownSkill {
 public:
  static constexpr float kShrinkAt = 0.9f;        // path fraction
  static constexpr float kShrinkDuration = 0.5f;  // game time
  static constexpr float kShrunkScale = 0.01f;

  engine::Ref<battle::Player> _player;
  std::vector<float> DamageList;  // by Level
  std::vector<float> ScaleList;   // by Level
  float cooldown = 2;             // seconds hidden between throws
  float rotateSpeed = 720;        // degrees per second
  engine::Prefab boomerang;       // template of the Boomerang object
  engine::AnimationCurve animationCurve = engine::AnimationCurve::Constant(0, 1, 1);  // speed over the path
  engine::Ref<engine::SmoothPath> smoothPath;
  bool _isDone = false;
  engine::Ref<battle::Boomerang> Boomerang;  // the live boomerang
  engine::Ref<battle::SpawnManager> SpawnManager;
  float Speed = 0;  // path fractions per second

  float CurrentDamage() const;
  float CurrentScale() const;

  void ActivateSkill() override;
  void DeactivateSkill() override;
  void DeploySkill() override;
  void CooldownStep() override;

  Skill& CopyOnto(engine::GameObject& object) const override { return CopyAs(*this, object); }
  void CopyAuthoredFrom(const BoomerangSkill& from);

 private:
  void Show(bool shown);
  engine::PathCart* Cart() const;
  engine::GameObject* ModelHolder() const;
};

class Boomerang : public engine::Component {
 public:
  engine::Ref<battle::BoomerangSkill> BoomerangSkill;
  engine::Ref<engine::PathCart> dollyCart;
  engine::Ref<engine::GameObject> modelHolder;  // the visible model, spun each frame
  float RotateSpeed = 0;
  engine::AnimationCurve AnimationCurve;
  BoomerangTrigger* boomerangTrigger();

  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  engine::Ref<BoomerangTrigger> trigger_;
};

class BoomerangTrigger : public engine::Component {
 public:
  battle::Boomerang* boomerang();
  engine::Collider* damageCollider();
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Ref<battle::Boomerang> boomerang_;
  engine::Ref<engine::Collider> collider_;
};

}  // namespace battle
