#pragma once
// Development scene: a bare spawner. Every `spawnTime` seconds of game time, while fewer than
// `maxSpawn` dummies stand, it starts `spawnAmount` walking dummies on the ring of
// `spawnRadius` around itself, each one to four frames after the last, facing it; they walk
// forward at `enemySpeed` until they reach the spawner or a guardian.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"
#include "framework/core/singleton.h"

namespace devtools {

class TestEnemy;

class TestSpawnerManager : public framework::Singleton<TestSpawnerManager> {
 public:
  engine::Prefab enemyTemplate;  // an object with a TestEnemy
  float enemySpeed = 2;
  float timer = 0;
  float spawnTime = 1;
  int spawnAmount = 3;
  float spawnRadius = 12;
  float maxSpawn = 20;
  std::vector<engine::Ref<TestEnemy>> EnemyList;
  float spawnCount = 0;

  void Update() override;
  // A dummy that reached a guardian: off the list and no longer counted.
  void Remove(TestEnemy& enemy);

 private:
  engine::Routine SpawnBatch();
  void SpawnOne();
};

}  // namespace devtools
