#pragma once
// The "GameSettings" data asset: which scenes exist and in which lists.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "framework/flow/scene_load_settings_so.h"

namespace framework {

struct GameSettingsSO {
  SceneLoadSettingsSO SelectedSceneLoadSettings;
  bool IsUsingLevelScene = false;

  // Write-only and without effect: builds carry no debug switch here.
  void SetIsDebugBuild(bool) {}
};

void from_json(const nlohmann::json& j, GameSettingsSO& s);
// The level scene choice indexes both lists: each needs a scene, and every entry a name.
std::string AssetProblem(const GameSettingsSO& s);

}  // namespace framework
