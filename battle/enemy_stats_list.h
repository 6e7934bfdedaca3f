/*
 * Wraps the remote stat records in a struct that maps to a JSON object with one array, so reading
 * and writing share the same shape.
 */
#pragma once
// The remote "enemy-stat-list": {"EnemyStats": [ {Health, Speed, Damage, Level, GoldDrop, XpDrop}, ... ]}.
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "battle/enemy_stat_data.h"
#include "engine/storage/json_bind.h"

namespace battle {

struct EnemyStatsList {
  // The member hides the type of the same name inside this struct, so the element type is written
  // through its alias.
  std::vector<EnemyStatData> EnemyStats;

  EnemyStatsList() = default;
  explicit EnemyStatsList(std::vector<EnemyStatData> stats) : EnemyStats(std::move(stats)) {}
};

inline void from_json(const nlohmann::json& j, EnemyStatsList& l) { engine::GetIf(j, "EnemyStats", l.EnemyStats); }
inline void to_json(nlohmann::json& j, const EnemyStatsList& l) { j = {{"EnemyStats", l.EnemyStats}}; }

}  // namespace battle
