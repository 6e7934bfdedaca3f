#pragma once
// One mark on the piggy bank's bar: where it sits (0..1), the payout multiplier once
// reached, and the bar's colour from there on.
#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/storage/json_bind.h"

namespace menu {

struct PiggyBankThresholdData {
  float thresholdValue = 0;
  float multiplierValue = 0;
  engine::Color color;
};

// A colour is {"r", "g", "b", "a"}, each 0..1; missing channels keep their values.
inline void ReadPiggyColor(const nlohmann::json& j, const char* member, engine::Color& c) {
  if (!j.is_object()) return;
  auto it = j.find(member);
  if (it == j.end() || !it->is_object()) return;
  engine::GetIf(*it, "r", c.r);
  engine::GetIf(*it, "g", c.g);
  engine::GetIf(*it, "b", c.b);
  engine::GetIf(*it, "a", c.a);
}

inline void from_json(const nlohmann::json& j, PiggyBankThresholdData& d) {
  engine::GetIf(j, "thresholdValue", d.thresholdValue);
  engine::GetIf(j, "multiplierValue", d.multiplierValue);
  ReadPiggyColor(j, "color", d.color);
}

}  // namespace menu
