#pragma once
// The map's card assets: one record per card and the ordered list of all cards (the map's
// order). As JSON: {"mapCardList": [{"Name": "...", "Description": "...", "MapImage": "..."}]}.
// They sit with the interface hub that hands the list out (UIManager::mapCardManager), below
// the map that shows them and the challenge tool that unlocks them.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/storage/json_bind.h"

namespace framework {

struct MapCardSO {
  bool IsUnlocked = false;  // recomputed from the stored map level whenever the map opens
  std::string Name;
  std::string Description;
  std::string MapImage;  // sprite name
};

struct MapCardManagerSO {
  std::vector<std::shared_ptr<MapCardSO>> mapCardList;
  int Count() const { return static_cast<int>(mapCardList.size()); }
};

inline void from_json(const nlohmann::json& j, MapCardSO& c) {
  engine::GetIf(j, "Name", c.Name);
  engine::GetIf(j, "Description", c.Description);
  engine::GetIf(j, "MapImage", c.MapImage);
}

inline void from_json(const nlohmann::json& j, MapCardManagerSO& m) {
  m.mapCardList.clear();
  if (!j.contains("mapCardList") || !j["mapCardList"].is_array()) return;
  for (const auto& entry : j["mapCardList"]) {
    auto card = std::make_shared<MapCardSO>();
    if (entry.is_object()) from_json(entry, *card);
    m.mapCardList.push_back(std::move(card));
  }
}

// The map needs its levels, the challenge card and the closing card.
inline std::string AssetProblem(const MapCardManagerSO& m) {
  if (m.Count() < 3)
    return "mapCardList holds " + std::to_string(m.Count()) +
           " cards; the map needs at least 3 (levels, the challenge card, the closing card)";
  return {};
}

}  // namespace framework
