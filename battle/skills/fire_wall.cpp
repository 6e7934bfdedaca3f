/*
 * Burns enemies from a wall that is lit, re-applies its effect on a period and then fades out.
 * ActivateWall shows the object and starts two countdowns, which Update runs down. Their events
 * lead to ResetEffect and DisactivateWall through subscriptions held only while the component is
 * enabled. TweenEmission moves the flames both ways through one shared tween, so a new fade must
 * first stop the old one.
 */
#include "battle/skills/fire_wall.h"

#include "battle/fire.h"
#include "battle/skills/strike_support.h"
#include "engine/anim/particle_system.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"

namespace battle {

engine::Collider* FireWall::damageCollider() {
  if (!collider_) collider_ = GetComponent<engine::Collider>();
  return collider_.Get();
}

engine::ParticleSystem* FireWall::_particleSystem() {
  if (!particle_) particle_ = GetComponentInChildren<engine::ParticleSystem>(true);
  return particle_.Get();
}

void FireWall::OnEnable() {
  RemainingAllTime = TotalDuration;
  duration = kPeriod;
  if (!subscribed_) {
    resetToken_ = TimeEnd.Subscribe([this] { ResetEffect(); });
    endToken_ = TotalTimeEnd.Subscribe([this] { DisactivateWall(); });
    subscribed_ = true;
  }
}

void FireWall::OnDisable() {
  if (!subscribed_) return;
  TimeEnd.Unsubscribe(resetToken_);
  TotalTimeEnd.Unsubscribe(endToken_);
  subscribed_ = false;
}

void FireWall::TweenEmission(float to, std::function<void()> onComplete) {
  engine::ParticleSystem* flames = _particleSystem();
  // Without flames there is nothing to fade, but the completion still runs; otherwise
  // DisactivateWall would never hide the object.
  if (!flames) {
    if (onComplete) onComplete();
    return;
  }
  engine::Ref<engine::ParticleSystem> ref = flames;
  emission_ = engine::Value(gameObject(), flames->emission.rateOverTimeMultiplier, to, kFadeDuration, [ref](float v) {
    if (ref) ref->emission.rateOverTimeMultiplier = v;
  });
  emission_.SetEase(engine::Ease::OutQuart).SetUpdate(engine::TimeStream::Scaled);
  if (onComplete) emission_.OnComplete(std::move(onComplete));
}

void FireWall::ActivateWall() {
  // A fade-out still running would hide the wall it relights once it completes.
  emission_.Kill();
  // The tween starts from the current rate, so it is zeroed first to make the flames grow from
  // nothing on each lighting.
  if (engine::ParticleSystem* flames = _particleSystem()) {
    flames->emission.rateOverTimeMultiplier = 0;
    if (!flames->isPlaying()) flames->Play();
  }
  gameObject().SetActive(true);
  TweenEmission(kFullEmission, nullptr);
  _remainingTime = kPeriod;
  RemainingAllTime = TotalDuration;
  duration = kPeriod;
  IsActivated = true;
}

void FireWall::DisactivateWall() {
  // Cleared before the fade, so both countdowns stop at once while the object stays active for the
  // flames to die down.
  IsActivated = false;
  engine::Ref<FireWall> self = this;
  TweenEmission(0, [self] {
    if (self) self->gameObject().SetActive(false);
  });
}

void FireWall::ResetEffect() {
  Fire* effect = fireEffect.Get();
  if (!effect) return;
  auto enemies = Enemies;  // an effect may end an enemy
  for (const auto& ref : enemies)
    if (IEnemy* enemy = ref.Get()) enemy->TakeEffect(*effect);
}

// With a 2 s period and 8 s in total at 60 frames a second, the effect returns at about 2, 4 and 6
// s. Each restart drops its overshoot, which pushes the fourth past the end.
void FireWall::Update() {
  if (!IsActivated) return;
  const float dt = engine().time().deltaTime;
  _remainingTime -= dt;
  if (_remainingTime < 0) {
    _remainingTime = duration;
    TimeEnd.Raise();
  }
  RemainingAllTime -= dt;
  if (RemainingAllTime < 0) {
    RemainingAllTime = TotalDuration;
    TotalTimeEnd.Raise();
  }
}

void FireWall::OnTriggerEnter(engine::Collider& other) {
  IEnemy* enemy = EnemyOn(other);
  if (!enemy) return;
  // An enemy is listed once however often it enters; a second entry would make ResetEffect burn it
  // twice per period.
  for (const auto& seen : Enemies)
    if (seen.Get() == enemy) return;
  Enemies.emplace_back(enemy);
  if (Fire* effect = fireEffect.Get()) enemy->TakeEffect(*effect);
}

}  // namespace battle
