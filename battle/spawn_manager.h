#pragma once
// Runs the level's waves: loads each wave, sends batches of enemies on the wave timer while
// fewer than the wave's alive limit live, spawns the boss of a boss wave and holds the clock
// until it dies, and declares the level won when the last wave has run out and no boss lives.
// Owns the lists of living enemies that skills aim at.
#include <memory>
#include <vector>

#include "battle/stats_counters.h"
#include "battle/wave_data.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"
#include "framework/core/singleton.h"

namespace engine {
class GameObject;
}

namespace battle {

class BaseEnemy;
class Fence;
class SpawnTimer;
class ILevelStartSource;

class SpawnManager : public framework::Singleton<SpawnManager> {
 public:
  // Scene wiring.
  engine::Ref<battle::SpawnTimer> SpawnTimer;
  std::shared_ptr<WaveList> WaveStatsSO;  // challenge mode may replace it
  engine::Ref<engine::GameObject> SlotSpawn;       // holder of obtained skills
  engine::Ref<engine::GameObject> BoomerangSpawn;  // path holder of the boomerang skill
  float spawnRadius = 25;
  // Spawn points, (column, row) as the wave grids; columns x rows, row-major.
  int spawnPointColumns = 0;
  int spawnPointRows = 0;
  std::vector<engine::Ref<engine::GameObject>> spawnPoints;
  std::vector<engine::Ref<engine::GameObject>> TrapTfList;  // trap spots of the trap skill
  std::vector<engine::Ref<Fence>> fences;  // the camp's fences, as the camp was built (the fence boss aims at them)
  // Where enemies walk when the player has no tent set (bare battle scenes).
  engine::Ref<engine::GameObject> tentTarget;

  // State.
  std::shared_ptr<WaveStats> currentWaveStats;
  IntGrid currentArray2DInt;
  int spawnCount = 0;  // spawned enemies alive, bosses included
  bool IsSpawnAllowed = false;
  std::vector<engine::Ref<BaseEnemy>> EnemyList;      // living ordinary enemies
  std::vector<engine::Ref<BaseEnemy>> BossEnemyList;  // spawned bosses; destroyed ones read empty
  std::vector<SpawnCoord> _spawnCoordList;
  const engine::Prefab* _currentBaseEnemy = nullptr;
  std::shared_ptr<EnemyStats> _currentEnemyStats;
  engine::Ref<BaseEnemy> BossEnemy;  // the last boss spawned
  float timer = 999;                 // since the last batch
  int BossCount = 0;                 // bosses alive

  // The current wave; 0 at level start. The same counter as the wave display's.
  static int WaveCount() { return StatsCounters::WaveCount(); }
  static inline engine::Event<> OnWaveInit;  // declared for listeners; never raised

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void InitSpawnSettings();
  void NextWave();
  void DelayedNextWave();
  void AllowSpawn();
  engine::Routine SpawnEnemy();
  BaseEnemy* Spawn(const engine::Prefab& enemyTemplate, const std::shared_ptr<EnemyStats>& stats);
  BaseEnemy* Spawn(const engine::Prefab& enemyTemplate, const std::shared_ptr<EnemyStats>& stats,
                   engine::GameObject& point);
  void SetSpawnList(const IntGrid& grid);
  void Kill(BaseEnemy& enemy);
  void KillAllEnemy();
  bool IsBossComing() const;
  BaseEnemy* GetEnemyInsideCam();
  // The first boss that is still alive, or null (aiming skills fall back on it).
  BaseEnemy* FirstLivingBoss() const;
  void InitWaveProperties() {}
  // A tracked boss has died: the clock resumes and the next wave comes.
  void BossDied(BaseEnemy& boss);

  int WaveTotal() const { return WaveStatsSO ? static_cast<int>(WaveStatsSO->Waves.size()) : 0; }
  // The spawn point of a used grid cell, or null when the scene grid does not have it.
  engine::GameObject* SpawnPointAt(int column, int row) const;

 private:
  BaseEnemy* Place(const engine::Prefab& enemyTemplate, const std::shared_ptr<EnemyStats>& stats,
                   engine::Vector3 position);
  engine::Vector2 RandomOnUnitCircle();

  engine::Ref<ILevelStartSource> levelStartSource_;
  engine::EventToken levelStartToken_ = 0;
  engine::EventToken timeStartedToken_ = 0;
  engine::EventToken timeEndedToken_ = 0;
  mutable bool missingPointLogged_ = false;
};

}  // namespace battle
