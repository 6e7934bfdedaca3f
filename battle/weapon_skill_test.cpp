/*
 * Checks that a skill hands its kind of effect to an enemy, that SKILL_NONE adds nothing and that
 * a disabled skill stays silent. Where hits are tested, the scene is built in the order templates,
 * weapon, enemy, then one Step, and the trigger's event is raised by hand, so no colliders have to
 * meet.
 */
#include "battle/weapon_skill.h"

#include <gtest/gtest.h>

#include "battle/battle_settings.h"
#include "battle/effect_templates.h"
#include "battle/fire.h"
#include "battle/freeze.h"
#include "battle/poison.h"
#include "battle/shock.h"
#include "battle/testing/wave_test_scene.h"
#include "battle/weapon.h"
#include "battle/weapon_hit_trigger.h"
#include "engine/core/test_support.h"

namespace battle {
namespace {

using S = WeaponInGameStatData::WeaponSkill;

TEST(WeaponSkill, EveryEnemyTheWeaponTouchesGetsTheSkillsEffect) {
  struct Case {
    S skill;
    bool (*is)(PassiveEffect*);
  };
  const Case cases[] = {
      {S::SKILL_FIRE, [](PassiveEffect* p) { return dynamic_cast<Fire*>(p) != nullptr; }},
      {S::SKILL_FREEZE, [](PassiveEffect* p) { return dynamic_cast<Freeze*>(p) != nullptr; }},
      {S::SKILL_POISON, [](PassiveEffect* p) { return dynamic_cast<Poison*>(p) != nullptr; }},
      {S::SKILL_SHOCK, [](PassiveEffect* p) { return dynamic_cast<Shock*>(p) != nullptr; }},
  };
  for (const Case& c : cases) {
    // A fresh engine per case keeps one skill's templates and enemy out of the next.
    engine::test::TestEngine e;
    // Must exist by the time the skill is enabled, because FindTemplate runs there and is not
    // tried again on a hit.
    EffectTemplates::Build(e->CreateObject("Effects"), BattleSettings{});
    WeaponHitTrigger* trigger = nullptr;
    e->Instantiate([&](engine::GameObject& w) {
      w.AddComponent<Weapon>();
      ASSERT_NE(AddWeaponSkill(w, c.skill), nullptr);
      trigger = w.CreateChild("Hit").AddComponent<WeaponHitTrigger>();
    }, nullptr, "Weapon");
    engine::GameObject& enemyObject = e->Instantiate(testing::TestEnemyTemplate(), nullptr, "Enemy");
    auto* enemy = enemyObject.GetComponent<BaseEnemy>();
    enemy->enemyStats = testing::Stats(1000, 0);
    e->Step();
    trigger->OnEnemyTriggerEnter.Raise(enemy);
    // ASSERT rather than EXPECT, since the next line reads element 0.
    ASSERT_EQ(enemy->TakingEffects().size(), 1u);
    EXPECT_TRUE(c.is(enemy->TakingEffects()[0].Get()));
  }
}

TEST(WeaponSkill, AWeaponWithoutASkillGetsNone) {
  engine::test::TestEngine e;
  engine::GameObject& w = e->CreateObject("Weapon");
  EXPECT_EQ(AddWeaponSkill(w, S::SKILL_NONE), nullptr);
  // Looks up the base class, so a skill of any kind would be found.
  EXPECT_EQ(w.GetComponent<WeaponSkill>(), nullptr);
}

TEST(WeaponSkill, ADisabledSkillStopsListening) {
  engine::test::TestEngine e;
  EffectTemplates::Build(e->CreateObject("Effects"), BattleSettings{});
  WeaponSkill* skill = nullptr;
  WeaponHitTrigger* trigger = nullptr;
  e->Instantiate([&](engine::GameObject& w) {
    w.AddComponent<Weapon>();
    skill = AddWeaponSkill(w, S::SKILL_FIRE);
    trigger = w.CreateChild("Hit").AddComponent<WeaponHitTrigger>();
  }, nullptr, "Weapon");
  engine::GameObject& enemyObject = e->Instantiate(testing::TestEnemyTemplate(), nullptr, "Enemy");
  auto* enemy = enemyObject.GetComponent<BaseEnemy>();
  enemy->enemyStats = testing::Stats(1000, 0);
  e->Step();
  // Only the skill is switched off; the weapon keeps its own subscription, so the raise still
  // reaches GiveDamage while no effect may arrive.
  skill->SetEnabled(false);
  trigger->OnEnemyTriggerEnter.Raise(enemy);
  EXPECT_TRUE(enemy->TakingEffects().empty());
}

}  // namespace
}  // namespace battle
