#include "framework/flow/game_settings_so.h"

#include <nlohmann/json.hpp>

#include "engine/storage/json_bind.h"

namespace framework {

void from_json(const nlohmann::json& j, GameSettingsSO& s) {
  engine::GetIf(j, "SelectedSceneLoadSettings", s.SelectedSceneLoadSettings);
  engine::GetIf(j, "IsUsingLevelScene", s.IsUsingLevelScene);
}

}  // namespace framework
