/*
 * Drives a fence boss frame by frame in a small scene with a camera, a player, three fences and a
 * spawner that lists them. The traps are built from code, so the tests can read their trigger,
 * parent and damage directly. They cover repeated volleys, the choice of fences, damage from a
 * weapon touch and the wait while out of view. Times are counted in frames of a sixtieth of a
 * second.
 */
#include "battle/fence_boss_enemy.h"

#include <gtest/gtest.h>

#include <set>

#include "battle/fence.h"
#include "battle/fence_trapper.h"
#include "battle/player.h"
#include "battle/spawn_manager.h"
#include "battle/testing/wave_test_scene.h"
#include "battle/weapon_hit_trigger.h"
#include "engine/core/test_support.h"
#include "engine/path/camera.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"

namespace battle {
namespace {

class FenceBossTest : public ::testing::Test {
 protected:
  FenceBossTest() {
    player = e->CreateObject("Player").AddComponent<Player>();
    engine::GameObject& cam = e->CreateObject("Camera");
    // The boss attacks only in view of the main camera, so the camera carries its tag and looks at
    // the origin, close to where the fences stand.
    cam.SetTag(engine::Camera::kMainCameraTag);
    cam.transform().SetPosition({0, 30, -30});
    cam.transform().LookAt({0, 0, 0});
    cam.AddComponent<engine::Camera>();
    for (int i = 0; i < 3; ++i)
      e->Instantiate([&, i](engine::GameObject& g) {
        // Places the three fences at x = -4, 0 and 4.
        g.transform().SetPosition({i * 4.f - 4, 0, 5});
        fences.push_back(g.AddComponent<Fence>());
        auto* box = g.AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
      }, nullptr, "Fence" + std::to_string(i));
    // The camp's fences reach the boss through the spawner, as the camp builder hands them over.
    spawner = e->CreateObject("Spawner").AddComponent<SpawnManager>();
    for (Fence* f : fences) spawner->fences.emplace_back(f);
    e->Instantiate([&](engine::GameObject& g) {
      boss = g.AddComponent<FenceBossEnemy>();
      boss->enemyStats = testing::Stats(1000, 0, 3);
      boss->effectTimer.Timer = 0.5f;
      boss->effectResetCooldown = 4;
      boss->attackSpawnCount = 5;  // more than there are fences
      boss->fenceTrapperTemplate = [](engine::GameObject& t) {
        auto* trap = t.AddComponent<FenceTrapper>();
        auto* zone = t.AddComponent<engine::SphereCollider>();
        zone->isTrigger = true;
        // The zone starts disabled because landing is what enables it; finding it enabled later
        // shows that the trap has arrived.
        zone->SetEnabled(false);
        trap->DamageTrigger = zone;
        trap->ball = &t.CreateChild("Ball");
      };
    }, nullptr, "Boss");
    e->Step();
  }
  std::vector<FenceTrapper*> Traps() { return e->FindObjectsOfType<FenceTrapper>(); }

  engine::test::TestEngine e;
  Player* player = nullptr;
  std::vector<Fence*> fences;
  SpawnManager* spawner = nullptr;
  FenceBossEnemy* boss = nullptr;
};

TEST_F(FenceBossTest, AVolleyTrapsEachFenceOnceAndTheNextDisarmsItFirst) {
  e->RunFrames(40);  // the first volley at 0.5 s
  // Five throws were asked for, but a fence is aimed at once per volley, so three traps result.
  // The set below shows that their fences differ.
  ASSERT_EQ(boss->TrapperList.size(), 3u);
  std::set<Fence*> trapped;
  for (auto& t : boss->TrapperList) trapped.insert(t->AttachedFence.Get());
  EXPECT_EQ(trapped.size(), 3u);
  e->RunFrames(70);  // the jump takes 1 s
  for (auto& t : boss->TrapperList) {
    EXPECT_EQ(t->transform().parent(), &t->AttachedFence->transform());
    EXPECT_TRUE(t->DamageTrigger->enabled());
    EXPECT_EQ(t->Damage, 3);
  }
  // The next volley empties TrapperList, so the references are copied; each turns empty once its
  // trap is destroyed.
  std::vector<engine::Ref<FenceTrapper>> first = boss->TrapperList;
  // The cooldown of 4 s puts the second volley near frame 275. After this run about 350 frames
  // have passed, so the old traps are a little over 1 s into their 2 s of disarming and still
  // exist; the 130 frames further down outlast the rest.
  e->RunFrames(60 * 4);  // the next volley
  EXPECT_EQ(boss->TrapperList.size(), 3u);
  for (auto& old : first) {
    if (old) {
      EXPECT_FALSE(old->DamageTrigger->enabled());  // disarmed, going within 2 s
    }
  }
  e->RunFrames(60 * 2 + 10);
  for (auto& old : first) EXPECT_FALSE(old);
}

TEST_F(FenceBossTest, OnlyTheCampsFencesAreAimedAtAndAGoneFenceIsSkipped) {
  Fence* stray = e->CreateObject("StrayFence").AddComponent<Fence>();  // in the scene, not in the camp
  // The spawner still lists the destroyed fence, so the boss has to skip the empty reference,
  // which leaves two targets.
  e->Destroy(&fences[2]->gameObject());
  e->Step();
  e->RunFrames(40);
  ASSERT_EQ(boss->TrapperList.size(), 2u);
  for (auto& t : boss->TrapperList) {
    EXPECT_NE(t->AttachedFence.Get(), stray);
    EXPECT_TRUE(t->AttachedFence);
  }
}

TEST_F(FenceBossTest, ATrapHurtsTheCampWhenAWeaponTouchesIt) {
  // Enough frames for the first volley and its one-second jump.
  e->RunFrames(40 + 70);
  ASSERT_FALSE(boss->TrapperList.empty());
  FenceTrapper* trap = boss->TrapperList[0].Get();
  engine::GameObject& weapon = e->CreateObject("Weapon");
  weapon.AddComponent<WeaponHitTrigger>();
  auto* c = weapon.AddComponent<engine::SphereCollider>();
  c->isTrigger = true;
  // Called directly, so no physics contact is needed; the component on the weapon's object is what
  // makes the touch count.
  trap->OnTriggerEnter(*c);
  EXPECT_FLOAT_EQ(player->Health(), 97);
  engine::GameObject& other = e->CreateObject("Other");
  auto* c2 = other.AddComponent<engine::SphereCollider>();
  // This object has no WeaponHitTrigger, so the health stays as it was.
  trap->OnTriggerEnter(*c2);
  EXPECT_FLOAT_EQ(player->Health(), 97);
}

TEST_F(FenceBossTest, OutOfViewTheBossWaitsThreeSecondsBeforeTryingAgain) {
  e->FindObjectOfType<engine::Camera>()->gameObject().SetActive(false);
  e->RunFrames(40);
  EXPECT_TRUE(boss->TrapperList.empty());
  // The timer runs out after about 31 frames, is set to 3 and counts down again for the other 9: 3
  // - 9/60 = 2.85. The tolerance allows for three frames either way.
  EXPECT_NEAR(boss->effectTimer.Timer, 3 - (40 - 31) / 60.f, 0.05f);
}

}  // namespace
}  // namespace battle
