/*
 * Reads and writes the remote power and length tables as plain nested lists. The outer list goes
 * by weapon and the inner by level, and position is the sole link:
 * WeaponStoreDataList::ApplyRemoteStats copies entry i, level j onto local weapon i, level j.
 */
#pragma once
// The remote "weapon-ingame-data-list": per weapon, per level, power and "lenght" (so spelled
// in the remote format).
//   {"weaponInGameStatDataList": [ {"weaponInGameStatDataList": [ {"power": 10, "lenght": 2}, ... ]}, ... ]}
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/storage/json_bind.h"

namespace battle {

struct WeaponInGameLevelData {
  float power = 0;
  float lenght = 0;
};

struct WeaponInGameLevelDatas {
  std::vector<WeaponInGameLevelData> weaponInGameStatDataList;
};

struct WeaponStatDatas {
  std::vector<WeaponInGameLevelDatas> weaponInGameStatDataList;
};

inline void from_json(const nlohmann::json& j, WeaponInGameLevelData& d) {
  engine::GetIf(j, "power", d.power);
  // The key must keep this spelling to match the remote data; ApplyRemoteStats carries the value
  // into WeaponInGameLevel::length.
  engine::GetIf(j, "lenght", d.lenght);
}
inline void to_json(nlohmann::json& j, const WeaponInGameLevelData& d) { j = {{"power", d.power}, {"lenght", d.lenght}}; }

// Same key as the outer list; the nesting alone tells the two apart.
inline void from_json(const nlohmann::json& j, WeaponInGameLevelDatas& d) {
  engine::GetIf(j, "weaponInGameStatDataList", d.weaponInGameStatDataList);
}
inline void to_json(nlohmann::json& j, const WeaponInGameLevelDatas& d) {
  j = {{"weaponInGameStatDataList", d.weaponInGameStatDataList}};
}

inline void from_json(const nlohmann::json& j, WeaponStatDatas& d) {
  engine::GetIf(j, "weaponInGameStatDataList", d.weaponInGameStatDataList);
}
inline void to_json(nlohmann::json& j, const WeaponStatDatas& d) {
  j = {{"weaponInGameStatDataList", d.weaponInGameStatDataList}};
}

}  // namespace battle
