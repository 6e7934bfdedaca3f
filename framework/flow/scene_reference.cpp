/*
 * Reduces scene paths to bare scene names and converts references from and to JSON, always writing
 * the plain text form.
 */
#include "framework/flow/scene_reference.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/json_bind.h"

namespace framework {

std::string SceneReference::Name() const {
  // Either separator, since paths come from data authored anywhere.
  std::string_view p = scenePath;
  if (auto slash = p.find_last_of("/\\"); slash != std::string_view::npos) p.remove_prefix(slash + 1);
  // Only the last extension goes, so "a.b.scene" gives "a.b". A dot in first position is kept, so
  // ".scene" stays whole instead of becoming empty.
  if (auto dot = p.find_last_of('.'); dot != std::string_view::npos && dot > 0) p = p.substr(0, dot);
  return std::string(p);
}

void from_json(const nlohmann::json& j, SceneReference& s) {
  if (j.is_string()) {
    s.scenePath = j.get<std::string>();
  } else if (j.is_object()) {
    engine::GetIf(j, "scenePath", s.scenePath);
  } else {
    engine::log::Warning("json: a scene reference must be a path text; left empty");
  }
  s.OnAfterDeserialize();
}

void to_json(nlohmann::json& j, const SceneReference& s) { j = s.scenePath; }

}  // namespace framework
