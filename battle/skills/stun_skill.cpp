/*
 * Runs the stun from cooldown to hit. DeploySkill makes a wave under the skill's object and links
 * it back to the skill, then the wave opens and shuts its trigger zone on timed routines. Each
 * enemy the zone catches leads from the trigger to the wave to the skill, where the current stun
 * time and damage are read.
 */
#include "battle/skills/stun_skill.h"

#include "battle/base_enemy.h"
#include "battle/effect_templates.h"
#include "battle/remote_values.h"
#include "battle/spawn_manager.h"
#include "battle/stun.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "framework/core/helper.h"
#include "framework/extensions/enumerable_extensions.h"

namespace battle {

namespace {
using framework::EnumerableExtensions;
using framework::Helper;

void SetZone(StunTrigger* trigger, bool on) {
  if (trigger)
    if (engine::Collider* c = trigger->damageCollider()) c->SetEnabled(on);
}
}  // namespace

// Indexed by Level itself, so level 1 reads entry 1; levels past the end are clamped to the list.
float StunSkill::CurrentDamage() const { return EnumerableExtensions::ClampIndex(DamageList, Level()); }
float StunSkill::CurrentStunTime() const { return EnumerableExtensions::ClampIndex(StunTimeList, Level()); }

void StunSkill::OnEnable() {
  CooldownSkill::OnEnable();
  duration = battle::RemoteValues::SkillEffectRemoteValues().ValueSkillEffectStunDuration();
  // The member shares its name with the class; before "::" only the type is considered, so this
  // still calls the class's Instance.
  SpawnManager = SpawnManager::Instance();
}

void StunSkill::DeploySkill() {
  CooldownSkill::DeploySkill();
  // The target only decides whether a wave is made; its position is not used.
  if (!AimTarget(SpawnManager.Get())) return;
  if (!stunner) {
    engine::log::Error("StunSkill: no stun wave template");
    return;
  }
  engine::GameObject& g = engine().Instantiate(stunner, &gameObject(), "Stunner");
  // The wave is a child of the skill's object, so its world position has to be set explicitly.
  g.transform().SetPosition(engine::Vector3{0, 0, 0});
  g.transform().SetRotation(engine::Quaternion::identity());
  auto* wave = g.GetComponent<Stunner>();
  if (!wave) {
    engine::log::Error("StunSkill: the stun wave template lacks its component");
    return;
  }
  // Needed before the zone opens: without this link Strike returns without doing anything.
  wave->StunSkill = this;
  wave->StartAnimation();
  engine::log::Info("DEPLOY shocqq");
}

void StunSkill::CopyAuthoredFrom(const StunSkill& from) {
  CooldownSkill::CopyAuthoredFrom(from);
  stunner = from.stunner;
  DamageList = from.DamageList;
  StunTimeList = from.StunTimeList;
}

void Stunner::Awake() {
  if (!stun)
    if (auto* templates = EffectTemplates::Instance()) stun = templates->StunTemplate();
}

StunTrigger* Stunner::stunTrigger() {
  if (!trigger_) trigger_ = GetComponentInChildren<StunTrigger>(true);
  return trigger_.Get();
}

// The zone is shut at once, open from 0.1 s to 0.4 s, and the wave is destroyed at 1 s. The
// delayed actions hold a Ref and test it, since the wave may be gone by then.
void Stunner::StartAnimation() {
  SetZone(stunTrigger(), false);
  engine::Ref<Stunner> self = this;
  StartRoutine(Helper::InvokeAction([self] { if (self) SetZone(self->stunTrigger(), true); }, StunSkill::kColliderOnAt));
  StartRoutine(Helper::InvokeAction([self] { if (self) SetZone(self->stunTrigger(), false); }, StunSkill::kColliderOffAt));
  StartRoutine(Helper::InvokeAction([self] { if (self) self->engine().Destroy(&self->gameObject()); }, StunSkill::kLifetime));
}

battle::Stunner* StunTrigger::stunner() {
  if (!stunner_) stunner_ = GetComponentInParent<battle::Stunner>();
  return stunner_.Get();
}

void StunTrigger::Strike(IEnemy& enemy) {
  battle::Stunner* wave = stunner();
  battle::StunSkill* skill = wave ? wave->StunSkill.Get() : nullptr;
  if (!skill) return;
  const float time = skill->CurrentStunTime();
  // Comes before the template check, so a missing effect template costs the damage but not the
  // stun.
  enemy.Stun(time);
  battle::Stun* effect = wave->stun.Get();
  if (!effect) {
    engine::log::Error("StunSkill: no stun effect template in the level");
    return;
  }
  // The effect object is shared between strikes, so both values are written anew before each
  // hand-over.
  effect->impactDuration = time;
  effect->passiveEffectDamage = skill->CurrentDamage();
  enemy.TakeEffect(*effect);
}

}  // namespace battle
