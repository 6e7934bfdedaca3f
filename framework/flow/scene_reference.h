#pragma once
// A scene by its project path ("scenes/B_MainMenu.scene"); Name() is the file name without
// folder and extension ("B_MainMenu"), the name scenes are registered and loaded by.
// In a data asset it is either the path as a text or {"scenePath": "..."}.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace framework {

struct SceneReference {
  std::string scenePath;

  const std::string& ScenePath() const { return scenePath; }
  void SetScenePath(std::string path) { scenePath = std::move(path); }
  std::string Name() const;
  std::string ToString() const { return scenePath; }
  operator std::string() const { return scenePath; }

  // The serialisation callbacks; nothing to do either side.
  void OnBeforeSerialize() {}
  void OnAfterDeserialize() {}
};

void from_json(const nlohmann::json& j, SceneReference& s);
void to_json(nlohmann::json& j, const SceneReference& s);

}  // namespace framework
