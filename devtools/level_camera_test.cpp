// The camp camera of a level with the developer tools: the debug console moves it.
#include <gtest/gtest.h>

#include "battle/dolly_manager.h"
#include "devtools/debug_console_options.h"
#include "devtools/developer_tools.h"
#include "engine/core/engine.h"
#include "engine/core/test_support.h"
#include "engine/path/camera.h"
#include "engine/platform/debug_console.h"
#include "framework/core/developer_switch.h"
#include "scenes/level_scene.h"

namespace {

// The camp camera's place in a level, with or without the developer switch.
struct CameraPlace {
  // Plain values, so they can be compared after the engine and camera they came from are gone.
  engine::Vector3 position, forward;
};
// Each call loads level 1 in an engine of its own, so the places compared come from separate runs
// and a moved camera cannot affect the next one.
CameraPlace CampCameraPlace(bool developerSwitch, float addDistance) {
  engine::test::TestEngine e;
  devtools::ConnectToGame();
  framework::DeveloperSwitch::Set(developerSwitch);
  devtools::DebugConsoleOptions::Register(*e);
  scenes::RegisterLevelScenes(*e, 1);
  EXPECT_TRUE(e->LoadSceneAsync(scenes::LevelSceneName(1)));
  EXPECT_TRUE(e->RunUntil([] { return battle::DollyManager::Instance() != nullptr; }, 30));
  e->Step();
  EXPECT_EQ(devtools::DebugConsoleController::Instance() != nullptr, developerSwitch);
  auto& console = engine::platform::DebugConsole::Of(*e);
  if (developerSwitch && addDistance != 0) {
    // The distance is added to the option's present value, so the test does not depend on its
    // default. The step that follows lets the change reach the camera.
    console.SetNumber("PlayCamDistance", *console.GetNumber("PlayCamDistance") + addDistance);
    e->Step();
  }
  engine::Camera* camera = engine::Camera::main(*e);
  // ASSERT_NE would need a function returning void, so the failure is recorded here and an empty
  // place is returned.
  EXPECT_NE(camera, nullptr);
  if (!camera) return {};
  return {camera->transform().position(), camera->transform().forward()};
}

}  // namespace

// Three runs are compared: without the switch, with it, and with it plus 5 of distance. The first
// two must give the same view.
TEST(LevelSceneTest, WithTheDeveloperSwitchTheConsoleMovesTheCampCameraFromItsOwnPlace) {
  const CameraPlace fixed = CampCameraPlace(false, 0);
  const CameraPlace rig = CampCameraPlace(true, 0);
  EXPECT_NEAR((rig.position - fixed.position).Magnitude(), 0, 1e-3f);  // the same view at first
  EXPECT_NEAR((rig.forward - fixed.forward).Magnitude(), 0, 1e-3f);
  const CameraPlace back = CampCameraPlace(true, 5);
  const engine::Vector3 moved = back.position - fixed.position;
  EXPECT_NEAR(moved.Magnitude(), 5, 1e-2f);
  // A dot product of -1 between unit vectors means opposite directions, so the camera backed away
  // along its own line of sight.
  EXPECT_NEAR(engine::Vector3::Dot(moved.Normalized(), fixed.forward), -1, 1e-3f);  // straight back
}
