#pragma once
// A weapon's passive skill: every enemy the weapon touches also gets the skill's status
// effect. The concrete skills hold a typed effect template; with none set they take the
// level's template of their kind (EffectTemplates).
#include "battle/i_enemy.h"
#include "battle/weapon_in_game_stat_data.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace battle {

class Fire;
class Freeze;
class PassiveEffect;
class Poison;
class Shock;
class Weapon;
class WeaponHitTrigger;

class WeaponSkill : public engine::Component {
 public:
  battle::PassiveEffect* PassiveEffect() const { return passiveEffect_.Get(); }
  void SetPassiveEffect(battle::PassiveEffect* effect) { passiveEffect_ = effect; }
  battle::Weapon* Weapon();

  void Start() override {}
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnHit(IEnemy* enemy);
  virtual battle::PassiveEffect* InitEffect(battle::PassiveEffect* effect) { return effect; }

 protected:
  // The level's template of this skill's kind, when none was given.
  virtual void FindTemplate() {}

 private:
  engine::Ref<battle::Weapon> _weapon;
  engine::Ref<battle::PassiveEffect> passiveEffect_;
  engine::Ref<WeaponHitTrigger> trigger_;
  engine::EventToken token_ = 0;
};

class FireSkill : public WeaponSkill {
 public:
  engine::Ref<Fire> _passiveEffect;
  battle::PassiveEffect* InitEffect(battle::PassiveEffect*) override;

 protected:
  void FindTemplate() override;
};

class FreezeSkill : public WeaponSkill {
 public:
  engine::Ref<Freeze> _passiveEffect;
  Freeze* Effect() const { return _passiveEffect.Get(); }
  battle::PassiveEffect* InitEffect(battle::PassiveEffect*) override;

 protected:
  void FindTemplate() override;
};

class PoisonSkill : public WeaponSkill {
 public:
  engine::Ref<Poison> _passiveEffect;
  battle::PassiveEffect* InitEffect(battle::PassiveEffect*) override;

 protected:
  void FindTemplate() override;
};

class ShockSkill : public WeaponSkill {
 public:
  engine::Ref<Shock> _passiveEffect;
  battle::PassiveEffect* InitEffect(battle::PassiveEffect*) override;

 protected:
  void FindTemplate() override;
};

// Puts the skill the weapon's data names on a weapon object (none for SKILL_NONE). Weapon
// templates call it when they are built.
WeaponSkill* AddWeaponSkill(engine::GameObject& weaponObject, WeaponInGameStatData::WeaponSkill skill);

}  // namespace battle
