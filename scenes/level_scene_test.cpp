#include "scenes/level_scene.h"

#include <gtest/gtest.h>

#include "battle/dolly_manager.h"
#include "battle/patrol_layout.h"
#include "battle/patrol_manager.h"
#include "battle/patrol_movement.h"
#include "battle/player.h"
#include "devtools/debug_console_options.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/test_support.h"
#include "engine/path/camera.h"
#include "engine/path/smooth_path.h"
#include "engine/platform/debug_console.h"
#include "framework/core/developer_switch.h"

namespace {

TEST(LevelSceneTest, ALevelSceneHasThePlayerAndThePatrolOnTheCampPath) {
  engine::test::TestEngine e;
  scenes::RegisterLevelScenes(*e, 21);
  // The map names levels by number; level 1 is scene 0.
  EXPECT_TRUE(e->HasScene("B_LevelScene_0"));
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

  engine::log::Capture log;
  battle::PatrolLayout missing = battle::LoadPatrolLayout(*e, "levels/no_such_camp");
  EXPECT_EQ(missing.waypoints.size(), 16u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "built-in ring"));
}

}  // namespace

namespace {

// The camp camera's place in a level, with or without the developer switch.
struct CameraPlace {
  engine::Vector3 position, forward;
};
CameraPlace CampCameraPlace(bool developerSwitch, float addDistance) {
  engine::test::TestEngine e;
  framework::DeveloperSwitch::Set(developerSwitch);
  devtools::DebugConsoleOptions::Register(*e);
  scenes::RegisterLevelScenes(*e, 1);
  EXPECT_TRUE(e->LoadSceneAsync(scenes::LevelSceneName(1)));
  EXPECT_TRUE(e->RunUntil([] { return battle::DollyManager::Instance() != nullptr; }, 30));
  e->Step();
  EXPECT_EQ(devtools::DebugConsoleController::Instance() != nullptr, developerSwitch);
  auto& console = engine::platform::DebugConsole::Of(*e);
  if (developerSwitch && addDistance != 0) {
    console.SetNumber("PlayCamDistance", *console.GetNumber("PlayCamDistance") + addDistance);
    e->Step();
  }
  engine::Camera* camera = engine::Camera::main(*e);
  EXPECT_NE(camera, nullptr);
  if (!camera) return {};
  return {camera->transform().position(), camera->transform().forward()};
}

}  // namespace

TEST(LevelSceneTest, WithTheDeveloperSwitchTheConsoleMovesTheCampCameraFromItsOwnPlace) {
  const CameraPlace fixed = CampCameraPlace(false, 0);
  const CameraPlace rig = CampCameraPlace(true, 0);
  EXPECT_NEAR((rig.position - fixed.position).Magnitude(), 0, 1e-3f);  // the same view at first
  EXPECT_NEAR((rig.forward - fixed.forward).Magnitude(), 0, 1e-3f);
  const CameraPlace back = CampCameraPlace(true, 5);
  const engine::Vector3 moved = back.position - fixed.position;
  EXPECT_NEAR(moved.Magnitude(), 5, 1e-2f);
  EXPECT_NEAR(engine::Vector3::Dot(moved.Normalized(), fixed.forward), -1, 1e-3f);  // straight back
}
