#pragma once
// Stats of one enemy kind (a data asset shared by the wave groups that spawn it); remote
// configuration may overwrite them at run time.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/storage/json_bind.h"

namespace battle {

struct EnemyStats {
  float Health = 0;
  float Speed = 0;   // units per second
  float Damage = 0;  // health percent taken from the player per strike
  int Level = 0;
  int GoldDrop = 0;
  int XpDrop = 0;
};

inline void from_json(const nlohmann::json& j, EnemyStats& s) {
  engine::GetIf(j, "Health", s.Health);
  engine::GetIf(j, "Speed", s.Speed);
  engine::GetIf(j, "Damage", s.Damage);
  engine::GetIf(j, "Level", s.Level);
  engine::GetIf(j, "GoldDrop", s.GoldDrop);
  engine::GetIf(j, "XpDrop", s.XpDrop);
}

// Stats a level cannot be played with: an enemy that dies unhit or walks backwards.
inline std::string AssetProblem(const EnemyStats& s) {
  if (!(s.Health > 0)) return "Health must be above 0";
  if (!(s.Speed >= 0) || !(s.Damage >= 0)) return "Speed and Damage must not be negative";
  if (s.Level < 0 || s.GoldDrop < 0 || s.XpDrop < 0) return "Level, GoldDrop and XpDrop must not be negative";
  return {};
}

inline void to_json(nlohmann::json& j, const EnemyStats& s) {
  j = {{"Health", s.Health}, {"Speed", s.Speed},       {"Damage", s.Damage},
       {"Level", s.Level},   {"GoldDrop", s.GoldDrop}, {"XpDrop", s.XpDrop}};
}

}  // namespace battle
