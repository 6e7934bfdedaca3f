/*
 * Fills the GameSettings asset from JSON and checks its two level lists, reporting the first
 * problem as text and an empty string when there is none.
 */
#include "framework/flow/game_settings_so.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/storage/json_bind.h"

namespace framework {

void from_json(const nlohmann::json& j, GameSettingsSO& s) {
  engine::GetIf(j, "SelectedSceneLoadSettings", s.SelectedSceneLoadSettings);
  engine::GetIf(j, "IsUsingLevelScene", s.IsUsingLevelScene);
}

namespace {

// Entries count from 0: a gameSceneList whose second scene has no name gives
// "SelectedSceneLoadSettings.gameSceneList entry 1 names no scene".
std::string ListProblem(const std::vector<SceneReference>& list, const char* member) {
  if (list.empty()) return std::string("SelectedSceneLoadSettings.") + member + " holds no scene";
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].Name().empty())
      return std::string("SelectedSceneLoadSettings.") + member + " entry " + std::to_string(i) + " names no scene";
  return {};
}

}  // namespace

std::string AssetProblem(const GameSettingsSO& s) {
  // The tutorial list goes first and hides a problem in the game list until it is mended. The
  // other scenes are not checked.
  if (std::string why = ListProblem(s.SelectedSceneLoadSettings.tutorialScenes, "tutorialScenes"); !why.empty())
    return why;
  return ListProblem(s.SelectedSceneLoadSettings.gameSceneList, "gameSceneList");
}

}  // namespace framework
