#pragma once
// An enemy: walks straight at the tent, stops at the fence in its way and strikes the camp
// once per attack period; weapons, skills and status effects hit it through IEnemy. Each hit
// shows a floating number, knocks it back and flashes it; at zero health it fades out, leaves
// its gold and experience and is removed.
#include <memory>
#include <string>
#include <vector>

#include "battle/all_materials.h"
#include "battle/enemy_stats.h"
#include "battle/i_enemy.h"
#include "engine/anim/material.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/animation_curve.h"
#include "framework/extensions/tween_time_values.h"

namespace engine {
class CharacterController;
class GameObject;
class Renderer;
}  // namespace engine

namespace battle {

class Fence;
class PassiveEffect;
class Player;

class BaseEnemy : public engine::Component, public IEnemy {
 public:
  BaseEnemy();

  // ---- IEnemy
  float Health() const override { return health_; }
  void SetHealth(float v) override { health_ = v; }
  float Speed() const override { return speed_; }
  void SetSpeed(float v) override { speed_ = v; }
  float Damage() const override { return damage_; }
  void SetDamage(float v) override { damage_ = v; }
  bool IsDead() const override { return isDead_; }
  void SetIsDead(bool v) override { isDead_ = v; }
  bool CanMove() const override { return canMove_; }
  void SetCanMove(bool v) override { canMove_ = v; }
  int Level() const override { return level_; }
  void SetLevel(int v) override { level_ = v; }
  bool OnTheFence() const override { return onTheFence_; }
  void SetOnTheFence(bool v) override { onTheFence_ = v; }
  battle::Fence* Fence() const override;
  void SetFence(battle::Fence* fence) override;

  void GiveDamage(float) override {}
  void SetMaterialsToDefault() override;
  void SetSharedRendererMaterial(engine::MaterialPtr material) override;
  void Stun(float time) override;
  void TakeDamage(battle::Damage damage, bool isAnimated, bool isMaterial) override;
  void TakeEffect(PassiveEffect& effect) override;
  engine::Routine Die() override;
  void DestroyObject() override;

  // ---- materials
  // One material array per renderer, in RendererList order.
  void SetSharedRendererMaterial(const std::vector<std::vector<engine::MaterialPtr>>& materials);
  // The same on the renderers' own (instance) materials.
  void SetRendererMaterial(engine::MaterialPtr material);
  // Fills the current set with one material and shows it (status colours).
  void ChangeCurrentMaterial(engine::MaterialPtr material);
  // The current set back to the loaded materials (a status effect ended), so the next hit
  // flash does not bring the old status colour back.
  void ResetCurrentMaterials();

  // Starts the death routine on this enemy unless it is already dying.
  void StartDeath();
  // The attack period; the freeze effect lengthens it.
  float TimerThreshold() const { return attackDuration; }
  void SetTimerThreshold(float v) { attackDuration = v; }
  // Seconds of stun left (may read slightly negative while a stun ends).
  float StunTime() const { return stunTime_; }
  bool Stunned() const { return stunned_; }
  bool IsDamaged() const { return isDamaged_; }
  bool IsDestroyed() const { return isDestroyed_; }
  float ImpactDistance() const { return impactDistance; }
  // Walking speed now: Speed, scaled down while a stun holds or wears off. A stun never
  // writes Speed itself, so a slow from another effect survives it.
  float WalkSpeed() const;
  const std::vector<engine::Ref<PassiveEffect>>& TakingEffects() const { return takingEffects; }
  void RemoveEffect(PassiveEffect& effect);
  const std::vector<engine::Ref<engine::Renderer>>& Renderers() const { return RendererList; }
  // Extents of the visible model's bounds (renderers have no bounds of their own here).
  engine::Vector3 BoundsExtents() const { return modelExtents; }
  engine::GameObject* Model() const { return modelTemplate.Get(); }

  // Raised once when the enemy is removed after its death (DestroyObject), never when its
  // object merely goes with a scene.
  engine::Event<BaseEnemy&> OnRemoved;

  // ---- scene values
  engine::Ref<engine::GameObject> modelTemplate;  // the visible model
  std::shared_ptr<EnemyStats> enemyStats;         // given by the spawner
  std::string Tag;
  float impactDistance = 0.6f;  // knock-back of the next hit; two thirds after each
  float impactDuration = 1.5f;  // read by no code
  framework::TweenTimeValues tweenImpact{0.8f, 0, engine::Ease::OutQuad};
  framework::TweenTimeValues tweendeathImpact{0.4f, 0, engine::Ease::OutCubic};
  framework::TweenTimeValues tweendeathWhiteLerp{0.25f, 0, engine::Ease::OutQuad};
  framework::TweenTimeValues tweendeathDissolve{1.f, 0, engine::Ease::InOutSine};
  engine::MaterialPtr deathMat;
  engine::Vector3 endPosition{30, 0, 0};  // Euler angles of the strike pose
  engine::AnimationCurve hitAnimationCurve;
  AllMaterials _allMaterials;
  engine::MaterialPtr FlashedMat;
  engine::Vector3 modelExtents{0.5f, 0.9f, 0.5f};
  float attackDuration = 1;    // attack period (TimerThreshold)
  float firstHitDelay = 0.2f;  // the first strike comes this long after reaching a fence
  // The walking target; found through the player when created, or set by the scene.
  engine::Ref<engine::GameObject> _tent;

  static constexpr const char* BaseColor = "_BaseColor";
  static constexpr const char* LerpValue = "_LerpValue";
  static constexpr const char* Dissolve = "_Dissolve";
  static constexpr float kFlashSeconds = 0.1f;

  void Awake() override;
  void Start() override;
  void Update() override;

 protected:
  virtual void HitAnimation(float t, float max);

  engine::Vector3 _currentRotation{};  // rest rotation, Euler degrees
  float timer = 0;                     // into the current attack period

 private:
  engine::Routine FlashRoutine();
  void ReleaseEffects();
  // The rest pose and the strike pose (rest turned by endPosition), worked out again only
  // when their Euler angles change: most frames of a strike or a stun ask for them.
  engine::Quaternion RestRotation() const;
  engine::Quaternion StrikeRotation() const;
  mutable engine::Quaternion rest_, strike_;
  mutable engine::Vector3 restFor_, strikeRestFor_, strikeFor_;
  mutable bool restKept_ = false, strikeKept_ = false;
  std::string ScaleTweenId() const;

  bool canMove_ = true;
  bool isDamaged_ = false;
  float stunTime_ = 0;
  bool stunActive_ = false;  // a stun was given and has not ended yet
  std::vector<engine::Ref<PassiveEffect>> takingEffects;
  float health_ = 0, speed_ = 0, damage_ = 0;
  int level_ = 0;
  std::vector<engine::Ref<engine::Renderer>> RendererList;
  bool onTheFence_ = false;
  bool isDead_ = false;
  engine::Ref<battle::Fence> fence_;
  engine::Ref<engine::CharacterController> _characterController;
  std::vector<std::vector<engine::MaterialPtr>> baseMat, currentMat;
  engine::RoutineHandle matChangeCor;
  engine::Ref<Player> _player;
  engine::Vector3 _startStunRotation{0, 0, 25};
  engine::Vector3 _endStunRotation{0, 0, -25};
  bool stunned_ = false;
  bool isDestroyed_ = false;
};

}  // namespace battle
