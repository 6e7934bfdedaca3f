/*
 * Runs one enemy from spawn to removal: it walks to the tent, strikes while at the fence, and
 * reacts to hits, stuns and passive effects until it dies. Update drives walking, stun and strikes
 * from a few shared flags, which TakeDamage and the death routine also set to hold the enemy
 * still. Poses are built from one kept rest rotation, so wobble and strike do not add up over
 * time. Materials have two records, the original set and the current one, and a hit flash returns
 * to the current one. Death plays its tweens first and then removes the object, which pays out the
 * drop and the kill once.
 */
#include "battle/base_enemy.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <typeinfo>

#include "battle/fence.h"
#include "battle/floating_text_pooler.h"
#include "battle/item_drop.h"
#include "battle/passive_effect.h"
#include "battle/player.h"
#include "battle/spawn_manager.h"
#include "battle/stats_counters.h"
#include "battle/tent.h"
#include "engine/anim/renderer.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/character_controller.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"

namespace battle {

namespace {
constexpr float kPunch = 0.3f;
constexpr int kPunchVibrato = 6;
constexpr float kPunchElasticity = 2;
constexpr float kDeathPush = 0.3f;
// The stun clock runs a little past zero before the stun is closed, so the closing step is a
// separate frame state from the ease back.
constexpr float kStunEnd = -0.1f;

// Brings each angle into 0 to 360: fmod keeps the sign, so -90 stays -90 and becomes 270, while
// 725 becomes 5.
engine::Vector3 Positive(engine::Vector3 e) {
  auto wrap = [](float d) {
    d = std::fmod(d, 360.f);
    return d < 0 ? d + 360.f : d;
  };
  return {wrap(e.x), wrap(e.y), wrap(e.z)};
}
}  // namespace

BaseEnemy::BaseEnemy() { hitAnimationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1); }

battle::Fence* BaseEnemy::Fence() const { return fence_.Get(); }
void BaseEnemy::SetFence(battle::Fence* fence) { fence_ = fence; }

// The instance id keeps the tween id apart per enemy, so completing one enemy's punch leaves the
// others alone.
std::string BaseEnemy::ScaleTweenId() const { return "scale" + std::to_string(InstanceId()); }

void BaseEnemy::Awake() {
  // Starts the strike clock part way: with a duration of 2 and a delay of 0.5 it begins at 1.5, so
  // the first strike lands about half a second after reaching the fence and later ones take the
  // full 2.
  timer = attackDuration - firstHitDelay;
  _player = Player::Instance();
  if (!_tent)
    if (Player* player = _player.Get())
      if (Tent* tent = player->tent.Get()) _tent = &tent->gameObject();
  RendererList.clear();
  for (engine::Renderer* r : gameObject().GetComponentsInChildren<engine::Renderer>(true)) RendererList.emplace_back(r);
  if (RendererList.empty()) engine::log::Warning("BaseEnemy: '" + gameObject().name() + "' has no renderers");
  baseMat.clear();
  // One entry per renderer, in the order of RendererList; the restore by index depends on the two
  // staying in step.
  for (auto& r : RendererList) baseMat.push_back(r->sharedMaterials());
  currentMat = baseMat;
  _characterController = GetComponent<engine::CharacterController>();
}

void BaseEnemy::Start() {
  if (engine::GameObject* model = modelTemplate.Get())
    model->transform().SetRotation(engine::Quaternion::LookRotation(engine::Vector3::forward(), engine::Vector3::up()));
  // The facing at this moment becomes the rest pose to which stun, strike and hit reactions
  // return.
  _currentRotation = Positive(transform().eulerAngles());
  _startStunRotation = {0, 0, 25};
  _endStunRotation = {0, 0, -25};
  if (enemyStats) {
    // Health is copied, so damage lowers this enemy's own value and not the one in the stats.
    health_ = enemyStats->Health;
    speed_ = enemyStats->Speed;
    damage_ = enemyStats->Damage;
    level_ = enemyStats->Level;
  }
}

float BaseEnemy::WalkSpeed() const {
  if (stunned_) return 0;
  // Speed comes back over the last second of a stun: with 0.25 s left the enemy walks at 0.75 of
  // its speed.
  if (stunActive_ && stunTime_ > 0 && stunTime_ < 1) return std::clamp(1 - stunTime_, 0.f, 1.f) * speed_;
  return speed_;
}

void BaseEnemy::Update() {
  const float dt = engine().time().deltaTime;

  // 1. Walking.
  if (canMove_ && !stunned_ && !isDead_) {
    engine::CharacterController* cc = _characterController.Get();
    engine::Vector3 to = _tent ? _tent->transform().position() - transform().position() : engine::Vector3{};
    // At the tent itself the distance is about zero and has no direction, so the enemy stays put.
    engine::Vector3 dir = to.Magnitude() < 0.00001f ? engine::Vector3{} : to.Normalized();
    float step = WalkSpeed() * dt;
    if (cc && cc->isActiveAndEnabled()) {
      cc->Move(dir * step);
      // Off the ground it also sinks by one walking step, so falling slows with the stun as
      // walking does.
      if (!cc->isGrounded()) cc->Move(-transform().up() * step);
    } else {
      transform().Translate(dir * step);
    }
  }

  // 2. Stun. Only a stun that was given runs this; the clock does not wander below zero on
  // its own, so the end (rest pose, full speed) happens once per stun.
  if (stunActive_) {
    if (stunTime_ <= kStunEnd) {
      stunTime_ = 0;
      stunned_ = false;
      stunActive_ = false;
      transform().SetRotation(RestRotation());
      // The closing frame ends here, so striking and the canMove_ update wait for the next one.
      return;
    }
    if (stunTime_ <= 0) {
      stunned_ = false;
    } else if (stunTime_ < 1) {
      stunned_ = false;
      // The pose eases to rest over the last second while walking is already allowed again.
      transform().SetRotation(engine::Quaternion::Slerp(transform().rotation(), RestRotation(), 1 - stunTime_));
    } else {
      stunned_ = true;
      // Maps the sine from -1..1 to 0..1, so the roll swings between 25 and -25 degrees around the
      // rest pose.
      float s = std::sin(2 * static_cast<float>(engine().time().time)) * 0.5f + 0.5f;
      engine::Vector3 wobble = _startStunRotation + (_endStunRotation - _startStunRotation) * s;
      transform().SetRotation(RestRotation() * engine::Quaternion::Euler(wobble));
    }
    stunTime_ -= dt;
  }

  // 3. Striking.
  if (onTheFence_ && !isDamaged_ && !stunned_) {
    // The clock stands still while the enemy is off the fence, recoiling from a hit or stunned,
    // and goes on from the same value afterwards.
    timer += dt;
    HitAnimation(timer, attackDuration);
    if (timer > attackDuration) {
      if (Player* player = _player.Get()) player->TakeDamage(damage_);
      if (battle::Fence* f = fence_.Get()) f->GetHit();
      timer = 0;
    }
  }
  // Recomputed here, so a hit's block on walking does not outlast this line; what holds an enemy
  // back for longer is the fence, a stun or death.
  canMove_ = !onTheFence_;
}

void BaseEnemy::HitAnimation(float t, float max) {
  float p = max > 0 ? std::clamp(t / max, 0.f, 1.f) : 0.f;
  float k = hitAnimationCurve.Evaluate(std::min(max, p));
  // The strike pose is authored relative to the rest pose, so it works whatever way the
  // enemy faces.
  transform().SetRotation(engine::Quaternion::Slerp(RestRotation(), StrikeRotation(), k));
}

namespace {
// Compares the raw bytes, so any change counts; 0 and -0 differ, which costs one needless rebuild
// and nothing else.
bool SameBits(const engine::Vector3& a, const engine::Vector3& b) {
  return std::memcmp(&a, &b, sizeof(engine::Vector3)) == 0;
}
}  // namespace

engine::Quaternion BaseEnemy::RestRotation() const {
  if (!restKept_ || !SameBits(restFor_, _currentRotation)) {
    rest_ = engine::Quaternion::Euler(_currentRotation);
    restFor_ = _currentRotation;
    restKept_ = true;
  }
  return rest_;
}

// Depends on both the rest angles and endPosition, so a change to either rebuilds it.
engine::Quaternion BaseEnemy::StrikeRotation() const {
  if (!strikeKept_ || !SameBits(strikeRestFor_, _currentRotation) || !SameBits(strikeFor_, endPosition)) {
    strike_ = RestRotation() * engine::Quaternion::Euler(endPosition);
    strikeRestFor_ = _currentRotation;
    strikeFor_ = endPosition;
    strikeKept_ = true;
  }
  return strike_;
}

void BaseEnemy::Stun(float time) {
  // A stun given when none is running gets half a second extra: Stun(2) sets 2.5, which is 1.5 s
  // of wobble and 1 s of recovery. During a running stun the time is simply added.
  if (stunTime_ <= 0) stunTime_ += 0.5f;
  stunTime_ += time;
  stunActive_ = true;
}

void BaseEnemy::TakeDamage(battle::Damage damage, bool isAnimated, bool isMaterial) {
  if (isDead_) return;
  auto& tweens = engine::TweenSystem::Of(engine());
  if (isDamaged_) {
    // The punch is completed, not killed, so the model is back at its full scale before the next
    // punch starts from it. The old push-back is dropped where it stands.
    tweens.Complete(ScaleTweenId());
    tweens.KillTweensOf(transform());
  }
  canMove_ = false;
  isDamaged_ = true;

  if (FloatingTextPooler* pooler = FloatingTextPooler::Instance()) {
    auto& random = engine().random();
    engine::Vector3 u;
    // Draws again until the point lies inside the unit sphere, which spreads the texts evenly. Its
    // height is folded upwards below, so a number never appears lower than 2 units above the
    // enemy.
    do {
      u = {random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
    } while (u.SqrMagnitude() > 1);
    float e = engine::Vector3::Scale(modelExtents, transform().lossyScale()).Magnitude();
    engine::Vector3 at = transform().position() + engine::Vector3::up() * 2 +
                         engine::Vector3{u.x * 0.5f * e, std::fabs(u.y * 0.5f) * e, u.z * 0.5f * e};
    pooler->Spawn(at, damage);
  }

  if (health_ >= 0) {
    health_ -= damage.DamagePower;
    if (health_ > 0) {
      if (isAnimated) {
        // Back to rest first: the push below follows the forward axis, which a strike or wobble
        // pose would tilt.
        transform().SetRotation(RestRotation());
        if (engine::GameObject* model = modelTemplate.Get())
          engine::PunchScale(model->transform(), engine::Vector3::one() * kPunch, 0.3f, kPunchVibrato, kPunchElasticity)
              .SetId(ScaleTweenId())
              .SetLink(*model);
        engine::Vector3 back = transform().position() - transform().forward() * impactDistance;
        engine::Move(transform(), back, tweenImpact.duration)
            .SetEase(tweenImpact.ease)
            .SetDelay(tweenImpact.delay)
            .OnComplete([this] {
              canMove_ = true;
              isDamaged_ = false;
            });
        // Each animated hit pushes less than the one before: 0.9, then 0.6, then 0.4.
        impactDistance = impactDistance * 2 / 3;
      } else {
        isDamaged_ = false;
      }
    }
  }

  // Exactly zero health is death as well. Returning here keeps the flash from replacing the death
  // materials.
  if (health_ <= 0) {
    StartDeath();
    return;
  }
  // An older flash is stopped first, or its restore would cut the new one short.
  if (matChangeCor) matChangeCor.Kill();
  if (isMaterial) matChangeCor = StartRoutine(FlashRoutine());
}

engine::Routine BaseEnemy::FlashRoutine() {
  SetSharedRendererMaterial(FlashedMat);
  co_await engine::WaitSeconds(kFlashSeconds, engine::TimeStream::Scaled);
  // Reads currentMat after the wait, so a material changed during the flash is the one that shows.
  SetSharedRendererMaterial(currentMat);
}

void BaseEnemy::TakeEffect(PassiveEffect& effect) {
  if (isDead_) return;
  // Compares the exact dynamic type: a second effect of a kind already carried renews the existing
  // one instead of stacking a copy.
  const std::type_info& kind = typeid(effect);
  for (auto& e : takingEffects)
    if (PassiveEffect* existing = e.Get(); existing && typeid(*existing) == kind) {
      existing->ApplyEffect();
      return;
    }
  PassiveEffect* copy = nullptr;
  // Built inside the instantiation so that the copy is created only once it knows its enemy.
  engine().Instantiate(
      [&](engine::GameObject& o) {
        copy = &effect.CopyOnto(o);
        copy->SetEffectedEnemy(this);
        takingEffects.emplace_back(copy);
      },
      &gameObject(), effect.gameObject().name());
}

void BaseEnemy::RemoveEffect(PassiveEffect& effect) {
  // References whose effect is already gone are cleared out on the same pass.
  std::erase_if(takingEffects, [&effect](const engine::Ref<PassiveEffect>& e) { return e.Get() == &effect || !e; });
}

void BaseEnemy::ReleaseEffects() {
  // Each effect hands its pooled particle back before the enemy's object takes it down.
  auto effects = takingEffects;
  for (auto& e : effects)
    if (PassiveEffect* effect = e.Get(); effect && effect->IsActivated()) effect->StopEffect();
  takingEffects.clear();
}

void BaseEnemy::StartDeath() {
  if (isDead_ || !gameObject().activeInHierarchy()) return;
  StartRoutine(Die());
}

engine::Routine BaseEnemy::Die() {
  isDead_ = true;
  // Effects stop before the death material goes on, so nothing they do to the materials can cover
  // it.
  ReleaseEffects();
  if (matChangeCor) matChangeCor.Kill();
  SetRendererMaterial(deathMat);
  canMove_ = false;
  // Blocks striking for the rest of the death animation, since Update still runs until the object
  // is destroyed.
  isDamaged_ = true;
  auto& tweens = engine::TweenSystem::Of(engine());
  tweens.KillTweensOf(transform());

  if (engine::GameObject* model = modelTemplate.Get())
    engine::PunchScale(model->transform(), engine::Vector3::one() * kPunch, 0.3f, kPunchVibrato, kPunchElasticity)
        .SetLink(*model);
  engine::Move(transform(), transform().position() - transform().forward() * kDeathPush, tweendeathImpact.duration)
      .SetEase(tweendeathImpact.ease)
      .SetDelay(tweendeathImpact.delay);
  for (auto& r : RendererList)
    if (engine::Renderer* renderer = r.Get()) {
      engine::MaterialPtr m = renderer->material();
      engine::Value(gameObject(), 1.f, 0.f, tweendeathWhiteLerp.duration, [m](float v) { m->SetFloat(LerpValue, v); })
          .SetEase(tweendeathWhiteLerp.ease)
          .SetDelay(tweendeathWhiteLerp.delay);
    }
  for (auto& r : RendererList)
    if (engine::Renderer* renderer = r.Get())
      for (const engine::MaterialPtr& m : renderer->materials())
        engine::Value(gameObject(), 0.f, 1.f, tweendeathDissolve.duration, [m](float v) { m->SetFloat(Dissolve, v); })
            .SetEase(tweendeathDissolve.ease)
            .SetDelay(tweendeathDissolve.delay);

  // Waits for the dissolve alone, so the other death tweens must fit within its delay and duration
  // to be seen in full.
  co_await engine::WaitSeconds(tweendeathDissolve.duration + tweendeathDissolve.delay, engine::TimeStream::Scaled);
  DestroyObject();
}

void BaseEnemy::DestroyObject() {
  // The drop, the fence signal and the kill count below must happen once per enemy, however often
  // this is called.
  if (isDestroyed_) return;
  isDestroyed_ = true;
  engine::TweenSystem::Of(engine()).KillTweensOf(transform());
  ReleaseEffects();
  if (enemyStats)
    if (ItemDrop* drop = ItemDrop::Instance()) drop->DropItem(*enemyStats, transform());
  if (battle::Fence* f = fence_.Get()) f->OnFenceExit.Raise();
  if (SpawnManager* spawner = SpawnManager::Instance()) spawner->Kill(*this);
  StatsCounters::SetKillCount(StatsCounters::KillCount() + 1);
  // Raised before Destroy, so listeners still receive a live enemy.
  OnRemoved.Raise(*this);
  engine().Destroy(&gameObject());
}

void BaseEnemy::SetSharedRendererMaterial(engine::MaterialPtr material) {
  for (auto& r : RendererList)
    if (engine::Renderer* renderer = r.Get()) {
      // Fills every slot, and at least one for a renderer that has none.
      std::vector<engine::MaterialPtr> list(std::max<std::size_t>(1, renderer->sharedMaterials().size()), material);
      renderer->SetSharedMaterials(std::move(list));
    }
}

void BaseEnemy::SetSharedRendererMaterial(const std::vector<std::vector<engine::MaterialPtr>>& materials) {
  for (std::size_t i = 0; i < RendererList.size() && i < materials.size(); ++i)
    if (engine::Renderer* renderer = RendererList[i].Get()) renderer->SetSharedMaterials(materials[i]);
}

void BaseEnemy::SetRendererMaterial(engine::MaterialPtr material) {
  if (!material) return;
  for (auto& r : RendererList)
    if (engine::Renderer* renderer = r.Get()) {
      std::size_t n = std::max<std::size_t>(1, renderer->sharedMaterials().size());
      std::vector<engine::MaterialPtr> list;
      // Each slot gets its own instance, because the death tweens write values into the materials
      // and a shared one would dissolve other enemies too.
      for (std::size_t i = 0; i < n; ++i) list.push_back(material->Instance());
      renderer->SetMaterials(std::move(list));
    }
}

// Changes only what is shown; currentMat stays, so a later flash would bring it back unless
// ResetCurrentMaterials is called as well.
void BaseEnemy::SetMaterialsToDefault() { SetSharedRendererMaterial(baseMat); }

void BaseEnemy::ResetCurrentMaterials() { currentMat = baseMat; }

void BaseEnemy::ChangeCurrentMaterial(engine::MaterialPtr material) {
  // Recorded in currentMat as well as shown, so the look survives the end of a hit flash.
  for (auto& set : currentMat) std::fill(set.begin(), set.end(), material);
  SetSharedRendererMaterial(currentMat);
}

}  // namespace battle
