#pragma once
// The scene lists of the build (inside the "GameSettings" asset).
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "framework/flow/scene_reference.h"

namespace framework {

struct SceneLoadSettingsSO {
  SceneReference splashScene;
  SceneReference levelSelectScene;
  SceneReference loadingScene;
  std::vector<SceneReference> tutorialScenes;
  std::vector<SceneReference> gameSceneList;
  std::vector<SceneReference> otherScenes;
};

void from_json(const nlohmann::json& j, SceneLoadSettingsSO& s);

}  // namespace framework
