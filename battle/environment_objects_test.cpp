/*
 * Takes a battle level with three fences of different yaw through a collapse and a restore, and
 * checks hits, colliders and mesh rotation after each.
 */
#include "battle/environment_objects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/fence.h"
#include "battle/testing/battle_level.h"
#include "engine/anim/renderer.h"
#include "engine/physics/box_collider.h"

namespace battle {
namespace {

// Angle between two rotations in degrees. The absolute dot product treats q and -q as the same
// rotation, and the cap at 1 keeps a rounding error from leaving the range of acos. For a quarter
// turn the dot is about 0.707, acos gives 0.785 and the result is 90.
float AngleBetween(engine::Quaternion a, engine::Quaternion b) {
  const float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  return 2 * std::acos(std::min(1.f, dot)) * 57.29578f;
}

TEST(Camp, CollapseThenRestoreLeavesEveryFenceAtItsBaseRotationTakingHits) {
  std::vector<Fence*> fences;
  testing::BattleLevel level([&fences](engine::Scene& scene) {
    for (float yaw : {0.f, 90.f, 250.f}) {
      engine::GameObject& g = scene.CreateObject("Fence");
      g.AddComponent<engine::BoxCollider>();
      auto* fence = g.AddComponent<Fence>();
      engine::GameObject& mesh = g.CreateChild("Mesh");
      mesh.transform().SetLocalEulerAngles({0, yaw, 0});
      fence->renderer = mesh.AddComponent<engine::MeshRenderer>();
      fences.push_back(fence);
    }
  });
  level.Start();
  EnvironmentObjects& camp = *EnvironmentObjects::Instance();
  ASSERT_EQ(camp.FenceList.size(), 3u);

  camp.CollapseEnvironment();
  // Outlasts the one-second turn, so the rotation is at rest when it is measured.
  level.RunRealSeconds(1.2f);
  for (Fence* f : fences) {
    EXPECT_FALSE(f->CanTakeHit);
    EXPECT_FALSE(f->Collider()->enabled());
    EXPECT_NEAR(AngleBetween(f->Renderer()->transform().localRotation(), f->BaseRotation), 90, 0.5f);
    // A leftover count on each fence lets the later check show that the restore clears it.
    f->EnemyCount = 3;
  }

  camp.FixEnvironment();
  level.RunRealSeconds(1.2f);
  for (Fence* f : fences) {
    EXPECT_TRUE(f->CanTakeHit);
    EXPECT_TRUE(f->Collider()->enabled());
    EXPECT_EQ(f->EnemyCount, 0);
    EXPECT_NEAR(AngleBetween(f->Renderer()->transform().localRotation(), f->BaseRotation), 0, 0.5f);
  }
}

}  // namespace
}  // namespace battle
