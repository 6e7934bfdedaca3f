#pragma once
// One entry of the remote enemy stat list: the fields of EnemyStats, in the same order.
#include <nlohmann/json.hpp>

#include "engine/storage/json_bind.h"

namespace battle {

struct EnemyStatData {
  float Health = 0;
  float Speed = 0;
  float Damage = 0;
  int Level = 0;
  int GoldDrop = 0;
  int XpDrop = 0;
};

inline void from_json(const nlohmann::json& j, EnemyStatData& s) {
  engine::GetIf(j, "Health", s.Health);
  engine::GetIf(j, "Speed", s.Speed);
  engine::GetIf(j, "Damage", s.Damage);
  engine::GetIf(j, "Level", s.Level);
  engine::GetIf(j, "GoldDrop", s.GoldDrop);
  engine::GetIf(j, "XpDrop", s.XpDrop);
}

inline void to_json(nlohmann::json& j, const EnemyStatData& s) {
  j = {{"Health", s.Health}, {"Speed", s.Speed},       {"Damage", s.Damage},
       {"Level", s.Level},   {"GoldDrop", s.GoldDrop}, {"XpDrop", s.XpDrop}};
}

}  // namespace battle
