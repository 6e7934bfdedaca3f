/*
 * Plays the level as a chain of waves driven by events. The level start loads wave 0 and starts
 * the clock; the clock's end event, after a delay, leads to NextWave, which loads the next wave,
 * brings its boss or asks for the success panel. Meanwhile Update sends batches as routines spread
 * over frames, so a batch can still be running when the wave changes. spawnCount ties the parts
 * together: Place raises it, Kill lowers it, and Update and the running batch both check it
 * against the alive limit. A boss stops the clock, so BossDied moves the level on instead.
 */
#include "battle/spawn_manager.h"

#include <algorithm>
#include <cmath>

#include "battle/base_enemy.h"
#include "battle/boss_track.h"
#include "battle/camera_view.h"
#include "battle/level_screen_hooks.h"
#include "battle/player.h"
#include "battle/spawn_timer.h"
#include "battle/stats_counters.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/path/camera.h"
#include "framework/core/helper.h"
#include "framework/extensions/enumerable_extensions.h"

namespace battle {

ENGINE_STATIC_RESET([] {
  SpawnManager::OnWaveInit.Clear();
});

namespace {
constexpr float kNextWaveDelay = 2;      // game seconds after a wave's clock ends
constexpr float kSuccessPanelDelay = 2;  // real seconds before the success panel
constexpr float kGridScatter = 3;        // spread around a grid spawn point
}  // namespace

void SpawnManager::OnEnable() {
  if (ILevelUpSkills* levelUp = FindLevelUpSkills(engine())) levelUp->PickLevelUpSkills();
  if (ILevelStartSource* source = FindLevelStartSource(engine())) {
    levelStartSource_ = source;
    levelStartToken_ = source->OnLevelStart().Subscribe([this] { InitSpawnSettings(); });
  }
  timeStartedToken_ = SpawnTimer::OnTimeStarted.Subscribe([this] { AllowSpawn(); });
  timeEndedToken_ = SpawnTimer::OnTimeEnded.Subscribe([this] { DelayedNextWave(); });
}

void SpawnManager::OnDisable() {
  // The level screen may already be gone (scene teardown).
  if (ILevelStartSource* source = levelStartSource_.Get()) source->OnLevelStart().Unsubscribe(levelStartToken_);
  levelStartSource_.Reset();
  SpawnTimer::OnTimeStarted.Unsubscribe(timeStartedToken_);
  SpawnTimer::OnTimeEnded.Unsubscribe(timeEndedToken_);
}

void SpawnManager::InitSpawnSettings() {
  if (!WaveStatsSO || WaveStatsSO->Waves.empty()) {
    engine::log::Error("SpawnManager: the level has no waves; nothing to play");
    return;
  }
  // Here the name means the member reference to the scene's timer; in front of :: it means the
  // class, so SpawnTimer::Counting is the static flag.
  if (!SpawnTimer) {
    engine::log::Error("SpawnManager: no wave timer in the scene");
    return;
  }
  StatsCounters::SetWaveCount(0);
  // Wave 0 is loaded without looking at IsBoss, so it plays as a normal wave. Until this line runs
  // currentWaveStats is null and Update does nothing.
  currentWaveStats = WaveStatsSO->Waves[0];
  currentArray2DInt = currentWaveStats->SpawnCountArrays;
  SetSpawnList(currentArray2DInt);
  SpawnTimer->StartTimer(currentWaveStats->WaveTimePeriod);
}

void SpawnManager::NextWave() {
  // Re-arms the end event. The timer keeps counting during the delay before this call, and the set
  // flag is what stops it from ending the same wave again.
  if (SpawnTimer) SpawnTimer->IsTimeEnded = false;
  StatsCounters::SetWaveCount(WaveCount() + 1);
  engine::log::Info("ENDED");

  // The count was just raised, so with 3 waves the third end makes it 3, one past the last index,
  // and the level is won.
  if (WaveCount() >= WaveTotal() && BossCount <= 0) {
    // Won. The clock stops here: left running it would end the last wave again and push
    // the wave count past the number of waves.
    SpawnTimer::Counting = false;
    RequestLevelSuccess(engine(), kSuccessPanelDelay);  // refused when the level is already lost
    return;
  }
  engine::log::Info("BossCount>0");
  if (BossCount > 0) return;
  if (WaveCount() >= WaveTotal()) return;  // only reachable with a boss alive, kept for safety

  currentWaveStats = WaveStatsSO->Waves[static_cast<std::size_t>(WaveCount())];
  currentArray2DInt = currentWaveStats->SpawnCountArrays;
  SetSpawnList(currentArray2DInt);
  engine::log::Info("SetSpawnList");
  // Larger than a usual interval, so the new wave's first batch leaves on the next Update instead
  // of waiting out the interval.
  timer = 9999;

  if (!currentWaveStats->IsBoss) {
    if (SpawnTimer) SpawnTimer->StartTimer(currentWaveStats->WaveTimePeriod);
    return;
  }
  // The first group of a boss wave names the boss. Its percentage is not used here, so a 0 % group
  // still brings one boss and adds no copies to the batches.
  const EnemyGroup* bossGroup = currentWaveStats->EnemyGroups.empty() ? nullptr : &currentWaveStats->EnemyGroups[0];
  if (!bossGroup || !bossGroup->Enemy) {
    engine::log::Error("SpawnManager: boss wave " + std::to_string(WaveCount()) + " has no boss; played as a normal wave");
    if (SpawnTimer) SpawnTimer->StartTimer(currentWaveStats->WaveTimePeriod);
    return;
  }
  BaseEnemy* boss = Spawn(bossGroup->Enemy, bossGroup->EnemyStats);
  if (!boss) {  // already logged: the template has no enemy
    if (SpawnTimer) SpawnTimer->StartTimer(currentWaveStats->WaveTimePeriod);
    return;
  }
  BossCount += 1;
  // Place put the boss among the ordinary enemies. It is taken out so that KillAllEnemy and
  // GetEnemyInsideCam pass it over, but it stays in spawnCount and uses one place of the alive
  // limit.
  std::erase_if(EnemyList, [boss](const engine::Ref<BaseEnemy>& e) { return e.Get() == boss; });
  BossEnemyList.emplace_back(boss);
  BossEnemy = boss;
  SpawnTimer::Counting = false;
  SpawnTimer::Timer = 0;
  boss->gameObject().AddComponent<BossTrack>();
}

void SpawnManager::DelayedNextWave() {
  StartRoutine(framework::Helper::InvokeAction([this] { NextWave(); }, kNextWaveDelay));
}

void SpawnManager::AllowSpawn() {
  engine::log::Info("STARTED");
  IsSpawnAllowed = true;
}

void SpawnManager::Update() {
  if (!currentWaveStats) return;
  timer += engine().time().deltaTime;
  // At the alive limit the timer keeps growing, so once it is past the interval a single death
  // lets the next batch go at once.
  if (timer > currentWaveStats->SpawnTimeInterval && spawnCount < currentWaveStats->MaxAliveLimit) {
    timer = 0;
    StartRoutine(SpawnEnemy());
  }
}

engine::Routine SpawnManager::SpawnEnemy() {
  // The wave is held for the whole batch, even if the next one starts meanwhile.
  std::shared_ptr<WaveStats> wave = currentWaveStats;
  const int limit = wave->MaxAliveLimit;
  // Only the free places are shared out: with 10 alive, a limit of 12 and a batch size of 5, count
  // is 2.
  const int count = std::min(wave->SpawnAmountCount, limit - spawnCount);
  std::size_t c = 0;
  auto& random = engine().random();
  for (std::size_t g = 0; g < wave->EnemyGroups.size(); ++g) {
    const float n = wave->EnemyGroups[g].Percentage / 100.f * static_cast<float>(count);
    for (int j = 0; static_cast<float>(j) < n; ++j) {
      // Each group gets its rounded-up share, so a batch may pass its count; only the alive
      // limit stops it.
      if (spawnCount >= limit) co_return;
      int frames = 0;
      // The bound is drawn anew on each check, so the wait is 1 to 4 frames and short waits are
      // likelier than with a single draw.
      while (frames < random.Range(1, 5)) {
        ++frames;
        co_await engine::NextFrame();
      }
      if (spawnCount >= limit) co_return;  // others may have spawned meanwhile
      const EnemyGroup& group = wave->EnemyGroups[g];
      if (!group.Enemy) {
        engine::log::Error("SpawnManager: enemy kind '" + group.EnemyName + "' has no template; skipped");
        continue;
      }
      // Points into the wave's data and owns nothing, so it is valid only as long as that group
      // is.
      _currentBaseEnemy = &group.Enemy;
      _currentEnemyStats = group.EnemyStats;
      if (_spawnCoordList.empty()) {
        Spawn(group.Enemy, group.EnemyStats);
        continue;
      }
      // NextWave may have rebuilt the list with fewer cells while this batch waited, so the index
      // is clamped again for each enemy. The empty check above keeps size() - 1 from wrapping.
      c = std::min(c, _spawnCoordList.size() - 1);
      // A cell is left only once its count is below 0, so a first cell of 2 takes three enemies
      // (2, 1, 0). The enemy that moves on does not lower the next cell's count, and the last cell
      // takes all the rest.
      if (_spawnCoordList[c].Count < 0)
        c = std::min(c + 1, _spawnCoordList.size() - 1);
      else
        _spawnCoordList[c].Count -= 1;
      const SpawnCoord& cell = _spawnCoordList[c];
      if (engine::GameObject* point = SpawnPointAt(cell.xCoord, cell.yCoord))
        Spawn(group.Enemy, group.EnemyStats, *point);
      else
        Spawn(group.Enemy, group.EnemyStats);
    }
  }
}

engine::GameObject* SpawnManager::SpawnPointAt(int column, int row) const {
  if (column >= 0 && row >= 0 && column < spawnPointColumns && row < spawnPointRows) {
    // With 5 columns, column 1 of row 2 is index 2 * 5 + 1 = 11. The list may be shorter than the
    // grid, hence the second check.
    std::size_t i = static_cast<std::size_t>(row * spawnPointColumns + column);
    if (i < spawnPoints.size())
      if (engine::GameObject* p = spawnPoints[i].Get()) return p;
  }
  // Logged once per manager, since a missing point would otherwise repeat for every enemy sent
  // there.
  if (!missingPointLogged_) {
    engine::log::Error("SpawnManager: no spawn point at (" + std::to_string(column) + ", " + std::to_string(row) +
                       "); enemies there come on the ring");
    missingPointLogged_ = true;
  }
  return nullptr;
}

engine::Vector2 SpawnManager::RandomOnUnitCircle() {
  auto& random = engine().random();
  engine::Vector2 p;
  // Points in the corners of the square are thrown away. Normalizing them too would favour the
  // diagonals; this way all directions are equally likely.
  do {
    p = {random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
  } while (p.x * p.x + p.y * p.y > 1.f);
  return p.Normalized();
}

BaseEnemy* SpawnManager::Spawn(const engine::Prefab& enemyTemplate, const std::shared_ptr<EnemyStats>& stats) {
  engine::Vector2 d = RandomOnUnitCircle();
  engine::Vector3 position = transform().position() + engine::Vector3::right() * d.x * spawnRadius +
                             engine::Vector3::forward() * d.y * spawnRadius;
  return Place(enemyTemplate, stats, position);
}

BaseEnemy* SpawnManager::Spawn(const engine::Prefab& enemyTemplate, const std::shared_ptr<EnemyStats>& stats,
                               engine::GameObject& point) {
  engine::Vector2 d = RandomOnUnitCircle();
  // The direction has length 1, so the enemy stands exactly kGridScatter from the point, at the
  // point's height.
  engine::Vector3 position = point.transform().position() + engine::Vector3::right() * d.x * kGridScatter +
                             engine::Vector3::forward() * d.y * kGridScatter;
  return Place(enemyTemplate, stats, position);
}

BaseEnemy* SpawnManager::Place(const engine::Prefab& enemyTemplate, const std::shared_ptr<EnemyStats>& stats,
                               engine::Vector3 position) {
  engine::GameObject& object = engine().Instantiate(
      [&enemyTemplate, position](engine::GameObject& o) {
        enemyTemplate(o);
        // Set after the template has run, so it overrides a position the template gives.
        o.transform().SetPosition(position);
      },
      nullptr, "Enemy");
  BaseEnemy* enemy = object.GetComponent<BaseEnemy>();
  if (!enemy) {
    engine::log::Error("SpawnManager: an enemy template without an enemy component; removed");
    engine().Destroy(&object);
    return nullptr;
  }
  // Enemies of a group share one stats object; a change made through one shows in all.
  enemy->enemyStats = stats ? stats : std::make_shared<EnemyStats>();
  if (!enemy->_tent) enemy->_tent = tentTarget;
  spawnCount += 1;
  EnemyList.emplace_back(enemy);
  object.transform().LookAt(transform().position());
  return enemy;
}

void SpawnManager::SetSpawnList(const IntGrid& grid) {
  // The counts are copies that SpawnEnemy uses up, so the wave's own grid stays intact. Cells are
  // served row by row, and those of 0 or less are left out.
  _spawnCoordList.clear();
  for (int y = 0; y < grid.rows; ++y)
    for (int x = 0; x < grid.columns; ++x)
      if (int v = grid.At(x, y); v > 0) _spawnCoordList.push_back({v, x, y});
}

// Call it once for each spawned enemy, bosses included, as each call frees a place under the alive
// limit. It also sweeps out references to destroyed enemies.
void SpawnManager::Kill(BaseEnemy& enemy) {
  spawnCount -= 1;
  std::erase_if(EnemyList, [&enemy](const engine::Ref<BaseEnemy>& e) { return e.Get() == &enemy || !e; });
}

void SpawnManager::KillAllEnemy() {
  auto list = EnemyList;  // deaths may edit the list
  for (auto& e : list)
    if (BaseEnemy* enemy = e.Get()) enemy->StartDeath();
}

bool SpawnManager::IsBossComing() const {
  if (!WaveStatsSO) return false;
  std::size_t next = static_cast<std::size_t>(WaveCount()) + 1;
  return WaveCount() >= 0 && next < WaveStatsSO->Waves.size() && WaveStatsSO->Waves[next]->IsBoss;
}

BaseEnemy* SpawnManager::GetEnemyInsideCam() {
  // Shuffling in place makes the pick random among the visible enemies, so nothing may rely on the
  // order of EnemyList.
  framework::EnumerableExtensions::Shuffle(EnemyList);
  engine::Camera* camera = engine::Camera::main(engine());
  if (!camera) return nullptr;
  for (auto& e : EnemyList)
    if (BaseEnemy* enemy = e.Get())
      if (IsInsideCamera(*camera, enemy->transform().position())) return enemy;
  return nullptr;
}

BaseEnemy* SpawnManager::FirstLivingBoss() const {
  for (auto& b : BossEnemyList)
    if (BaseEnemy* boss = b.Get())
      if (!boss->IsDead()) return boss;
  return nullptr;
}

void SpawnManager::BossDied(BaseEnemy&) {
  BossCount -= 1;
  // Must come before NextWave, which turns the clock off again on a win or for another boss. The
  // boss count drops first because NextWave stops while one is alive.
  SpawnTimer::Counting = true;
  NextWave();
}

}  // namespace battle
