#pragma once
// One level of a weapon in battle.
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/math.h"
#include "engine/storage/json_bind.h"

namespace battle {

struct WeaponInGameLevel {
  float power = 0;   // damage of a hit at this level
  float length = 0;  // reach; also the menu camera distance
  std::vector<engine::Color> trailColor;  // gradient keys, evenly spaced
};

inline void from_json(const nlohmann::json& j, WeaponInGameLevel& l) {
  engine::GetIf(j, "power", l.power);
  engine::GetIf(j, "length", l.length);
  if (auto it = j.find("trailColor"); j.is_object() && it != j.end() && it->is_array()) {
    l.trailColor.clear();
    for (const nlohmann::json& c : *it) {
      engine::Color colour;
      engine::GetIf(c, "r", colour.r);
      engine::GetIf(c, "g", colour.g);
      engine::GetIf(c, "b", colour.b);
      engine::GetIf(c, "a", colour.a);
      l.trailColor.push_back(colour);
    }
  }
}

}  // namespace battle
