#pragma once
// Battle's remote keys: the values of battle/remote_values.h and the data assets the remote
// reader writes for battle (enemy stats, weapon stats and prices).
#include <memory>
#include <vector>

#include "battle/enemy_stats.h"
#include "battle/enemy_stats_list.h"
#include "battle/weapon_store_data_list.h"

namespace services {
class RemoteKeyRegistry;
}

namespace battle {

// The assets one reader writes: its scene settings, each taken from the built-in assets in the
// reader's Awake when the scene left it empty.
struct RemoteAssets {
  static constexpr const char* kEnemyStatOrderAsset = "enemies/enemy_stat_order";  // {"Assets": [names]}
  static constexpr const char* kWeaponStoreDataListAsset = "weapons/weapon_store_data_list";  // when present

  std::vector<std::shared_ptr<EnemyStats>> enemyStatSOList;  // in enemy order
  std::shared_ptr<WeaponStoreDataList> _weaponStoreDataList;

  // The last remote enemy list; empty until one arrives.
  const EnemyStatsList* EnemyStatList() const { return enemyStatList_.get(); }
  void SetEnemyStatList(const EnemyStatsList* list);  // null: none
  void GetStat() const;  // debugging aid: the enemy stat assets as JSON, in yellow

 private:
  std::shared_ptr<const EnemyStatsList> enemyStatList_;
};

// Registers battle's keys, its built-in revive values and its assets; the registry keeps the
// assets alive with the reader.
std::shared_ptr<RemoteAssets> RegisterRemoteKeys(services::RemoteKeyRegistry& keys);

}  // namespace battle
