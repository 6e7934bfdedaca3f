#pragma once
// The client's named scene-object templates ("NetworkOfflinePrompt", "CompliancePrompt").
// Built-in layouts are used unless a scene registers its own.
#include <string>

#include "engine/core/game_object.h"

namespace services {

class WexloResources {
 public:
  static void Register(const std::string& name, engine::Prefab prefab);
  // The registered template, else the built-in one; null for an unknown name (logged).
  static const engine::Prefab* Load(const std::string& name);
};

}  // namespace services
