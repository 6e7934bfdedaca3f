#pragma once
// One level's own data (asset "levels/level_N"): its waves, the spawn grid and ring, the camp
// layout and the trap spots. Wave groups name enemy kinds and stat assets ("enemies/<name>");
// LoadLevelData resolves them into templates and the shared stat assets.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "battle/wave_data.h"
#include "engine/core/math.h"

namespace engine {
class Engine;
}

namespace battle {

class EnemyCatalog;

struct SpawnGridLayout {
  int Columns = 5;
  int Rows = 5;
  float Spacing = 10;  // between neighbouring points, centred on the spawner
};

struct CampLayout {
  int FenceCount = 8;
  float FenceRadius = 5.5f;
  float FenceHeight = 1.4f;
  float FenceThickness = 0.8f;
  engine::Vector3 TentPosition{};
};

struct TrapSpotLayout {
  int Count = 8;
  float Radius = 13;
};

struct LevelData {
  std::string name;
  std::shared_ptr<WaveList> Waves = std::make_shared<WaveList>();
  float SpawnRadius = 24;
  SpawnGridLayout SpawnGrid;
  CampLayout Camp;
  TrapSpotLayout TrapSpots;
};

void from_json(const nlohmann::json& j, SpawnGridLayout& g);
void from_json(const nlohmann::json& j, CampLayout& c);
void from_json(const nlohmann::json& j, TrapSpotLayout& t);
void from_json(const nlohmann::json& j, LevelData& d);
// A level with nothing to fight.
std::string AssetProblem(const LevelData& d);

// The asset name of a level number (1-based): "levels/level_7".
std::string LevelAssetName(int levelNumber);
// The level's data with every enemy group resolved. A missing or broken file is logged and
// gives null; a group whose kind or stats are unknown is logged and dropped from its wave.
std::shared_ptr<LevelData> LoadLevelData(engine::Engine& engine, int levelNumber, const EnemyCatalog& catalog);
// The same for a level asset named outright (the tutorial level's "levels/level_ftue").
std::shared_ptr<LevelData> LoadLevelData(engine::Engine& engine, const std::string& assetName,
                                         const EnemyCatalog& catalog);
// Resolves the groups of a wave list in place (the same rules).
void ResolveWaves(engine::Engine& engine, WaveList& waves, const EnemyCatalog& catalog);

}  // namespace battle
