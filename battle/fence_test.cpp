/*
 * Tests a single fence with a mesh child: the clamped count, the easing of the displayed pressure
 * and the shake on a strike. The count is written directly, so no enemies are needed.
 */
#include "battle/fence.h"

#include <gtest/gtest.h>

#include "engine/anim/renderer.h"
#include "engine/core/test_support.h"
#include "engine/tween/tween_system.h"

namespace battle {
namespace {

class FenceTest : public ::testing::Test {
 protected:
  FenceTest() {
    e->Instantiate([&](engine::GameObject& g) {
      fence = g.AddComponent<Fence>();
      auto& mesh = g.CreateChild("Mesh");
      fence->renderer = mesh.AddComponent<engine::MeshRenderer>();
    }, nullptr, "Fence");
    e->Step();
  }
  engine::test::TestEngine e;
  Fence* fence = nullptr;
};

TEST_F(FenceTest, TheStoredCountIsClampedSoLeavingEnemiesCountFromTheClamp) {
  fence->EnemyCount = 7;
  // The step runs Update, which cuts 7 to 5; the two exits then lead to 3, where an unclamped
  // count would give 5.
  e->Step();
  EXPECT_EQ(fence->EnemyCount, 5);
  fence->OnFenceExit.Raise();
  fence->OnFenceExit.Raise();
  e->Step();
  EXPECT_EQ(fence->EnemyCount, 3);
}

TEST_F(FenceTest, ThePressureColourClosesAThirtiethOfTheGapPerFrame) {
  fence->EnemyCount = 2;
  e->Step();
  const float target = 0.224f;  // 2 of 5 enemies, mapped onto 0..0.56
  // One frame closes 2/60 of the gap from 0, so the first value is 0.224 / 30, about 0.0075.
  EXPECT_NEAR(fence->val, target / 30, 1e-5f);
  float before = fence->val;
  e->Step();
  EXPECT_NEAR(fence->val, before + (target - before) / 30, 1e-5f);
  // Each frame leaves 29/30 of the gap, so after 600 frames the remainder is far below the
  // tolerance.
  e->RunFrames(600);
  EXPECT_NEAR(fence->val, target, 1e-3f);
  EXPECT_NEAR(fence->Renderer()->material()->GetFloat(Fence::Lerp), fence->val, 1e-6f);
}

TEST_F(FenceTest, AStrikeShakesTheMeshOnlyWhileHitsAreAllowed) {
  auto& tweens = engine::TweenSystem::Of(*e);
  fence->GetHit();
  EXPECT_TRUE(tweens.IsTweening(fence->Renderer()->gameObject()));
  // One second outlasts the 0.7 s shake, which has to end with the mesh back at its base rotation.
  e->RunFrames(60);
  EXPECT_FALSE(tweens.IsTweening(fence->Renderer()->gameObject()));
  EXPECT_EQ(fence->Renderer()->transform().localRotation(), fence->BaseRotation);
  fence->CanTakeHit = false;  // the camp lies collapsed
  fence->GetHit();
  EXPECT_FALSE(tweens.IsTweening(fence->Renderer()->gameObject()));
}

}  // namespace
}  // namespace battle
