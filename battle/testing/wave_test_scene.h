#pragma once
// A bare battle scene for tests of the waves, enemies and camp: a level screen recorder, a
// spawner with its wave clock and a tent target, and small enemy templates. The level is
// marked playing; tests step the engine frame by frame.
#include <memory>
#include <string>
#include <vector>

#include "battle/base_enemy.h"
#include "battle/generic_enemy.h"
#include "battle/spawn_manager.h"
#include "battle/spawn_timer.h"
#include "battle/testing/level_screen_recorder.h"
#include "battle/wave_data.h"
#include "engine/core/engine.h"
#include "engine/core/test_support.h"
#include "engine/physics/character_controller.h"
#include "framework/flow/level_manager.h"

namespace battle::testing {

// An enemy with a character controller and one renderer-less model.
inline engine::Prefab TestEnemyTemplate() {
  return [](engine::GameObject& o) {
    auto* enemy = o.AddComponent<GenericEnemy>();
    auto* cc = o.AddComponent<engine::CharacterController>();
    cc->radius = 0.5f;
    cc->height = 1.8f;
    cc->center = {0, 0.9f, 0};
    enemy->modelTemplate = &o.CreateChild("Model");
  };
}

inline std::shared_ptr<EnemyStats> Stats(float health, float speed = 2, float damage = 1, int gold = 0, int xp = 0) {
  auto s = std::make_shared<EnemyStats>();
  s->Health = health;
  s->Speed = speed;
  s->Damage = damage;
  s->Level = 1;
  s->GoldDrop = gold;
  s->XpDrop = xp;
  return s;
}

inline std::shared_ptr<WaveStats> Wave(float seconds, int maxAlive, int perBatch, float interval,
                                       std::vector<std::pair<float, std::shared_ptr<EnemyStats>>> groups,
                                       bool boss = false) {
  auto w = std::make_shared<WaveStats>();
  w->IsBoss = boss;
  w->WaveTimePeriod = seconds;
  w->MaxAliveLimit = maxAlive;
  w->SpawnAmountCount = perBatch;
  w->SpawnTimeInterval = interval;
  for (auto& [percentage, stats] : groups) {
    EnemyGroup g;
    g.Enemy = TestEnemyTemplate();
    g.Percentage = percentage;
    g.EnemyStats = stats;
    w->EnemyGroups.push_back(std::move(g));
  }
  return w;
}

inline IntGrid Grid(std::vector<std::vector<int>> rows) {
  IntGrid g;
  g.rows = static_cast<int>(rows.size());
  g.columns = rows.empty() ? 0 : static_cast<int>(rows[0].size());
  for (auto& r : rows)
    for (int v : r) g.cells.push_back(v);
  return g;
}

struct WaveTestScene {
  engine::test::TestEngine e;
  LevelScreenRecorder* screen = nullptr;
  SpawnManager* spawner = nullptr;
  SpawnTimer* timer = nullptr;
  engine::GameObject* tent = nullptr;

  explicit WaveTestScene(std::shared_ptr<WaveList> waves, std::uint64_t seed = 1, int gridColumns = 0,
                         int gridRows = 0, float spacing = 10)
      : e(seed) {
    screen = e->CreateObject("LevelScreen").AddComponent<LevelScreenRecorder>();
    tent = &e->CreateObject("Tent");
    e->Instantiate(
        [&](engine::GameObject& o) {
          timer = o.AddComponent<SpawnTimer>();
          spawner = o.AddComponent<SpawnManager>();
          spawner->SpawnTimer = timer;
          spawner->WaveStatsSO = std::move(waves);
          spawner->spawnRadius = 20;
          spawner->tentTarget = tent;
          spawner->spawnPointColumns = gridColumns;
          spawner->spawnPointRows = gridRows;
          for (int y = 0; y < gridRows; ++y)
            for (int x = 0; x < gridColumns; ++x) {
              engine::GameObject& p = o.CreateChild("P" + std::to_string(x) + std::to_string(y));
              p.transform().SetPosition({x * spacing - 20, 0, y * spacing - 20});
              spawner->spawnPoints.emplace_back(&p);
            }
        },
        nullptr, "Spawner");
    framework::LevelManager::IsLevelPlaying = true;
  }

  void Start() { screen->levelStart.Raise(); }
  void Seconds(float s) { e->RunFrames(static_cast<int>(s * 60.f + 0.5f)); }
  std::vector<BaseEnemy*> Enemies() const {
    std::vector<BaseEnemy*> out;
    for (auto& r : spawner->EnemyList)
      if (r) out.push_back(r.Get());
    return out;
  }
};

inline std::shared_ptr<WaveList> Waves(std::vector<std::shared_ptr<WaveStats>> list) {
  auto l = std::make_shared<WaveList>();
  l->name = "test";
  l->Waves = std::move(list);
  return l;
}

// A standing enemy (speed 0) at a point, spawned by the level's spawner and counted as an
// ordinary enemy; one frame runs so it has started.
inline BaseEnemy* PlaceEnemy(engine::Engine& e, engine::Vector3 at, float health) {
  BaseEnemy* enemy = SpawnManager::Instance()->Spawn(TestEnemyTemplate(), Stats(health, 0));
  enemy->transform().SetPosition(at);
  e.Step();  // its stats apply when it starts
  return enemy;
}

// The same, counted as a boss.
inline BaseEnemy* PlaceBoss(engine::Engine& e, engine::Vector3 at, float health) {
  BaseEnemy* boss = PlaceEnemy(e, at, health);
  SpawnManager& spawner = *SpawnManager::Instance();
  std::erase_if(spawner.EnemyList, [boss](const engine::Ref<BaseEnemy>& r) { return r.Get() == boss; });
  spawner.BossEnemyList.emplace_back(boss);
  return boss;
}

}  // namespace battle::testing
