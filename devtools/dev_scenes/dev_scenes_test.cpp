// The development scenes' components, on their own.
#include <gtest/gtest.h>

#include "battle/fellow_guardian.h"
#include "devtools/dev_scenes/test.h"
#include "devtools/dev_scenes/test_enemy.h"
#include "devtools/dev_scenes/test_spawner_manager.h"
#include "engine/core/engine.h"
#include "engine/core/test_support.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace {

// Builds a kinematic sphere of radius 1, so two bodies overlap when their centres are less than 2
// apart. The dummies are made triggers and the spawner and guardians solid, and contact comes from
// placement alone.
engine::GameObject& Body(engine::Engine& e, const char* name, engine::Vector3 at, bool trigger) {
  engine::GameObject& o = e.CreateObject(name);
  o.transform().SetPosition(at);
  auto* shape = o.AddComponent<engine::SphereCollider>();
  shape->radius = 1;
  shape->isTrigger = trigger;
  o.AddComponent<engine::Rigidbody>()->isKinematic = true;
  return o;
}

// Both guardians stand 0.5 from the dummy and overlap it from the first step, so its trigger can
// fire twice in one step. The count must go from 1 to 0, not to -1.
TEST(DevScenes, TwoGuardiansAtOnceCountADummyOnce) {
  engine::test::TestEngine e;
  auto* spawner = Body(*e, "Spawner", {0, 0, 0}, false).AddComponent<devtools::TestSpawnerManager>();
  spawner->spawnTime = 1000;  // no batches of its own
  engine::GameObject& dummy = Body(*e, "Dummy", {20, 0, 0}, true);
  auto* enemy = dummy.AddComponent<devtools::TestEnemy>();
  // SpawnOne is bypassed here, so the list entry and the count it would have made are set by hand;
  // Remove needs the entry to lower the count.
  spawner->EnemyList.emplace_back(enemy);
  spawner->spawnCount = 1;
  Body(*e, "GuardianA", {20, 0, 0.5f}, false).AddComponent<battle::FellowGuardian>();
  Body(*e, "GuardianB", {20, 0, -0.5f}, false).AddComponent<battle::FellowGuardian>();
  e->Step();
  EXPECT_TRUE(enemy->Dying());
  EXPECT_EQ(spawner->spawnCount, 0.f);
  EXPECT_TRUE(spawner->EnemyList.empty());
  // The Ref turns false once the object is destroyed, while `dummy` and `enemy` must not be
  // touched after that.
  engine::Ref<engine::GameObject> gone(&dummy);
  for (int i = 0; i < 20; ++i) e->Step();  // 0.2 s of shrinking, then it is destroyed
  EXPECT_FALSE(gone);
  EXPECT_EQ(spawner->spawnCount, 0.f);
}

// At distance 1 the dummy overlaps the spawner, which ends its walk but does not start the
// shrinking.
TEST(DevScenes, ADummyStopsAtTheSpawnerAndAnEmptyWeaponListDoesNothing) {
  engine::test::TestEngine e;
  Body(*e, "Spawner", {0, 0, 0}, false).AddComponent<devtools::TestSpawnerManager>()->spawnTime = 1000;
  auto* enemy = Body(*e, "Dummy", {1, 0, 0}, true).AddComponent<devtools::TestEnemy>();
  e->Step();
  EXPECT_FALSE(enemy->CanWalk);
  EXPECT_FALSE(enemy->Dying());

  auto* test = e->CreateObject("Test").AddComponent<devtools::Test>();
  test->ChangeNextWeapon();
  EXPECT_EQ(test->index, 0);
  test->TestMat();  // no floating numbers here: logged, nothing shown
}

}  // namespace
