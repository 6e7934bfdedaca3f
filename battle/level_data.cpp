/*
 * Turns a level's JSON into a LevelData whose enemy groups point at live objects, in two steps.
 * The from_json functions first read plain values and names; LoadLevelData then has ResolveWaves
 * look those names up as catalog templates and as stat assets from the engine's store. Resolution
 * edits the loaded object in place.
 */
#include "battle/level_data.h"

#include "battle/enemy_catalog.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/assets.h"
#include "engine/storage/json_bind.h"

namespace battle {

void from_json(const nlohmann::json& j, SpawnGridLayout& g) {
  engine::GetIf(j, "Columns", g.Columns);
  engine::GetIf(j, "Rows", g.Rows);
  engine::GetIf(j, "Spacing", g.Spacing);
}

void from_json(const nlohmann::json& j, CampLayout& c) {
  engine::GetIf(j, "FenceCount", c.FenceCount);
  engine::GetIf(j, "FenceRadius", c.FenceRadius);
  engine::GetIf(j, "FenceHeight", c.FenceHeight);
  engine::GetIf(j, "FenceThickness", c.FenceThickness);
  if (j.is_object() && j.contains("TentPosition")) {
    const auto& p = j.at("TentPosition");
    // The size is checked before the elements, so p[2] is in range; [1, 2] or [1, "2", 3] leaves
    // TentPosition unchanged.
    if (p.is_array() && p.size() == 3 && p[0].is_number() && p[1].is_number() && p[2].is_number())
      c.TentPosition = {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
  }
}

void from_json(const nlohmann::json& j, TrapSpotLayout& t) {
  engine::GetIf(j, "Count", t.Count);
  engine::GetIf(j, "Radius", t.Radius);
}

void from_json(const nlohmann::json& j, LevelData& d) {
  engine::GetIf(j, "name", d.name);
  // A fresh list, so reading into d does not alter a WaveList that another LevelData still shares.
  d.Waves = std::make_shared<WaveList>();
  from_json(j, *d.Waves);
  engine::GetIf(j, "SpawnRadius", d.SpawnRadius);
  engine::GetIf(j, "SpawnGrid", d.SpawnGrid);
  engine::GetIf(j, "Camp", d.Camp);
  engine::GetIf(j, "TrapSpots", d.TrapSpots);
}

// An empty result means no problem; wave numbers in the text count from 0.
std::string AssetProblem(const LevelData& d) {
  if (!d.Waves || d.Waves->Waves.empty()) return "Waves holds no wave";
  for (std::size_t w = 0; w < d.Waves->Waves.size(); ++w)
    if (!d.Waves->Waves[w] || d.Waves->Waves[w]->EnemyGroups.empty())
      return "wave " + std::to_string(w) + " has no EnemyGroups";
  return {};
}

std::string LevelAssetName(int levelNumber) { return "levels/level_" + std::to_string(levelNumber); }

// Pointers in waves.Waves must not be null. Links already set are kept, and a wave that loses all
// its groups stays in the list, so wave numbers hold.
void ResolveWaves(engine::Engine& engine, WaveList& waves, const EnemyCatalog& catalog) {
  for (std::size_t w = 0; w < waves.Waves.size(); ++w) {
    WaveStats& wave = *waves.Waves[w];
    std::erase_if(wave.EnemyGroups, [&](EnemyGroup& g) {
      if (!g.Enemy) g.Enemy = catalog.Template(g.EnemyName);
      if (!g.EnemyStats && !g.EnemyStatsName.empty())
        g.EnemyStats = engine.assets().Load<EnemyStats>("enemies/" + g.EnemyStatsName);
      if (g.Enemy && g.EnemyStats) return false;
      engine::log::Error("waves: " + waves.name + " wave " + std::to_string(w) + ": group '" + g.EnemyName + "' / '" +
                         g.EnemyStatsName + "' cannot be resolved; dropped");
      return true;
    });
  }
}

std::shared_ptr<LevelData> LoadLevelData(engine::Engine& engine, int levelNumber, const EnemyCatalog& catalog) {
  return LoadLevelData(engine, LevelAssetName(levelNumber), catalog);
}

std::shared_ptr<LevelData> LoadLevelData(engine::Engine& engine, const std::string& name, const EnemyCatalog& catalog) {
  std::shared_ptr<LevelData> data = engine.assets().Load<LevelData>(name);
  if (!data) return nullptr;
  // Named before resolving, because ResolveWaves prints this name in its errors.
  if (data->Waves->name.empty()) data->Waves->name = name;
  ResolveWaves(engine, *data->Waves, catalog);
  // Only logged: the level is still returned, so a non-null result may have no waves.
  if (data->Waves->Waves.empty()) engine::log::Error("waves: " + name + " has no waves");
  return data;
}

}  // namespace battle
