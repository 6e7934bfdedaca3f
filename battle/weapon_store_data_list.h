#pragma once
// All weapons' store and battle records, the same weapons in the same order (a data asset).
// In JSON each entry is either the name of its own asset ("weapons/axe_store") or the record
// itself; entries by name share the named asset.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/weapon_in_game_stat_data.h"
#include "battle/weapon_store_data.h"

namespace battle {

struct WeaponStatDatas;
struct WeaponPriceDatas;

struct WeaponStoreDataList {
  std::vector<std::shared_ptr<WeaponStoreData>> WeaponStoreDatas;
  std::vector<std::shared_ptr<WeaponInGameStatData>> WeaponInGameStatDataList;
  // Entries of the file that could not be used (their names, or their place); an empty record
  // stands in for each so both lists stay aligned. Not authored.
  std::vector<std::string> unusableEntries;

  // Remote "weapon-ingame-data-list": for weapon i and level j, power and length from remote
  // weapon i, level j, for the pairs the remote list has; the others keep their values.
  void ApplyRemoteStats(const WeaponStatDatas& remote);
  // Remote "weapon-price-data-list": weapon i takes the price list of remote entry i, or of
  // the last entry when the remote list is shorter. An entry without prices is skipped
  // (logged), so that weapon keeps its own list: an empty list would be read past later.
  void ApplyRemotePrices(const WeaponPriceDatas& remote);
};

void from_json(const nlohmann::json& j, WeaponStoreDataList& l);
// Every weapon needs both records, each of them usable.
std::string AssetProblem(const WeaponStoreDataList& l);

}  // namespace battle
