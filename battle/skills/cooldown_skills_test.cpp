/*
 * Plays whole levels in simulated time to check when the cooldown skills strike, whom, and how
 * often. The tests pick a skill through the level's picks, fetch the slot-owned copy with Owned,
 * advance the clock and compare health, child objects or log lines. Damage is read from the
 * skill's own table at the level reached, so changed skill data does not break the expected
 * values. Timings such as the opening of a zone are built into the waits and must be revised along
 * with the skills.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/base_enemy.h"
#include "battle/skills/arrow_skill.h"
#include "battle/skills/boomerang_skill.h"
#include "battle/skills/stun_skill.h"
#include "battle/stun.h"
#include "battle/testing/skill_level.h"
#include "engine/core/log.h"
#include "engine/path/path_cart.h"
#include "engine/path/smooth_path.h"
#include "engine/tween/tween_system.h"

namespace battle {
namespace {

using testing::ChildrenNamed;
using testing::Owned;
using testing::SkillLevel;

const engine::Vector3 kOnScreen{0, 0, 3};

// Two volleys overlap here: the first falls at 0 s, the second at 0.5 s with the level-up. Each
// must hit once, and both hits must use the level 2 figure, although the first volley was launched
// at level 1.
TEST(ArrowSkill, AVolleyStrikesEachEnemyInItOnceAfterItsDelayWithTheDamageOfTheMomentOfTheHit) {
  SkillLevel level;
  level.StartQuiet();
  BaseEnemy* enemy = level.PlaceEnemy(kOnScreen);
  const float full = enemy->Health();
  level.picks.Pick(SkillType::Arrow);
  ArrowSkill& arrows = Owned<ArrowSkill>(level);
  level.Seconds(0.5f);
  EXPECT_FLOAT_EQ(enemy->Health(), full);  // the zone opens at 0.7 s
  // A level-up before the hit: the volley in flight strikes with the new damage (and the
  // level-up drops a second volley on the same enemy).
  level.picks.Pick(SkillType::Arrow);
  ASSERT_EQ(arrows.Level(), 2);
  EXPECT_FLOAT_EQ(arrows._remainingTime, arrows.duration);  // the period restarts from full
  // The clock now stands at 0.85 s. The first volley's zone has opened at 0.7 s, while the second
  // volley is only 0.35 s old, so exactly one hit is expected.
  level.Seconds(0.35f);
  EXPECT_FLOAT_EQ(enemy->Health(), full - arrows.DamageList[2]);
  level.Seconds(1.2f);  // both volleys have struck once; it stayed inside all along
  EXPECT_FLOAT_EQ(enemy->Health(), full - 2 * arrows.DamageList[2]);
  // By now the second volley is 3.05 s old. Unchanged health shows that an enemy standing in the
  // zone is not hit again by the same volley.
  level.Seconds(1.5f);
  EXPECT_EQ(ChildrenNamed(arrows.gameObject(), "Arrows"), 0);  // gone after the effect's duration
  EXPECT_FLOAT_EQ(enemy->Health(), full - 2 * arrows.DamageList[2]);
}

TEST(ArrowSkill, WithOnlyABossAliveItStrikesTheBossAndWithNothingAliveItLogsNoEnemy) {
  SkillLevel level;
  level.StartQuiet();
  engine::log::Capture log;
  // Picked with nothing alive: no bolt appears, but the level still rises. That is why the damage
  // after the next pick is read at index 2 and not 1.
  level.picks.Pick(SkillType::Thunder);
  ThunderSkill& thunder = Owned<ThunderSkill>(level);
  EXPECT_TRUE(log.Contains("No Enemy."));
  EXPECT_EQ(ChildrenNamed(thunder.gameObject(), "ThunderBolt"), 0);

  BaseEnemy* boss = level.PlaceBoss({4, 0, 30});  // off screen does not matter for a boss
  const float full = boss->Health();
  level.picks.Pick(SkillType::Thunder);
  ASSERT_EQ(ChildrenNamed(thunder.gameObject(), "ThunderBolt"), 1);
  EXPECT_TRUE(log.Contains("DEPLOY THUNNDER"));
  level.Seconds(0.4f);
  EXPECT_FLOAT_EQ(boss->Health(), full - thunder.DamageList[2]);
  // One second after the bolt fell the health is still down by a single hit, so one bolt strikes
  // the boss once.
  level.Seconds(0.6f);
  EXPECT_FLOAT_EQ(boss->Health(), full - thunder.DamageList[2]);
}

TEST(ThunderSkill, TheBoltStrikesOnlyWhileItsZoneIsOpenAndOrdinaryEnemiesOffScreenSkipThePeriod) {
  SkillLevel level;
  level.StartQuiet();
  BaseEnemy* far = level.PlaceEnemy({0, 0, 60});  // alive but outside the camera
  engine::log::Capture log;
  level.picks.Pick(SkillType::Thunder);
  ThunderSkill& thunder = Owned<ThunderSkill>(level);
  EXPECT_EQ(ChildrenNamed(thunder.gameObject(), "ThunderBolt"), 0);
  // An enemy that is alive but out of view must not be reported as absent: the period passes
  // without a bolt and without the log line used when nothing lives.
  EXPECT_FALSE(log.Contains("No Enemy."));

  far->transform().SetPosition(kOnScreen);
  level.picks.Pick(SkillType::Thunder);
  ASSERT_EQ(ChildrenNamed(thunder.gameObject(), "ThunderBolt"), 1);
  const float full = far->Health();
  // Leave before the zone opens, come back after it has shut: never struck.
  far->transform().SetPosition({0, 0, 60});
  // The enemy stays away for 0.6 s, long enough for the zone to open and shut, and is back for the
  // last 0.3 s while the bolt may still be showing. A strike zone left open would hit it here.
  level.Seconds(0.6f);
  far->transform().SetPosition(kOnScreen);
  level.Seconds(0.3f);
  EXPECT_FLOAT_EQ(far->Health(), full);
}

TEST(StunSkill, TheWaveRisesAtTheWorldOriginAndStunsEachEnemyInsideOnceWithTheStunEffect) {
  SkillLevel level;
  level.StartQuiet();
  // The enemies stand at (5, 0, 3) and (-3, 0, -2), about 5.8 and 3.6 from the origin, both well
  // within the catalog's built-in wave radius of 14. Neither stands at the origin, so a wave
  // centred on an enemy would fail the position check below.
  BaseEnemy* aimed = level.PlaceEnemy(kOnScreen + engine::Vector3{5, 0, 0});
  BaseEnemy* near = level.PlaceEnemy({-3, 0, -2});
  level.picks.Pick(SkillType::Shock);
  StunSkill& stun = Owned<StunSkill>(level);
  engine::GameObject* wave = nullptr;
  for (auto& c : stun.gameObject().children())
    if (c->name() == "Stunner") wave = c.get();
  ASSERT_NE(wave, nullptr);
  EXPECT_EQ(wave->transform().position(), (engine::Vector3{0, 0, 0}));
  level.Seconds(0.3f);
  // The effect is looked up among those the enemy is under, and its stun time and damage must both
  // come from index 1 of their tables, the level after one pick.
  for (BaseEnemy* e : {aimed, near}) {
    const Stun* effect = nullptr;
    for (const auto& fx : e->TakingEffects())
      if (auto* s = dynamic_cast<const Stun*>(fx.Get())) effect = s;
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(effect->impactDuration, stun.StunTimeList[1]);
    EXPECT_FLOAT_EQ(effect->passiveEffectDamage, stun.DamageList[1]);
  }
  level.Seconds(1);
  EXPECT_EQ(ChildrenNamed(stun.gameObject(), "Stunner"), 0);
}

TEST(BoomerangSkill, EachThrowRunsThePathOnceStrikingOnEveryContactThenHidesUntilTheNextThrow) {
  SkillLevel level;
  level.StartQuiet();
  // Noted before the pick, because the return of the boomerang is timed from the throw and not
  // from the start of the level.
  const double picked = level.E().time().time;
  level.picks.Pick(SkillType::Boomerang);
  BoomerangSkill& skill = Owned<BoomerangSkill>(level);
  Boomerang* boomerang = skill.Boomerang.Get();
  ASSERT_NE(boomerang, nullptr);
  engine::PathCart* cart = boomerang->dollyCart.Get();
  engine::SmoothPath* path = skill.smoothPath.Get();
  ASSERT_NE(path, nullptr);
  // The cart's position is a share of the path, so a speed of 1 / duration covers one full round
  // in one duration; with 10 s that is 0.1 per second.
  EXPECT_FLOAT_EQ(skill.Speed, 1 / skill.duration);

  // An enemy a quarter of the way round is struck as the boomerang passes; put ahead of it
  // again, it is struck again within the same throw.
  BaseEnemy* enemy = level.PlaceEnemy(path->EvaluatePositionAtUnit(0.25f, engine::PathPositionUnits::Normalized));
  const float full = enemy->Health();
  level.E().RunUntil([&] { return cart->m_Position > 0.3f; }, 2000);
  EXPECT_FLOAT_EQ(enemy->Health(), full - skill.DamageList[1]);
  // A knock-back still running would go on moving the enemy and pull it away from the spot set on
  // the next line, and the second contact might be missed.
  engine::TweenSystem::Of(level.E()).KillTweensOf(enemy->transform());  // its knock-back
  enemy->transform().SetPosition(path->EvaluatePositionAtUnit(0.5f, engine::PathPositionUnits::Normalized));
  level.E().RunUntil([&] { return cart->m_Position > 0.55f; }, 2000);
  EXPECT_FLOAT_EQ(enemy->Health(), full - 2 * skill.DamageList[1]);

  // Past 90 % it shrinks away and hides; it comes back at the start after duration + cooldown.
  level.E().RunUntil([&] { return !boomerang->gameObject().activeSelf(); }, 2000);
  EXPECT_GT(level.E().time().time, 0.9 * skill.duration);
  EXPECT_FALSE(boomerang->gameObject().activeSelf());
  // The extra 0.1 s lets the next throw begin, yet is short enough for the cart to be still in the
  // first tenth of the path.
  level.E().RunUntil([&] { return level.E().time().time > picked + skill.duration + skill.cooldown + 0.1; }, 2000);
  EXPECT_TRUE(boomerang->gameObject().activeSelf());
  EXPECT_LT(cart->m_Position, 0.1f);
  // The previous throw ended by shrinking the model, so the new one has to restore the scale of
  // the current level.
  EXPECT_FLOAT_EQ(boomerang->modelHolder->transform().localScale().x, skill.ScaleList[1]);
}

TEST(SkillCopies, TheSlotCopysTimerNeverRunsTheCardCopysHandler) {
  SkillLevel level;
  level.StartQuiet();
  level.PlaceEnemy(kOnScreen);
  engine::log::Capture log;
  Skill& card = level.picks.Pick(SkillType::Arrow);
  ArrowSkill& owned = Owned<ArrowSkill>(level);
  int cardVolleys = 0;
  // Two and a half periods, counted at 60 frames a second: 1500 frames for a 10 s duration.
  // Stopping midway between two expiries keeps a frame of drift from changing the number of
  // deployments.
  for (int frame = 0; frame < static_cast<int>(2.5f * owned.duration * 60); ++frame) {
    level.E().Step();
    // Counted on each frame, since a volley removes itself and a look at the end alone could miss
    // one.
    cardVolleys += ChildrenNamed(card.gameObject(), "Arrows");
  }
  EXPECT_EQ(cardVolleys, 0);
  EXPECT_FALSE(card.IsActivated());
  int deployments = 0;
  for (const auto& line : log.Lines()) deployments += line.text == "SkillDeployed";
  // One deployment at the pick and one at each of the two expiries. If a timer also reached the
  // card's copy, the count would be higher.
  EXPECT_EQ(deployments, 3);
}

}  // namespace
}  // namespace battle
