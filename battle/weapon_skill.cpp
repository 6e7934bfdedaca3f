/*
 * Passes a status effect to each enemy the weapon's trigger reports. Enabling a skill first fills
 * its effect slot from the level's templates, then subscribes to the same event the weapon deals
 * damage from; OnHit asks InitEffect for the effect and hands it to the enemy. AddWeaponSkill
 * picks the concrete class from the data's skill value.
 */
#include "battle/weapon_skill.h"

#include "battle/effect_templates.h"
#include "battle/fire.h"
#include "battle/freeze.h"
#include "battle/poison.h"
#include "battle/shock.h"
#include "battle/weapon.h"
#include "battle/weapon_hit_trigger.h"
#include "engine/core/game_object.h"

namespace battle {

battle::Weapon* WeaponSkill::Weapon() {
  if (!_weapon) _weapon = GetComponent<battle::Weapon>();
  return _weapon.Get();
}

void WeaponSkill::OnEnable() {
  FindTemplate();
  battle::Weapon* weapon = Weapon();
  WeaponHitTrigger* trigger = weapon ? weapon->HitTrigger() : nullptr;
  // Without a weapon or trigger, trigger_ stays empty and OnDisable has nothing to undo.
  if (!trigger) return;
  trigger_ = trigger;
  token_ = trigger->OnEnemyTriggerEnter.Subscribe([this](IEnemy* enemy) { OnHit(enemy); });
}

void WeaponSkill::OnDisable() {
  if (WeaponHitTrigger* trigger = trigger_.Get()) trigger->OnEnemyTriggerEnter.Unsubscribe(token_);
  trigger_.Reset();
}

void WeaponSkill::OnHit(IEnemy* enemy) {
  if (!enemy) return;
  if (battle::PassiveEffect* effect = InitEffect(PassiveEffect())) enemy->TakeEffect(*effect);
}

namespace {
template <class T>
void FindIfMissing(engine::Ref<T>& slot, T* (EffectTemplates::*get)() const) {
  // A template set beforehand wins. With no EffectTemplates instance the slot stays empty and
  // OnHit applies nothing.
  if (slot) return;
  if (EffectTemplates* templates = EffectTemplates::Instance()) slot = (templates->*get)();
}
}  // namespace

// The typed slot decides the effect in these four skills; the base's passiveEffect_ passed in is
// ignored.
battle::PassiveEffect* FireSkill::InitEffect(battle::PassiveEffect*) { return _passiveEffect.Get(); }
void FireSkill::FindTemplate() { FindIfMissing(_passiveEffect, &EffectTemplates::FireTemplate); }
battle::PassiveEffect* FreezeSkill::InitEffect(battle::PassiveEffect*) { return _passiveEffect.Get(); }
void FreezeSkill::FindTemplate() { FindIfMissing(_passiveEffect, &EffectTemplates::FreezeTemplate); }
battle::PassiveEffect* PoisonSkill::InitEffect(battle::PassiveEffect*) { return _passiveEffect.Get(); }
void PoisonSkill::FindTemplate() { FindIfMissing(_passiveEffect, &EffectTemplates::PoisonTemplate); }
battle::PassiveEffect* ShockSkill::InitEffect(battle::PassiveEffect*) { return _passiveEffect.Get(); }
void ShockSkill::FindTemplate() { FindIfMissing(_passiveEffect, &EffectTemplates::ShockTemplate); }

WeaponSkill* AddWeaponSkill(engine::GameObject& weaponObject, WeaponInGameStatData::WeaponSkill skill) {
  using S = WeaponInGameStatData::WeaponSkill;
  switch (skill) {
    case S::SKILL_FIRE: return weaponObject.AddComponent<FireSkill>();
    case S::SKILL_FREEZE: return weaponObject.AddComponent<FreezeSkill>();
    case S::SKILL_SHOCK: return weaponObject.AddComponent<ShockSkill>();
    case S::SKILL_POISON: return weaponObject.AddComponent<PoisonSkill>();
    case S::SKILL_NONE: break;
  }
  // Also reached by a number outside the enum, since the loader casts whatever int is authored: 7
  // gives no skill.
  return nullptr;
}

}  // namespace battle
