#pragma once
// The level's wave records (data assets). A wave names its enemy kinds and stat assets; the
// level loader resolves the names into templates and the shared stat assets.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/enemy_stats.h"
#include "engine/core/game_object.h"

namespace battle {

// A grid of integers, columns by rows, addressed (column, row). Authored as a list of rows.
struct IntGrid {
  int columns = 0;
  int rows = 0;
  std::vector<int> cells;  // row-major

  int At(int column, int row) const { return cells[static_cast<std::size_t>(row * columns + column)]; }
  bool Empty() const { return cells.empty(); }
};
void from_json(const nlohmann::json& j, IntGrid& g);

struct EnemyGroup {
  engine::Prefab Enemy;        // the enemy template, resolved from EnemyName
  float Percentage = 0;        // share of each batch, in percent
  std::shared_ptr<battle::EnemyStats> EnemyStats;  // shared asset, resolved from EnemyStatsName
  std::string EnemyName;       // enemy kind in the data
  std::string EnemyStatsName;  // stat asset in the data
};
void from_json(const nlohmann::json& j, EnemyGroup& g);

struct WaveStats {
  bool IsBoss = false;
  float WaveTimePeriod = 30;  // seconds
  int MaxAliveLimit = 10;     // most enemies alive at once
  std::vector<EnemyGroup> EnemyGroups;  // in a boss wave group 0 is the boss
  float SpawnTimeInterval = 3;  // seconds between batches
  int SpawnAmountCount = 3;     // enemies per batch
  IntGrid SpawnCountArrays;     // per spawn point: enemies before the next point; 0 = unused
};
void from_json(const nlohmann::json& j, WaveStats& w);

struct WaveList {
  std::string name;
  // Shared records: a replacement list (challenge mode) may hold the same waves.
  std::vector<std::shared_ptr<WaveStats>> Waves;
};
void from_json(const nlohmann::json& j, WaveList& l);

// One used spawn point of the current wave.
struct SpawnCoord {
  int Count = 0;   // remaining
  int xCoord = 0;  // column
  int yCoord = 0;  // row
};

}  // namespace battle
