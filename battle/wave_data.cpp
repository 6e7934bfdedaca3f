/*
 * Reads wave lists from JSON, working down from the list to its waves, their enemy groups and the
 * spawn grid. Enemies and their stats are kept here as names only. Malformed grids and a missing
 * wave list end up empty instead of stopping the load.
 */
#include "battle/wave_data.h"

#include "engine/core/log.h"
#include "engine/storage/json_bind.h"

namespace battle {

void from_json(const nlohmann::json& j, IntGrid& g) {
  g = IntGrid{};
  if (!j.is_array()) {
    engine::log::Warning("waves: a spawn grid must be a list of rows; the wave has no grid");
    return;
  }
  std::vector<std::vector<int>> rows;
  std::size_t width = 0;
  for (const auto& r : j) {
    std::vector<int> row;
    // A row that is not a list still counts as an empty row, so the rows after it keep their
    // place. Entries other than positive integers, such as -1 or 2.5, become 0.
    if (r.is_array())
      for (const auto& v : r) row.push_back(v.is_number_integer() && v.get<long long>() > 0 ? v.get<int>() : 0);
    width = std::max(width, row.size());
    rows.push_back(std::move(row));
  }
  if (width == 0) return;
  g.columns = static_cast<int>(width);
  g.rows = static_cast<int>(rows.size());
  // Cells lie row by row: [[1,2],[3]] becomes 2 columns, 2 rows and the cells 1, 2, 3, 0.
  g.cells.assign(width * rows.size(), 0);
  // Short rows are padded with unused cells.
  for (std::size_t y = 0; y < rows.size(); ++y)
    for (std::size_t x = 0; x < rows[y].size(); ++x) g.cells[y * width + x] = rows[y][x];
}

void from_json(const nlohmann::json& j, EnemyGroup& g) {
  engine::GetIf(j, "Enemy", g.EnemyName);
  engine::GetIf(j, "Percentage", g.Percentage);
  engine::GetIf(j, "EnemyStats", g.EnemyStatsName);
}

void from_json(const nlohmann::json& j, WaveStats& w) {
  engine::GetIf(j, "IsBoss", w.IsBoss);
  engine::GetIf(j, "WaveTimePeriod", w.WaveTimePeriod);
  engine::GetIf(j, "MaxAliveLimit", w.MaxAliveLimit);
  engine::GetIf(j, "EnemyGroups", w.EnemyGroups);
  engine::GetIf(j, "SpawnTimeInterval", w.SpawnTimeInterval);
  engine::GetIf(j, "SpawnAmountCount", w.SpawnAmountCount);
  if (j.is_object() && j.contains("SpawnCountArrays")) from_json(j.at("SpawnCountArrays"), w.SpawnCountArrays);
}

void from_json(const nlohmann::json& j, WaveList& l) {
  engine::GetIf(j, "name", l.name);
  // Clearing first means a reused list never keeps waves from an earlier read.
  l.Waves.clear();
  if (!j.is_object() || !j.contains("Waves") || !j.at("Waves").is_array()) return;
  for (const auto& w : j.at("Waves")) {
    auto wave = std::make_shared<WaveStats>();
    from_json(w, *wave);
    l.Waves.push_back(std::move(wave));
  }
}

}  // namespace battle
