#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/effect_templates.h"
#include "battle/environment_objects.h"
#include "battle/fence.h"
#include "battle/fire.h"
#include "battle/player.h"
#include "battle/remote_values.h"
#include "battle/skills/consumable_skills.h"
#include "battle/skills/fire_wall.h"
#include "battle/skills/trap_skill.h"
#include "battle/testing/skill_level.h"
#include "battle/testing/target_dummy.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/sphere_collider.h"
#include "framework/economy/game_economy.h"

namespace battle {
namespace {

using testing::SkillLevel;

// Counts effects handed over, while the hits checked in the trap tests are recorded by the base
// dummy.
struct EffectDummy : testing::TargetDummy {
  int effects = 0;
  void TakeEffect(PassiveEffect&) override { ++effects; }
};

// The sphere collider is what lets strike zones notice the dummy; the component beside it is what
// they find as the enemy.
EffectDummy& PlaceDummy(engine::Engine& e, engine::Vector3 at) {
  engine::GameObject& g = e.CreateObject("Dummy");
  g.transform().SetPosition(at);
  auto* dummy = g.AddComponent<EffectDummy>();
  g.AddComponent<engine::SphereCollider>()->radius = 0.4f;
  return *dummy;
}

// Throws instead of using ASSERT_NE, because the fatal gtest assertions only work in functions
// returning void. The exception ends the calling test, so callers need no null check.
TrapSkill& OwnedTrap(SkillLevel& level) {
  auto* s = dynamic_cast<TrapSkill*>(level.Slots().ObtainedSkills.at(0).Get());
  if (!s) throw std::runtime_error("no trap skill");
  return *s;
}

// ---- traps

TEST(TrapSkill, EachLevelLaysOneMoreTrapOnAFreeSpotAndHitsUseTheEntryBeforeTheLevel) {
  SkillLevel level;
  level.StartQuiet();
  const std::size_t spots = level.Spawner().TrapTfList.size();
  ASSERT_GE(spots, 5u);
  level.picks.Pick(SkillType::Trap);
  TrapSkill& trap = OwnedTrap(level);
  ASSERT_EQ(trap.TrapList.size(), 1u);
  // Level 1 uses entry 0; after two more picks, level 3 uses entry 2.
  EXPECT_FLOAT_EQ(trap.CurrentDamage(), trap.DamageList[0]);
  EXPECT_EQ(level.Spawner().TrapTfList.size(), spots - 1);
  level.picks.Pick(SkillType::Trap);
  level.picks.Pick(SkillType::Trap);
  ASSERT_EQ(trap.TrapList.size(), 3u);
  EXPECT_FLOAT_EQ(trap.CurrentDamage(), trap.DamageList[2]);
  EXPECT_EQ(level.Spawner().TrapTfList.size(), spots - 3);
  // A set drops repeats, so three entries at the end prove that no two traps share a spot.
  std::set<engine::GameObject*> used;
  for (const auto& t : trap.TrapList) {
    engine::GameObject* spot = t->gameObject().parent();
    EXPECT_TRUE(spot->name().starts_with("TrapSpot_"));
    used.insert(spot);
    for (const auto& free : level.Spawner().TrapTfList) EXPECT_NE(free.Get(), spot);
  }
  EXPECT_EQ(used.size(), 3u);
}

TEST(TrapSkill, TrapsSpringDurationSecondsAfterTheLastPickAndStrikeEnemiesEnteringWhileOpen) {
  SkillLevel level;
  level.StartQuiet();
  level.picks.Pick(SkillType::Trap);
  TrapSkill& skill = OwnedTrap(level);
  Trap& trap = *skill.TrapList.at(0).Get();
  engine::Animator& animator = *trap._controller();
  EffectDummy& inside = PlaceDummy(level.E(), trap.transform().position());
  // Stops 0.1 s before the spring is due; the 0.2 s step that follows ends about 0.1 s after it.
  level.Seconds(skill.duration - 0.1f);
  EXPECT_TRUE(animator.triggerLog().empty());  // not at once
  EXPECT_TRUE(inside.hits.empty());
  level.Seconds(0.2f);
  ASSERT_EQ(animator.triggerLog().size(), 1u);
  EXPECT_EQ(animator.triggerLog()[0], "Trap");
  // The strike clip opens the zone from 0.25 s to 0.6 s: the enemy inside is struck once.
  level.Seconds(0.3f);
  // About 0.4 s after the spring, inside the open window.
  ASSERT_EQ(inside.hits.size(), 1u);
  EXPECT_FLOAT_EQ(inside.hits[0].DamagePower, skill.DamageList[0]);
  EXPECT_FALSE(inside.hits[0].IsCritical);
  // Out and back in while it is still open: struck again.
  inside.transform().SetPosition(trap.transform().position() + engine::Vector3{10, 0, 0});
  // Out until about 0.45 s and back by about 0.5 s, so both moves fall before the zone shuts at
  // 0.6 s. The short steps give the physics time to notice the exit and the new entry.
  level.Seconds(0.05f);
  inside.transform().SetPosition(trap.transform().position());
  level.Seconds(0.05f);
  EXPECT_EQ(inside.hits.size(), 2u);
  // Shut: coming back later strikes nothing until the next spring.
  level.Seconds(0.5f);
  // The zone shut long ago, at about 1 s after the spring, so this exit and entry must leave the
  // count at 2.
  inside.transform().SetPosition(trap.transform().position() + engine::Vector3{10, 0, 0});
  level.Seconds(0.1f);
  inside.transform().SetPosition(trap.transform().position());
  level.Seconds(0.1f);
  EXPECT_EQ(inside.hits.size(), 2u);
  EXPECT_EQ(animator.triggerLog().size(), 1u);
}

TEST(TrapSkill, WithNoFreeSpotLeftNoTrapIsLaidAndTheLackIsLogged) {
  SkillLevel level;
  level.StartQuiet();
  // Leaves one spot: the first pick takes it and the second finds none.
  level.Spawner().TrapTfList.resize(1);
  level.picks.Pick(SkillType::Trap);
  engine::log::Capture log;
  level.picks.Pick(SkillType::Trap);
  TrapSkill& skill = OwnedTrap(level);
  // The level rises even though no trap could be laid.
  EXPECT_EQ(skill.Level(), 2);
  EXPECT_EQ(skill.TrapList.size(), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no free trap spot"));
  // The failed pick also restarts the countdown, so a full period has to pass from here, and
  // exactly one spring follows.
  level.Seconds(skill.duration + 0.1f);  // the laid trap still springs
  EXPECT_EQ(skill.TrapList[0]->_controller()->triggerLog().size(), 1u);
}

// ---- coin and heal

TEST(ConsumableSkills, RemoteListsThatDoNotParseKeepTheBuiltInOnes) {
  SkillLevel level;
  level.StartQuiet();
  battle::PromptRemoteValues values = battle::RemoteValues::PromptRemoteValues();
  values.valueCoinAmount = "lots,of";
  values.valueSkillHealthPercent = "";
  battle::RemoteValues::SetPromptRemoteValues(values);
  engine::log::Capture log;
  // The remote values, the log capture and the player level are all set before the cards are
  // fetched, so that the fallback and its log lines are seen.
  level.ThePlayer().SetCurrentLevel(9);
  auto& coin = dynamic_cast<Coin&>(level.picks.Card(SkillType::Coin));
  auto& heal = dynamic_cast<Heal&>(level.picks.Card(SkillType::Heal));
  EXPECT_EQ(coin.GoldValues, Coin::kBuiltInGoldValues);
  EXPECT_EQ(heal.IncreasePercentageList, Heal::kBuiltInHealthPercents);
  EXPECT_EQ(coin.LevelInfo(), "4500");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "coin amounts"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "health percentages"));
}

// ---- fire walls

std::vector<FireWall*> Walls() {
  // A fence without a wall adds a null entry, which the lighting test checks for.
  std::vector<FireWall*> out;
  for (const auto& f : EnvironmentObjects::Instance()->FenceList) out.push_back(f->FireWall());
  return out;
}

TEST(FireWallSkill, APickLightsEveryWallWithTheRemoteDurationAndAFreshDamage) {
  SkillLevel level;
  level.StartQuiet();
  std::vector<FireWall*> walls = Walls();
  ASSERT_FALSE(walls.empty());
  for (FireWall* w : walls) {
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->gameObject().activeSelf());
    // Fence and wall must refer to each other, not just one way.
    EXPECT_EQ(w->Fence.Get()->FireWall(), w);
  }
  auto& skill = dynamic_cast<FireWallSkill&>(level.picks.Card(SkillType::FireWall));
  // A single entry leaves only one possible damage, which makes the expected value exact.
  skill.damageList = {7};
  level.picks.Pick(SkillType::FireWall);
  const float total = battle::RemoteValues::SkillEffectRemoteValues().ValueSkillEffectFireWallDuration();
  for (FireWall* w : walls) {
    EXPECT_TRUE(w->gameObject().activeSelf());
    EXPECT_TRUE(w->IsActivated);
    EXPECT_FLOAT_EQ(w->TotalDuration, total);
    EXPECT_FLOAT_EQ(w->fireEffect->passiveEffectDamage, 7);
  }
  // Half way through, a second pick relights them with the full duration and the new damage.
  level.Seconds(total / 2);
  skill.damageList = {11};
  level.picks.Pick(SkillType::FireWall);
  for (FireWall* w : walls) {
    // Relighting restarts the burn rather than extending it: with half the time left, adding would
    // give one and a half times the total.
    EXPECT_FLOAT_EQ(w->RemainingAllTime, total);
    EXPECT_FLOAT_EQ(w->fireEffect->passiveEffectDamage, 11);
  }
  // The weapons' own fire is not touched.
  EXPECT_NE(walls[0]->fireEffect.Get(), EffectTemplates::Instance()->FireTemplate());
  // After the burn the flames fade out for a second, then the wall hides.
  level.Seconds(total + 0.1f);
  // Burnt out and hidden are separate states: 0.1 s after the burn the wall is inactive as a fire
  // but its object still shows. The further 1.1 s passes the end of the fade.
  EXPECT_FALSE(walls[0]->IsActivated);
  EXPECT_TRUE(walls[0]->gameObject().activeSelf());
  level.Seconds(1.1f);
  EXPECT_FALSE(walls[0]->gameObject().activeSelf());
}

TEST(FireWallSkill, AnEnemyThatTouchedAWallBurnsAgainEveryTwoSecondsWhileItBurnsWhereverItStands) {
  SkillLevel level;
  level.StartQuiet();
  FireWall& wall = *Walls().at(0);
  level.picks.Pick(SkillType::FireWall);
  // In front of the fence, outside the camp.
  engine::Vector3 front = wall.damageCollider()->bounds().center();
  EffectDummy& enemy = PlaceDummy(level.E(), front);
  level.Seconds(0.1f);
  EXPECT_EQ(enemy.effects, 1);
  // Far from the wall, so any later effect cannot come from a new contact.
  enemy.transform().SetPosition({0, 0, 60});  // walked on
  level.Seconds(0.1f);
  enemy.transform().SetPosition(front);       // and back: already listed, nothing more
  level.Seconds(0.1f);
  EXPECT_EQ(enemy.effects, 1);
  enemy.transform().SetPosition({0, 0, 60});
  // The enemy was listed on first contact, so the count reaches 2 about 2.3 s after lighting and 3
  // about 4.3 s after. The wall has to burn at least that long for these checks to hold.
  level.Seconds(2);
  EXPECT_EQ(enemy.effects, 2);
  level.Seconds(2);
  EXPECT_EQ(enemy.effects, 3);
}

TEST(FireWallSkill, RelightingAWallDuringItsFadeOutKeepsItBurning) {
  SkillLevel level;
  level.StartQuiet();
  FireWall& wall = *Walls().at(0);
  level.picks.Pick(SkillType::FireWall);
  // Lands about 0.3 s into the one-second fade, when the fire is out but the object is not yet
  // hidden.
  level.Seconds(wall.TotalDuration + 0.3f);  // burnt out, fading
  ASSERT_FALSE(wall.IsActivated);
  ASSERT_TRUE(wall.gameObject().activeSelf());
  level.picks.Pick(SkillType::FireWall);
  // The first fade would have ended about 0.7 s into this wait, so a hide left over from it would
  // be caught.
  level.Seconds(2);
  EXPECT_TRUE(wall.gameObject().activeSelf());
  EXPECT_TRUE(wall.IsActivated);
  // The flames must be back as well, not just the flags: a wall still faded would emit less.
  EXPECT_GT(wall._particleSystem()->emission.rateOverTimeMultiplier, 19);
}

}  // namespace
}  // namespace battle
