/*
 * Update runs a timer that starts batches and pushes the listed dummies forward. A batch is a
 * routine spread over several frames, and each dummy joins EnemyList and spawnCount together in
 * SpawnOne. Remove takes it out of both, so the two stay in step.
 */
#include "devtools/dev_scenes/test_spawner_manager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "devtools/dev_scenes/test_enemy.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace devtools {

void TestSpawnerManager::Update() {
  const float dt = engine().time().deltaTime;  // game time
  timer += dt;
  if (timer > spawnTime) {
    timer = 0;
    // The limit is tested when a batch starts, not per dummy: with 19 standing and a limit of 20,
    // a batch of 3 brings the count to 22.
    if (spawnCount < maxSpawn) StartRoutine(SpawnBatch());
  }
  if (spawnCount <= 0) return;
  for (const auto& ref : EnemyList) {
    TestEnemy* enemy = ref.Get();
    // The Ref may have outlived its dummy, and a dummy that reached the spawner stays listed and
    // counted but no longer moves.
    if (!enemy || !enemy->CanWalk) continue;
    engine::Transform& t = enemy->transform();
    t.SetPosition(t.position() + t.forward() * (enemySpeed * dt));
  }
}

engine::Routine TestSpawnerManager::SpawnBatch() {
  auto& random = engine().random();
  for (int i = 0; i < spawnAmount; ++i) {
    // One to four frames apart, as the level's spawner spaces its enemies.
    int frames = 0;
    // The bound is drawn anew on every pass and the upper 5 is excluded. The first pass always
    // waits; after one frame the loop goes on with chance 3/4, after two 1/2, after three 1/4, and
    // after four it must end.
    while (frames < random.Range(1, 5)) {
      ++frames;
      co_await engine::NextFrame();
    }
    SpawnOne();
  }
}

void TestSpawnerManager::SpawnOne() {
  if (!enemyTemplate) {
    engine::log::Error("TestSpawnerManager: no dummy template");
    return;
  }
  const float angle = engine().random().Range(0.f, 2 * std::numbers::pi_v<float>);
  const engine::Vector3 centre = transform().position();
  // Angle 0 with radius 12 puts the dummy 12 along x from the centre, at the same height.
  const engine::Vector3 at = centre + engine::Vector3{std::cos(angle), 0, std::sin(angle)} * spawnRadius;
  engine::GameObject& o = engine().Instantiate(enemyTemplate, nullptr, "TestEnemy");
  o.transform().SetPosition(at);
  o.transform().LookAt({centre.x, at.y, centre.z});
  TestEnemy* enemy = o.GetComponent<TestEnemy>();
  if (!enemy) {
    engine::log::Error("TestSpawnerManager: the dummy template has no TestEnemy");
    engine().Destroy(&o);
    return;
  }
  spawnCount += 1;
  EnemyList.emplace_back(enemy);
}

void TestSpawnerManager::Remove(TestEnemy& enemy) {
  auto it = std::find_if(EnemyList.begin(), EnemyList.end(),
                         [&](const engine::Ref<TestEnemy>& r) { return r.Get() == &enemy; });
  // A dummy that is not listed leaves the count alone, so a repeated call changes nothing.
  if (it == EnemyList.end()) return;
  EnemyList.erase(it);
  spawnCount -= 1;
}

}  // namespace devtools
