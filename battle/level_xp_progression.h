#pragma once
// Experience points needed for each in-battle level (a data asset). The player refills it
// from remote configuration when a level opens, so only its existence matters.
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/storage/json_bind.h"

namespace battle {

struct LevelXpProgression {
  std::vector<int> XpValues;
};

inline void from_json(const nlohmann::json& j, LevelXpProgression& p) { engine::GetIf(j, "XpValues", p.XpValues); }

}  // namespace battle
