#pragma once
// Static access to the "GameSettings" asset (loaded through the engine's asset cache).
#include <memory>

#include "framework/flow/game_settings_so.h"

namespace framework {

class GameSettings {
 public:
  static constexpr const char* SETTINGSFILEPATH = "GameSettings";

  // Null (logged once by the asset loader) when the asset is missing or unreadable.
  static std::shared_ptr<GameSettingsSO> GameSettingsSo();
  // The asset's scene lists, sharing the asset's lifetime; null when the asset is missing.
  static std::shared_ptr<SceneLoadSettingsSO> SelectedSceneLoadSettings();
  static void SetSelectedSceneLoadSettings(const SceneLoadSettingsSO& value);
  // False when the asset is missing.
  static bool IsUsingLevelScene();
  static void SetIsUsingLevelScene(bool value);
};

}  // namespace framework
