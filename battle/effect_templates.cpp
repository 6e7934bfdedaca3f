/*
 * Turns the battle settings into one inactive child object per effect under the holder.
 * MakeTemplate copies the four values the effects have in common, and Build then adds the ones
 * that belong to Freeze and Shock alone.
 */
#include "battle/effect_templates.h"

#include "battle/battle_settings.h"
#include "battle/fire.h"
#include "battle/freeze.h"
#include "battle/poison.h"
#include "battle/shock.h"
#include "battle/stun.h"
#include "engine/core/game_object.h"

namespace battle {

namespace {
template <class T>
T* MakeTemplate(engine::GameObject& holder, const char* name, const EffectSettings& s) {
  engine::GameObject& o = holder.CreateChild(name);
  o.SetActive(false);  // templates are never created themselves
  // Added after the object is switched off, so the effect does not wake up on the template before
  // its values are filled in.
  T* effect = o.AddComponent<T>();
  effect->impactDuration = s.impactDuration;
  effect->reiterationDuration = s.reiterationDuration;
  effect->passiveEffectDamage = s.passiveEffectDamage;
  effect->damageColor = s.damageColor;
  return effect;
}
}  // namespace

// The component and its templates belong to holder and go with it; the returned reference is good
// for as long as holder lives.
EffectTemplates& EffectTemplates::Build(engine::GameObject& holder, const BattleSettings& settings) {
  auto* t = holder.AddComponent<EffectTemplates>();
  t->fire = MakeTemplate<Fire>(holder, "Fire", settings.Fire);
  t->poison = MakeTemplate<Poison>(holder, "Poison", settings.Poison);
  Freeze* freeze = MakeTemplate<Freeze>(holder, "Freeze", settings.Freeze);
  freeze->slowEffectRatio = settings.Freeze.slowEffectRatio;
  t->freeze = freeze;
  Shock* shock = MakeTemplate<Shock>(holder, "Shock", settings.Shock);
  shock->shockCount = settings.Shock.shockCount;
  shock->shockInterval = settings.Shock.shockInterval;
  t->shock = shock;
  t->stun = MakeTemplate<Stun>(holder, "Stun", settings.Stun);
  return *t;
}

}  // namespace battle
