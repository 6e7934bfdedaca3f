#pragma once
// Rarity of weapons, chests and card rows.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.h"

namespace battle {

enum class Rarity { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };

inline const char* RarityName(Rarity r) {
  switch (r) {
    case Rarity::Common: return "Common";
    case Rarity::Rare: return "Rare";
    case Rarity::Epic: return "Epic";
    case Rarity::Legendary: return "Legendary";
  }
  return "Common";
}

// Authored as a name ("Epic") or its number (2); anything else keeps the value, logged.
inline void from_json(const nlohmann::json& j, Rarity& r) {
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    for (Rarity c : {Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary})
      if (s == RarityName(c)) {
        r = c;
        return;
      }
  } else if (j.is_number_integer()) {
    long long v = j.get<long long>();
    if (v >= 0 && v <= 3) {
      r = static_cast<Rarity>(v);
      return;
    }
  }
  engine::log::Warning("json: unknown rarity " + j.dump() + "; kept " + RarityName(r));
}

inline void to_json(nlohmann::json& j, Rarity r) { j = RarityName(r); }

}  // namespace battle
