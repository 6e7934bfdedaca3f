#pragma once
// The "GameSettings" data asset: which scenes exist and in which lists.
#include <nlohmann/json_fwd.hpp>

#include "framework/flow/scene_load_settings_so.h"

namespace framework {

struct GameSettingsSO {
  SceneLoadSettingsSO SelectedSceneLoadSettings;
  bool IsUsingLevelScene = false;

  // Write-only and without effect: builds carry no debug switch here.
  void SetIsDebugBuild(bool) {}
};

void from_json(const nlohmann::json& j, GameSettingsSO& s);

}  // namespace framework
