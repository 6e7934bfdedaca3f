/*
 * Reads the scene settings from JSON, each field under a key of its own name, so renaming a key
 * here cuts off existing data assets.
 */
#include "framework/flow/scene_load_settings_so.h"

#include <nlohmann/json.hpp>

#include "engine/storage/json_bind.h"

namespace framework {

void from_json(const nlohmann::json& j, SceneLoadSettingsSO& s) {
  engine::GetIf(j, "splashScene", s.splashScene);
  engine::GetIf(j, "levelSelectScene", s.levelSelectScene);
  engine::GetIf(j, "loadingScene", s.loadingScene);
  engine::GetIf(j, "tutorialScenes", s.tutorialScenes);
  engine::GetIf(j, "gameSceneList", s.gameSceneList);
  engine::GetIf(j, "otherScenes", s.otherScenes);
}

}  // namespace framework
