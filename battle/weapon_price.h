#pragma once
// Price of one store level of a weapon: gems and blueprints.
#include <nlohmann/json.hpp>

#include "engine/storage/json_bind.h"

namespace battle {

struct WeaponPrice {
  int gemPrice = 0;
  int requiredCount = 0;  // blueprints
};

inline void from_json(const nlohmann::json& j, WeaponPrice& p) {
  engine::GetIf(j, "gemPrice", p.gemPrice);
  engine::GetIf(j, "requiredCount", p.requiredCount);
}

inline void to_json(nlohmann::json& j, const WeaponPrice& p) {
  j = {{"gemPrice", p.gemPrice}, {"requiredCount", p.requiredCount}};
}

}  // namespace battle
