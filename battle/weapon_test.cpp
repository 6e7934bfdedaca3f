/*
 * Exercises weapons from their level tables up to hits in a running patrol: power and scale per
 * level, critical rolls, one hit per contact, trail cuts on taps, and a missing equipped weapon.
 * Table tests set a level and read BaseDamage straight away. Hit and trail tests change the scene
 * first and then step the engine, because contacts and trail restores are only seen once frames
 * have run. Tests that compare exact hit damage set the critical chance to 0 first.
 */
#include "battle/weapon.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/equipped_weapon.h"
#include "battle/fellow_guardian.h"
#include "battle/testing/patrol_level.h"
#include "battle/testing/target_dummy.h"
#include "battle/weapon_hit_trigger.h"
#include "engine/anim/trail_renderer.h"
#include "engine/path/smooth_path.h"
#include "engine/physics/sphere_collider.h"

using battle::Guardian;
using battle::PatrolState;
using battle::Weapon;
using battle::testing::PatrolLevel;
using battle::testing::TargetDummy;

namespace {

// Five powers from a start level of 2.
std::shared_ptr<battle::WeaponInGameStatData> FivePowers() {
  auto data = std::make_shared<battle::WeaponInGameStatData>();
  for (float p : {10.f, 20.f, 30.f, 40.f, 50.f}) data->WeaponLevelData.push_back({p, 2, {}});
  // With a start level of 2, level 0 reads index 2, which is power 30, and two lower entries
  // remain for negative levels.
  data->InGameStartLevel = 2;
  return data;
}

TEST(WeaponTest, LevelTablesAreReadFromTheStartLevelAndClamped) {
  engine::test::TestEngine e;
  Weapon* w = e->CreateObject("Weapon").AddComponent<Weapon>();
  w->LevelScale = {1, 1.1f, 1.2f, 1.3f};
  w->InitWeapon(FivePowers());
  EXPECT_EQ(w->WeaponLevel, 2);
  EXPECT_EQ(w->WeaponLevelDamageList, (std::vector<float>{10, 20, 30, 40, 50}));
  struct Case {
    int level;
    float power, scale;
  } cases[] = {{0, 30, 1.2f}, {1, 40, 1.3f}, {2, 50, 1.3f}, {3, 50, 1.3f}, {-5, 10, 1}};
  // The index is level + 2, clamped to each table separately. Level 1 reads index 3, giving 40 and
  // 1.3. Level 2 reads power index 4, giving 50, while the four scales are already at their last
  // entry. Level -5 falls to index 0, giving 10 and 1. Running the cases on one weapon also shows
  // that a level replaces the previous values instead of adding to them.
  for (const Case& c : cases) {
    w->SetLevel(c.level);
    EXPECT_FLOAT_EQ(w->BaseDamage.DamagePower, c.power) << c.level;
    EXPECT_FLOAT_EQ(w->transform().localScale().x, c.scale) << c.level;
  }
}

TEST(WeaponTest, GuardianLevelsPickPowersAndTheFellowsMultiplier) {
  PatrolLevel level([](battle::PatrolLayout& camp) {
    // EquipedWeaponData is static, so it belongs to no particular level or rider and has to be set
    // by the test that depends on its numbers.
    battle::EquippedWeapon::EquipedWeaponData = FivePowers();
    camp.guardians.damageMultiplierList = {1, 1, 1.5f, 2, 3};
  });
  level.AddFellow();
  Guardian* fellow = level.Rider(1);
  EXPECT_FLOAT_EQ(fellow->Weapon()->BaseDamage.DamagePower, 30 * 1.f);  // merge level 1: power[0 + 2]
  // The merge level indexes the multipliers directly, while the guardian level used for the power
  // is one less. Merge level 4 therefore gives guardian level 3 and multiplier entry 4, which is
  // 3.
  fellow->SetLevelProperties(4);  // power[3 + 2] clamped to the last, times the level-4 multiplier
  EXPECT_EQ(fellow->GuardianLevel(), 3);
  EXPECT_FLOAT_EQ(fellow->Weapon()->BaseDamage.DamagePower, 50 * 3.f);
  fellow->SetLevelProperties(9);  // past the multipliers too
  EXPECT_FLOAT_EQ(fellow->Weapon()->BaseDamage.DamagePower, 50 * 3.f);

  // The hero follows the player's experience level and never merges.
  Guardian* hero = level.Rider(0);
  // The hero's power is taken without a multiplier: guardian level 0 gives index 2 and 30, and one
  // level up gives index 3 and 40.
  EXPECT_FLOAT_EQ(hero->Weapon()->BaseDamage.DamagePower, 30);
  level.ThePlayer().LevelUp();
  EXPECT_EQ(hero->MergeLevel(), 0);
  EXPECT_EQ(hero->GuardianLevel(), 1);
  EXPECT_FLOAT_EQ(hero->Weapon()->BaseDamage.DamagePower, 40);
}

TEST(WeaponTest, CriticalHitsFollowThePlayersChance) {
  PatrolLevel level;
  Weapon* w = level.Rider(0)->Weapon();
  battle::Player& player = level.ThePlayer();
  const float base = w->BaseDamage.DamagePower;

  // A chance above 1 makes each roll critical whatever number is drawn, and a chance of 0 makes
  // none, so these two loops do not depend on luck.
  player.SetCriticalChance(2);
  for (int i = 0; i < 20; ++i) {
    battle::Damage d = w->CalculateDamage();
    ASSERT_TRUE(d.IsCritical);
    ASSERT_FLOAT_EQ(d.DamagePower, base * player.CriticalDamage());
    ASSERT_EQ(d.Color, w->critDamageColor.ToColor());
  }
  player.SetCriticalChance(0);
  for (int i = 0; i < 200; ++i) ASSERT_FALSE(w->CalculateDamage().IsCritical);
  battle::Damage normal = w->CalculateDamage();
  EXPECT_FLOAT_EQ(normal.DamagePower, base);
  EXPECT_EQ(normal.Color, w->damageColor.ToColor());

  player.SetCriticalChance(0.001f);
  int crits = 0;
  // 20000 rolls at 0.001 give about 20 criticals. The bounds of 3 and 60 are wide enough that
  // ordinary random spread does not fail the test, yet they still catch a chance that is ignored
  // or is off by a factor of ten.
  for (int i = 0; i < 20000; ++i) crits += w->CalculateDamage().IsCritical;
  EXPECT_GT(crits, 3);
  EXPECT_LT(crits, 60);
}

// A stopped patrol with a grown hero, and a dummy enemy that can be moved onto its weapon.
struct HitBench {
  PatrolLevel level;
  TargetDummy* dummy = nullptr;
  engine::GameObject* enemy = nullptr;

  HitBench() {
    // The order matters: growth starts with levelStart, the patrol is stopped, and 0.6 seconds
    // pass so that the weapon has its final size and place before any contact is measured. The
    // dummy is sent away last, so a test starts with no contact.
    level.screen->levelStart.Raise();  // the hero grows to its size
    level.Movement().CanMove = false;
    level.Movement().SetTotalSpeed(0);
    level.ThePlayer().SetCriticalChance(0);
    level.RunSeconds(0.6f);
    enemy = &level.e->CreateObject("Enemy");
    dummy = enemy->AddComponent<TargetDummy>();
    auto* body = enemy->AddComponent<engine::SphereCollider>();
    body->radius = 0.4f;
    Away();
  }
  // Read from the trigger at each call, so the enemy is put where the weapon is now and not where
  // it was when the bench was built.
  engine::Vector3 HitPoint() { return level.Rider(0)->Weapon()->HitTrigger()->transform().position(); }
  void Onto() { enemy->transform().SetPosition(HitPoint()); }
  void Away() { enemy->transform().SetPosition({100, 0, 100}); }
};

TEST(WeaponTest, ATouchedEnemyIsHitOncePerEntry) {
  HitBench b;
  // This frame with the enemy far away shows that the hit counted below comes from the contact.
  b.level.e->Step();
  EXPECT_TRUE(b.dummy->hits.empty());

  b.Onto();
  b.level.RunSeconds(0.5f);
  ASSERT_EQ(b.dummy->hits.size(), 1u) << "staying inside is one hit";
  EXPECT_FLOAT_EQ(b.dummy->hits[0].DamagePower, b.level.Rider(0)->Weapon()->BaseDamage.DamagePower);
  EXPECT_FALSE(b.dummy->hits[0].IsCritical);

  b.Away();
  // The step between leaving and returning is needed: with both moves in the same frame the
  // trigger would find the enemy still inside and see no new entry.
  b.level.e->Step();
  b.Onto();
  b.level.e->Step();
  EXPECT_EQ(b.dummy->hits.size(), 2u) << "leaving and coming back is another";
}

TEST(WeaponTest, AColliderOnAChildOfTheEnemyCountsButADeadEnemyIsIgnored) {
  HitBench b;
  // The dummy's body moves to a child: the hit reaches the parent's IEnemy.
  b.enemy->GetComponent<engine::SphereCollider>()->SetEnabled(false);
  engine::GameObject& limb = b.enemy->CreateChild("Limb");
  limb.AddComponent<engine::SphereCollider>()->radius = 0.4f;
  b.Onto();
  b.level.e->Step();
  EXPECT_EQ(b.dummy->hits.size(), 1u);

  // On the enemy's own collider a dead enemy takes nothing.
  b.Away();
  b.level.e->Step();
  // The limb is switched off so that only the enemy's own collider can touch the weapon. The count
  // must then stay at the 1 from the limb's hit.
  limb.SetActive(false);
  b.enemy->GetComponent<engine::SphereCollider>()->SetEnabled(true);
  b.dummy->dead = true;
  b.Onto();
  b.level.e->Step();
  EXPECT_EQ(b.dummy->hits.size(), 1u);
}

TEST(WeaponTest, ARunningPatrolHitsAnEnemyOnThePathOncePerPass) {
  PatrolLevel level;
  level.screen->levelStart.Raise();
  level.ThePlayer().SetCriticalChance(0);
  level.Movement().CanMove = false;
  level.Movement().SetTotalSpeed(0);
  level.RunSeconds(0.6f);  // the hero has grown
  level.Movement().CanMove = true;
  level.Movement().guardSpeed = 0.5f;  // two seconds a lap
  engine::GameObject& enemy = level.e->CreateObject("Enemy");
  auto* dummy = enemy.AddComponent<TargetDummy>();
  enemy.AddComponent<engine::SphereCollider>()->radius = 0.4f;
  // On the path, a quarter of the way round, at the weapon's height.
  auto* path = level.Dolly()->dollyPath.Get();
  engine::Vector3 at = path->EvaluatePositionAtUnit(0.25f, engine::PathPositionUnits::Normalized);
  // The point on the path gives only the place along the route. Its height is replaced by the
  // trigger's, otherwise the weapon could pass above or below the small sphere.
  at.y = level.Rider(0)->Weapon()->HitTrigger()->transform().position().y;
  enemy.transform().SetPosition(at);
  level.RunSeconds(4.9f);  // a little under two and a half laps
  // The enemy stays in reach for several frames of a pass, so a hit per frame of contact would
  // give a far larger count.
  EXPECT_EQ(dummy->hits.size(), 2u);
}

// Taps from the screen's per-frame input, one a frame.
struct Tapper : engine::Component {
  battle::PatrolMovement* movement = nullptr;
  int left = 0;
  void Update() override {
    // The count is tested before it is lowered, so left = 4 gives exactly four taps, one per
    // Update. With the default of 0 the movement pointer is not touched, so it need only be set
    // before left is.
    if (left-- > 0) movement->Tap();
  }
};

TEST(WeaponTest, TrailCutsRestoreTheLengthEvenWhenTapsOverlap) {
  PatrolLevel level;
  Weapon* w = level.Rider(0)->Weapon();
  engine::TrailRenderer* trail = w->TrailRenderer();
  ASSERT_NE(trail, nullptr);
  EXPECT_FLOAT_EQ(trail->time, w->TrailTime);

  level.Movement().Tap();
  // The cut is immediate, while the length comes back during the next step.
  EXPECT_FLOAT_EQ(trail->time, 0);
  level.e->Step();
  EXPECT_FLOAT_EQ(trail->time, w->TrailTime);

  level.Movement().Tap();
  // At the second tap the trail is already at 0. Restoring whatever length was found at that
  // moment would leave it at 0 for good, so the full TrailTime is expected.
  level.Movement().Tap();  // two in one frame
  level.e->Step();
  EXPECT_FLOAT_EQ(trail->time, w->TrailTime);

  // Taps on consecutive frames: each cut starts before the last one has ended.
  auto* tapper = level.e->CreateObject("Tapper").AddComponent<Tapper>();
  tapper->movement = &level.Movement();
  tapper->left = 4;
  level.RunSeconds(0.2f);
  EXPECT_FLOAT_EQ(trail->time, w->TrailTime);

  // Trails switched off during a pending cut stay off.
  level.Movement().Tap();
  // Here the cut from the tap is still waiting to end, and its restore must not bring back a trail
  // that was switched off in the meantime.
  w->SetTrailTime(false);
  level.RunSeconds(0.1f);
  EXPECT_FLOAT_EQ(trail->time, 0);
}

TEST(WeaponTest, MissingEquippedTemplateIsLoggedNotFatal) {
  engine::test::TestEngine e;
  // The data is static and may still be set by an earlier test, so it is cleared explicitly.
  battle::EquippedWeapon::EquipedWeaponData.reset();
  engine::log::Capture log;
  auto* fellow = e->CreateObject("Fellow").AddComponent<battle::FellowGuardian>();
  fellow->SetWeapon();
  // Setting a level must also work after SetWeapon has found nothing to equip, when Weapon() is
  // null.
  fellow->SetLevelProperties(2);
  EXPECT_EQ(fellow->Weapon(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no equipped weapon"));
}

}  // namespace
