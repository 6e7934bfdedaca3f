#pragma once
// The app's options in the debug console: money, levels, weapons, time scale, camera
// placement, win, restart and wiping stored settings. Each acts on what is loaded when it is
// pressed (the menu's gem counter, the map, the level screen) and logs a warning when that is
// missing. Registered only while the developer switch is on.
#include "engine/core/object.h"
#include "engine/path/virtual_camera.h"
#include "framework/core/singleton.h"

namespace engine {
class Engine;
}

namespace devtools {

// The scene's gameplay camera that the camera options move.
class DebugConsoleController : public framework::Singleton<DebugConsoleController> {
 public:
  engine::Ref<engine::VirtualCamera> cineCam;
};

class DebugConsoleOptions {
 public:
  // Lists the options in the engine's debug console; false (and a warning) with the switch off.
  static bool Register(engine::Engine& engine);

  static void ClearStoredSettings();
  static void ADD_1K();
  static void ADD_10K();
  static void UnlockAllLevels();
  static void SuccessGame();
  static void AddInGameMoney_1K();
  static void UnlockAllWeapons();
  static void TimeScaleUp();
  static void TimeScaleDown();
  static void Restart();
};

}  // namespace devtools
