/*
 * Loads a level scene by name through the engine and checks that the player, one guardian and the
 * camp's path are in place and that the player moves along it; a second test reads the camp layout
 * without a scene. Scenes must be registered before one is loaded, and the battle instances exist
 * only after the engine has run the load, so the first test waits for them before it looks at
 * anything.
 */
#include "scenes/level_scene.h"

#include <gtest/gtest.h>

#include "battle/dolly_manager.h"
#include "battle/patrol_layout.h"
#include "battle/patrol_manager.h"
#include "battle/patrol_movement.h"
#include "battle/player.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/test_support.h"
#include "engine/path/smooth_path.h"

namespace {

TEST(LevelSceneTest, ALevelSceneHasThePlayerAndThePatrolOnTheCampPath) {
  engine::test::TestEngine e;
  scenes::RegisterLevelScenes(*e, 21);
  // The map names levels by number; level 1 is scene 0.
  EXPECT_TRUE(e->HasScene("B_LevelScene_0"));
  // 21 levels take the scene numbers 0 to 20, so number 21 must be unknown.
  EXPECT_TRUE(e->HasScene("B_LevelScene_20"));
  EXPECT_FALSE(e->HasScene("B_LevelScene_21"));
  ASSERT_TRUE(e->LoadSceneAsync(scenes::LevelSceneName(3)));
  ASSERT_TRUE(e->RunUntil([] { return battle::DollyManager::Instance() != nullptr; }, 30));
  e->RunFrames(3);

  ASSERT_NE(battle::Player::Instance(), nullptr);
  battle::DollyManager& dolly = *battle::DollyManager::Instance();
  EXPECT_EQ(dolly.DollyCount(), 1);
  ASSERT_NE(dolly.dollyPath.Get(), nullptr);
  EXPECT_GT(dolly.dollyPath->PathLength(), 30);
  EXPECT_EQ(battle::PatrolManager::Instance()->GuardianList.size(), 1u);
  EXPECT_EQ(battle::Player::Instance()->PlayerGuardian(), battle::PatrolManager::Instance()->Guardians()[0]);
  const float before = battle::PatrolMovement::PlayerPathPosition;
  e->RunSeconds(1);
  // Only a difference is asked for, since a position on a closed path can also fall or wrap round.
  EXPECT_NE(battle::PatrolMovement::PlayerPathPosition, before);
}

TEST(LevelSceneTest, TheCampAssetReadsAndAMissingOneFallsBackToARing) {
  engine::test::TestEngine e;
  battle::PatrolLayout camp = battle::LoadPatrolLayout(*e);
  EXPECT_GE(camp.waypoints.size(), 8u);
  EXPECT_EQ(camp.patrol.patrolCapacity, 8);
  EXPECT_EQ(camp.patrol.trailRendererColors.size(), 8u);
  EXPECT_FLOAT_EQ(camp.guardians.heroBaseScale, 1.25f);
  EXPECT_EQ(camp.movement.rotateTurn, battle::RotateTurn::CounterClockWise);

  // The capture has to stand before the load that logs the error.
  engine::log::Capture log;
  battle::PatrolLayout missing = battle::LoadPatrolLayout(*e, "levels/no_such_camp");
  EXPECT_EQ(missing.waypoints.size(), 16u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "built-in ring"));
}

}  // namespace
