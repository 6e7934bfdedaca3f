/*
 * Throws one reusable boomerang round a path, hides it near the end and throws it again after a
 * pause. The first activation builds the object and links it to its path cart; later activations
 * and throws reset that same object. CooldownStep then drives a throw: it sets the cart's speed,
 * counts down the remaining time, starts the shrink and raises the end-of-period event. The object
 * itself spins its model, and its trigger asks the skill for the damage on contact.
 */
#include "battle/skills/boomerang_skill.h"

#include "battle/player.h"
#include "battle/remote_values.h"
#include "battle/skills/strike_support.h"
#include "battle/spawn_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/path/path_cart.h"
#include "engine/path/smooth_path.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"
#include "framework/extensions/enumerable_extensions.h"

namespace battle {

using framework::EnumerableExtensions;

float BoomerangSkill::CurrentDamage() const { return EnumerableExtensions::ClampIndex(DamageList, Level()); }
float BoomerangSkill::CurrentScale() const { return EnumerableExtensions::ClampIndex(ScaleList, Level()); }

// Null until the boomerang is built, and also when it has no cart, so callers must test the
// result.
engine::PathCart* BoomerangSkill::Cart() const {
  battle::Boomerang* b = Boomerang.Get();
  return b ? b->dollyCart.Get() : nullptr;
}

engine::GameObject* BoomerangSkill::ModelHolder() const {
  battle::Boomerang* b = Boomerang.Get();
  return b ? b->modelHolder.Get() : nullptr;
}

void BoomerangSkill::Show(bool shown) {
  if (battle::Boomerang* b = Boomerang.Get()) b->gameObject().SetActive(shown);
}

void BoomerangSkill::ActivateSkill() {
  SpawnManager = SpawnManager::Instance();
  _player = Player::Instance();
  // Switched off until the setup succeeds. The early returns below leave the skill inactive, and
  // CooldownStep then does nothing.
  SetIsActivated(false);
  if (!Boomerang) {
    // Read only when the boomerang is built; activating again with a live boomerang keeps the old
    // duration.
    duration = battle::RemoteValues::SkillEffectRemoteValues().ValueSkillEffectBoomerangDuration();
    battle::SpawnManager* spawner = SpawnManager.Get();
    engine::GameObject* spawn = spawner ? spawner->BoomerangSpawn.Get() : nullptr;
    if (!spawn || !boomerang) {
      engine::log::Error("BoomerangSkill: no boomerang path or template in the level; nothing thrown");
      return;
    }
    if (!smoothPath) smoothPath = spawn->GetComponent<engine::SmoothPath>();
    engine::GameObject& g = engine().Instantiate(boomerang, spawn, "Boomerang");
    auto* made = g.GetComponent<battle::Boomerang>();
    if (!made) {
      engine::log::Error("BoomerangSkill: the boomerang template lacks its component");
      return;
    }
    made->BoomerangSkill = this;
    made->RotateSpeed = rotateSpeed;
    made->AnimationCurve = animationCurve;
    if (engine::PathCart* cart = made->dollyCart.Get()) {
      cart->m_Path = smoothPath;
      cart->m_Position = 0;
      cart->m_Speed = Speed;
    }
    Boomerang = made;
  }
  // The path is measured from 0 to 1, so a duration of 10 s gives a speed of 0.1 per second. A
  // duration of 0 gives speed 0 instead of a division by zero.
  Speed = duration > 0 ? 1 / duration : 0;
  if (engine::PathCart* cart = Cart()) {
    cart->SetCartPosition(0);
    cart->m_Speed = Speed;
  }
  Show(true);
  SetIsActivated(true);
  _remainingTime = duration;
  DeploySkill();
}

// Starts a throw from the beginning of the path. The period includes the pause: 10 s of duration
// plus 2 s of cooldown gives 12 s.
void BoomerangSkill::DeploySkill() {
  _remainingTime = duration + cooldown;
  CooldownSkill::DeploySkill();
  if (engine::GameObject* model = ModelHolder()) {
    // A shrink still running would overwrite the new scale, so it is finished first. Finishing it
    // can hide the boomerang through its completion callback, which is why Show(true) comes
    // afterwards.
    engine::TweenSystem::Of(engine()).CompleteTweensOf(*model);
    model->transform().SetLocalScale(engine::Vector3::one() * CurrentScale());
  }
  _isDone = false;
  Show(true);
  Speed = duration > 0 ? 1 / duration : 0;
  if (engine::PathCart* cart = Cart()) {
    cart->SetCartPosition(0);
    cart->m_Speed = Speed;
  }
}

void BoomerangSkill::DeactivateSkill() {
  SetIsActivated(false);
  Show(false);
}

// With a 10 s duration, a 2 s cooldown and a curve at 1, the cart passes 0.9 after 9 s, the
// shrunken model is hidden at about 9.5 s, and the period ends at 12 s.
void BoomerangSkill::CooldownStep() {
  if (!IsActivated()) return;
  const float period = cooldown + duration;
  SetSlotFill(period > 0 ? _remainingTime / period : 0);
  engine::PathCart* cart = Cart();
  // The curve is sampled at the cart's position, not at the elapsed time. Where it falls to 0 the
  // cart stops, and it stays there until the next throw resets it.
  if (cart) cart->m_Speed = animationCurve.Evaluate(cart->m_Position) * Speed;
  _remainingTime -= engine().time().deltaTime;
  if (cart && cart->m_Position > kShrinkAt && !_isDone) {
    // Set at once so that the following frames do not start another shrink; DeploySkill clears it.
    _isDone = true;
    if (engine::GameObject* model = ModelHolder()) {
      engine::Ref<BoomerangSkill> self = this;
      engine::Scale(model->transform(), kShrunkScale, kShrinkDuration)
          .SetUpdate(engine::TimeStream::Scaled)
          .SetLink(*model)
          .OnComplete([self] {
            if (self) self->Show(false);
          });
    } else {
      Show(false);
    }
  }
  if (_remainingTime < 0) {
    // Refilled before the event is raised, so listeners already see a full period.
    _remainingTime = period;
    TimeEnd().Raise();
  }
}

// The live boomerang and its path are left out, so a copy builds its own when activated.
void BoomerangSkill::CopyAuthoredFrom(const BoomerangSkill& from) {
  CooldownSkill::CopyAuthoredFrom(from);
  DamageList = from.DamageList;
  ScaleList = from.ScaleList;
  cooldown = from.cooldown;
  rotateSpeed = from.rotateSpeed;
  boomerang = from.boomerang;
  animationCurve = from.animationCurve;
}

// ---- Boomerang

BoomerangTrigger* Boomerang::boomerangTrigger() {
  if (!trigger_) trigger_ = GetComponentInChildren<BoomerangTrigger>(true);
  return trigger_.Get();
}

void Boomerang::Start() {
  // kShrinkAt and the speed are fractions of the path, so the cart must count its position from 0
  // to 1.
  if (engine::PathCart* cart = dollyCart.Get()) cart->m_PositionUnits = engine::PathPositionUnits::Normalized;
  if (BoomerangTrigger* t = boomerangTrigger())
    if (engine::Collider* c = t->damageCollider()) c->SetEnabled(true);
}

void Boomerang::Update() {
  // Scaled by frame time to keep the spin independent of frame rate: 720 degrees per second is 12
  // degrees in a frame of 1/60 s.
  if (engine::GameObject* model = modelHolder.Get())
    model->transform().Rotate(engine::Vector3::up() * (RotateSpeed * engine().time().deltaTime));
}

// Cancels any turn the object picked up during the frame; the spin is applied to the model holder
// instead.
void Boomerang::LateUpdate() { transform().SetRotation(engine::Quaternion::identity()); }

// ---- BoomerangTrigger

battle::Boomerang* BoomerangTrigger::boomerang() {
  if (!boomerang_) boomerang_ = GetComponentInParent<battle::Boomerang>();
  return boomerang_.Get();
}

engine::Collider* BoomerangTrigger::damageCollider() {
  if (!collider_) collider_ = GetComponent<engine::Collider>();
  return collider_.Get();
}

// Keeps no record of enemies already struck, so one that leaves the collider and enters again is
// hit again.
void BoomerangTrigger::OnTriggerEnter(engine::Collider& other) {
  IEnemy* enemy = EnemyOn(other);
  battle::Boomerang* b = boomerang();
  battle::BoomerangSkill* skill = b ? b->BoomerangSkill.Get() : nullptr;
  if (!enemy || !skill) return;
  enemy->TakeDamage(SkillDamage(skill->CurrentDamage()), true, true);
}

}  // namespace battle
