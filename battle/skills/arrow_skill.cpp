/*
 * Drops a striking object on an aimed enemy and lets timers run the rest of its life. DeploySkill
 * picks the target, Drop builds the object there, and the object gets a reference back to its
 * skill before StartAnimation begins. From then on the object works alone: delayed actions switch
 * its strike zone and finally destroy it. A strike walks the other way, from trigger to parent
 * object to skill, to find the damage. If a link in that chain is missing, the strike does
 * nothing.
 */
#include "battle/skills/arrow_skill.h"

#include "battle/base_enemy.h"
#include "battle/player.h"
#include "battle/remote_values.h"
#include "battle/spawn_manager.h"
#include "engine/anim/particle_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "framework/core/helper.h"
#include "framework/extensions/enumerable_extensions.h"

namespace battle {

namespace {

using framework::EnumerableExtensions;
using framework::Helper;

// The striking object made from `templ` under `skillObject`, standing at `position` unturned.
template <class T>
T* Drop(const engine::Prefab& templ, const char* name, engine::GameObject& skillObject, engine::Vector3 position) {
  if (!templ) {
    engine::log::Error(std::string("skill: no template for ") + name);
    return nullptr;
  }
  // The object is created as a child of the skill object, so it is then placed and unturned
  // explicitly; otherwise it would not stand at the target.
  engine::GameObject& g = skillObject.engine().Instantiate(templ, &skillObject, name);
  g.transform().SetPosition(position);
  g.transform().SetRotation(engine::Quaternion::identity());
  T* strike = g.GetComponent<T>();
  if (!strike) engine::log::Error(std::string("skill: the template of ") + name + " lacks its component");
  return strike;
}

// Accepts a null trigger and a trigger without a collider, so callers can pass a lookup result
// straight in.
void SetZone(OncePerEnemyTrigger* trigger, bool on) {
  if (trigger)
    if (engine::Collider* c = trigger->damageCollider()) c->SetEnabled(on);
}

// Without a particle system the result is 0, which makes the owner's lifetime 0 as well.
float MainDuration(engine::ParticleSystem* p) { return p ? p->main.duration : 0; }

}  // namespace

// ---- ArrowSkill

float ArrowSkill::CurrentDamage() const { return EnumerableExtensions::ClampIndex(DamageList, Level()); }

// The remote duration is copied here, so a value written later takes effect at the next enable.
void ArrowSkill::OnEnable() {
  CooldownSkill::OnEnable();
  duration = battle::RemoteValues::SkillEffectRemoteValues().ValueSkillEffectArrowDuration();
  SpawnManager = SpawnManager::Instance();
  _player = Player::Instance();
}

// The base step runs before aiming, so it happens even when there is no target and nothing is
// dropped.
void ArrowSkill::DeploySkill() {
  CooldownSkill::DeploySkill();
  BaseEnemy* target = AimTarget(SpawnManager.Get());
  if (!target) return;
  auto* volley = Drop<Arrows>(arrows, "Arrows", gameObject(), target->transform().position());
  if (!volley) return;
  // Must be set before the zone opens, since ArrowTrigger::Strike ignores hits while this
  // reference is empty.
  volley->ArrowSkill = this;
  volley->StartAnimation();
}

void ArrowSkill::CopyAuthoredFrom(const ArrowSkill& from) {
  CooldownSkill::CopyAuthoredFrom(from);
  arrows = from.arrows;
  DamageList = from.DamageList;
}

// ---- Arrows

engine::ParticleSystem* Arrows::particle() {
  if (!particle_) particle_ = GetComponentInChildren<engine::ParticleSystem>(true);
  return particle_.Get();
}

ArrowTrigger* Arrows::arrowTrigger() {
  if (!trigger_) trigger_ = GetComponentInChildren<ArrowTrigger>(true);
  return trigger_.Get();
}

// The zone is shut first so that nothing is struck during the fall. The particle's main duration
// has to exceed 0.7 s: with 1.5 s the zone is open for the last 0.8 s, while with 0.5 s the object
// would be gone before it opened. The delayed actions hold a Ref and test it, because the object
// may be destroyed before they run.
void Arrows::StartAnimation() {
  SetZone(arrowTrigger(), false);
  engine::Ref<Arrows> self = this;
  StartRoutine(Helper::InvokeAction([self] { if (self) SetZone(self->arrowTrigger(), true); }, ArrowSkill::kColliderOnAt));
  engine::ParticleSystem* p = particle();
  const float lifetime = MainDuration(p);
  if (p) PlayDetached(*p);
  StartRoutine(Helper::InvokeAction([self] { if (self) self->engine().Destroy(&self->gameObject()); }, lifetime));
}

void ArrowTrigger::Strike(IEnemy& enemy) {
  battle::Arrows* volley = arrows();
  battle::ArrowSkill* skill = volley ? volley->ArrowSkill.Get() : nullptr;
  if (!skill) return;
  enemy.TakeDamage(SkillDamage(skill->CurrentDamage()), true, true);
}

// Looked up on first use and then kept; while nothing is found, the next call searches again.
battle::Arrows* ArrowTrigger::arrows() {
  if (!arrows_) arrows_ = GetComponentInParent<battle::Arrows>();
  return arrows_.Get();
}

// ---- ThunderSkill

float ThunderSkill::CurrentDamage() const { return EnumerableExtensions::ClampIndex(DamageList, Level()); }

void ThunderSkill::OnEnable() {
  CooldownSkill::OnEnable();
  duration = battle::RemoteValues::SkillEffectRemoteValues().ValueSkillEffectThunderDuration();
  SpawnManager = SpawnManager::Instance();
}

void ThunderSkill::DeploySkill() {
  CooldownSkill::DeploySkill();
  BaseEnemy* target = AimTarget(SpawnManager.Get());
  if (!target) return;
  auto* bolt = Drop<ThunderBolt>(thunderBolt, "ThunderBolt", gameObject(), target->transform().position());
  if (!bolt) return;
  bolt->ThunderSkill = this;
  bolt->StartAnimation();
  engine::log::Info("DEPLOY THUNNDER");
}

// The duration is not copied here because OnEnable takes it from the remote values.
void ThunderSkill::CopyAuthoredFrom(const ThunderSkill& from) {
  CooldownSkill::CopyAuthoredFrom(from);
  thunderBolt = from.thunderBolt;
  DamageList = from.DamageList;
}

// ---- ThunderBolt

engine::ParticleSystem* ThunderBolt::particle() {
  if (!particle_) particle_ = GetComponentInChildren<engine::ParticleSystem>(true);
  return particle_.Get();
}

ThunderTrigger* ThunderBolt::thunderTrigger() {
  if (!trigger_) trigger_ = GetComponentInChildren<ThunderTrigger>(true);
  return trigger_.Get();
}

// The zone is open for 0.5 - 0.2 = 0.3 s. The lifetime is twice the main duration, so a main
// duration of 0.4 s gives 0.8 s and covers the window; below 0.25 s the bolt would go before the
// zone's closing time.
void ThunderBolt::StartAnimation() {
  SetZone(thunderTrigger(), false);
  engine::Ref<ThunderBolt> self = this;
  StartRoutine(Helper::InvokeAction([self] { if (self) SetZone(self->thunderTrigger(), true); },
                                    ThunderSkill::kColliderOnAt));
  StartRoutine(Helper::InvokeAction([self] { if (self) SetZone(self->thunderTrigger(), false); },
                                    ThunderSkill::kColliderOffAt));
  engine::ParticleSystem* p = particle();
  const float lifetime = 2 * MainDuration(p);
  if (p) PlayDetached(*p);
  StartRoutine(Helper::InvokeAction([self] { if (self) self->engine().Destroy(&self->gameObject()); }, lifetime));
}

void ThunderTrigger::Strike(IEnemy& enemy) {
  battle::ThunderBolt* bolt = thunder();
  battle::ThunderSkill* skill = bolt ? bolt->ThunderSkill.Get() : nullptr;
  if (!skill) return;
  enemy.TakeDamage(SkillDamage(skill->CurrentDamage()), true, true);
}

battle::ThunderBolt* ThunderTrigger::thunder() {
  if (!thunder_) thunder_ = GetComponentInParent<battle::ThunderBolt>();
  return thunder_.Get();
}

}  // namespace battle
