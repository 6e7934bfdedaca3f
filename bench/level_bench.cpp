// The speed and memory goals of a headless level (argument: the level number):
//   BM_FrameAtAliveLimit  one frame with the wave's alive limit of enemies on the field, over
//                         ten seconds of play from the moment the limit is reached
//   BM_FrameAtAliveLimitWithSkills  the same with every skill deployed at level 5 (all seven
//                         obtainable skills running side by side, the fire walls lit)
//   BM_FrameWithEnemies   one frame with 100, 1,000 and 10,000 enemies walking on the camp and
//                         hit by a full patrol (a synthetic wave that never dies or harms)
//   BM_HeadlessLevel      a whole level played by the bot (levels 1, 11 and 21); reports game
//                         seconds per wall second and per second of the main thread's processor
//                         time (the steadier figure on a shared machine)
//   BM_WholeGame          a whole autoplay run as `--headless --autoplay --levels 3 --seed 11`
//                         plays it from a fresh data folder: the tutorial, the menu visits and
//                         three levels; reports the stepped (real) seconds per wall second and
//                         per processor second
// and, after the runs, the peak resident memory of the process (getrusage).
//
//   cmake -S . -B build-bench -DCAMP_PATROL_BENCH=ON -DCAMP_PATROL_TESTS=OFF && cmake --build build-bench
//   build-bench/level_bench
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "battle/enemy_stats.h"
#include "battle/patrol_manager.h"
#include "battle/player.h"
#include "battle/skills/obtainable_skill.h"
#include "battle/skills/skill.h"
#include "battle/skills/skill_catalog.h"
#include "battle/spawn_manager.h"
#include "battle/wave_data.h"
#include "battle_ui/add_button.h"
#include "battle_ui/button_handler.h"
#include "battle_ui/in_game_ui.h"
#include "battle_ui/in_game_ui_manager.h"
#include "battle_ui/testing/ui_level.h"
#include "bots/autoplay.h"
#include "bots/level_bot.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/test_support.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "framework/economy/game_economy.h"
#include "framework/effects/haptic_manager.h"
#include "framework/flow/game_manager.h"
#include "framework/ui/panel_manager.h"
#include "scenes/level_scene.h"
#include "scenes/scenes.h"
#include "services/clock/device_clock.h"

namespace {

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A fresh engine on a temporary data folder with level 1 loaded and its screen shown.
struct BenchLevel {
  engine::test::TempFolder folder;
  std::unique_ptr<engine::Engine> engine;

  BenchLevel(int levelNumber, std::uint64_t seed) {
    engine::log::SetTerminal(engine::log::Terminal::Off);
    engine::EngineOptions o;
    o.dataFolder = folder.path();
    o.seed = seed;
    engine = std::make_unique<engine::Engine>(o);
    scenes::RegisterAll(*engine);
    if (!engine->HasScene(scenes::LevelSceneName(levelNumber))) scenes::RegisterLevelScenes(*engine, 21);
    battle_ui::testing::EnsureRunManagers(*engine);
    engine->LoadSceneAsync(scenes::LevelSceneName(levelNumber));
    engine->RunUntil([] { return battle_ui::InGameUIManager::Instance() != nullptr; }, 600);
  }
  bool Ended() const {
    auto* m = battle_ui::InGameUIManager::Instance();
    return !m || m->Outcome() != battle_ui::LevelOutcome::Playing;
  }
};

// Keeps the camp standing, so a measurement is never cut short by a lost level.
void Heal() {
  if (battle::Player* p = battle::Player::Instance())
    if (p->Health() < 50) p->IncreaseHealth(50);
}

// Every obtainable skill at level 5, each activated on its own (the level screen's three slots
// could hold only three), and one pick of every consumable; returns the fire-wall card so the
// walls can be kept lit.
battle::Skill* DeployEverySkill(engine::Engine& e) {
  battle::SpawnManager* spawner = battle::SpawnManager::Instance();
  engine::GameObject* holder = spawner ? spawner->SlotSpawn.Get() : nullptr;
  if (!holder) return nullptr;
  battle::Skill* fireWall = nullptr;
  int id = 100;
  for (const battle::SkillTemplate& t : battle::SkillCatalog::All(e)) {
    battle::Skill* skill = battle::Skill::Instantiate(t.Build, t.Name, *holder);
    if (!skill) continue;
    skill->SetType(++id);
    if (dynamic_cast<battle::ObtainableSkill*>(skill)) {
      for (int level = 0; level < 5; ++level) {
        skill->DeactivateSkill();
        skill->SetLevel(skill->Level() + 1);
        skill->ActivateSkill();
      }
    } else {
      skill->InitializeSkill();
    }
    if (t.Type == battle::SkillType::FireWall) fireWall = skill;
  }
  return fireWall;
}

void BM_FrameAtAliveLimit(benchmark::State& state, bool withSkills) {
  BenchLevel level(static_cast<int>(state.range(0)), 7);
  bots::LevelBot bot(*level.engine, 7);
  // Play until the field holds the wave's alive limit.
  auto atLimit = [] {
    auto* s = battle::SpawnManager::Instance();
    return s && s->currentWaveStats && s->spawnCount >= s->currentWaveStats->MaxAliveLimit;
  };
  for (int i = 0; i < 60 * 600 && !atLimit() && !level.Ended(); ++i) {
    Heal();
    bot.Act();
    level.engine->Step();
  }
  if (!atLimit()) {
    state.SkipWithError("the level never reached its alive limit");
    return;
  }
  auto* spawner = battle::SpawnManager::Instance();
  battle::Skill* fireWall = withSkills ? DeployEverySkill(*level.engine) : nullptr;
  if (withSkills && !fireWall) {
    state.SkipWithError("the skills could not be deployed");
    return;
  }
  double alive = 0;
  int frame = 0;
  for (auto _ : state) {
    Heal();
    bot.Act();
    if (fireWall && ++frame % 300 == 0) fireWall->InitializeSkill();  // kept burning
    level.engine->Step();
    alive += spawner->spawnCount;  // the spawner refills what the guardians clear
  }
  if (level.Ended()) state.SkipWithError("the level ended while it was measured");
  state.counters["alive_mean"] = alive / static_cast<double>(state.iterations());
  state.counters["alive_limit"] = spawner->currentWaveStats ? spawner->currentWaveStats->MaxAliveLimit : 0;
}
BENCHMARK_CAPTURE(BM_FrameAtAliveLimit, plain, false)->Arg(1)->Arg(21)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrameAtAliveLimit, WithSkills, true)->Arg(1)->Arg(21)->Iterations(600)->Unit(benchmark::kMillisecond);

void BM_HeadlessLevel(benchmark::State& state) {
  double gameSeconds = 0, wallSeconds = 0, cpuSeconds = 0;
  for (auto _ : state) {
    BenchLevel level(static_cast<int>(state.range(0)), 11);
    bots::LevelBot bot(*level.engine, 11);
    const double gameStart = level.engine->time().time;
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuSeconds();
    for (int i = 0; i < 60 * 60 * 60 && !level.Ended(); ++i) {
      bot.Act();
      level.engine->Step();
    }
    cpuSeconds += ThreadCpuSeconds() - cpuStart;
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    gameSeconds += level.engine->time().time - gameStart;
  }
  state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
  state.counters["game_s_per_wall_s"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
  state.counters["game_s_per_cpu_s"] = cpuSeconds > 0 ? gameSeconds / cpuSeconds : 0;
}
BENCHMARK(BM_HeadlessLevel)->Arg(1)->Arg(11)->Arg(21)->Unit(benchmark::kMillisecond)->Iterations(3);

// The program's autoplay mode on a fresh data folder, set up the way main() sets it up for
// `--headless --autoplay --levels 3 --seed 11`.
void BM_WholeGame(benchmark::State& state) {
  double realSeconds = 0, wallSeconds = 0, cpuSeconds = 0;
  int levels = 0;
  bool ok = true;
  for (auto _ : state) {
    engine::test::TempFolder folder;
    engine::log::SetTerminal(engine::log::Terminal::Off);
    engine::EngineOptions o;
    o.dataFolder = folder.path();
    o.seed = 11;
    engine::Engine e(o);
    scenes::RegisterAll(e);
    e.SetAwaitWebAnswers(true);
    services::DeviceClock::FollowEngineSteps();
    bots::AutoplayOptions ao;
    ao.levels = static_cast<int>(state.range(0));
    ao.seed = e.random().seed();
    bots::Autoplay bot(e, ao);
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuSeconds();
    ok = bot.Run([&](const bots::LevelResult&) { ++levels; }) && ok;
    cpuSeconds += ThreadCpuSeconds() - cpuStart;
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    realSeconds += e.time().unscaledTime;
  }
  if (!ok) state.SkipWithError("the run stopped before its levels were played");
  state.counters["levels"] = static_cast<double>(levels) / static_cast<double>(state.iterations());
  state.counters["real_s"] = realSeconds / static_cast<double>(state.iterations());
  state.counters["real_s_per_wall_s"] = wallSeconds > 0 ? realSeconds / wallSeconds : 0;
  state.counters["real_s_per_cpu_s"] = cpuSeconds > 0 ? realSeconds / cpuSeconds : 0;
}
BENCHMARK(BM_WholeGame)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(3);

// How the cost of a frame grows with the field: n enemies walking on the camp and hit by a full
// patrol. A synthetic wave in the level scene: the wave's own spawning is held, and n enemies
// of its first kind that never die and never harm are placed on the spawn ring at once.
void BM_FrameWithEnemies(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  BenchLevel level(1, 13);
  bots::LevelBot bot(*level.engine, 13);
  // Start, then fill the patrol: coins in hand, fellows bought with the add button until no
  // room is left. Never merged (the bot merges first, and merging frees room), so the patrol
  // fills within the first wave; the bot still answers the start tap and any popup.
  battle::PatrolManager* patrol = nullptr;
  for (int i = 0; i < 60 * 600 && !level.Ended(); ++i) {
    Heal();
    if (framework::GameEconomy::InGameMoney() < 100000) framework::GameEconomy::SetInGameMoney(1000000);
    auto* screen = battle_ui::InGameUIManager::Instance() ? battle_ui::InGameUIManager::Instance()->InGameUI() : nullptr;
    patrol = battle::PatrolManager::Instance();
    auto* s = battle::SpawnManager::Instance();
    if (patrol && !patrol->CanAdd() && patrol->CurrentState() == battle::PatrolState::Running && s &&
        s->currentWaveStats)
      break;
    if (!screen || !screen->isStarted() || framework::PanelManager::CurrentPanel()) {
      bot.Act();
    } else if (battle_ui::AddButton* add = screen->AddButton();
               add && patrol && patrol->CurrentState() == battle::PatrolState::Running && patrol->CanAdd() &&
               add->gameObject().activeInHierarchy() && add->B() && add->B()->IsInteractable() && i % 10 == 0) {
      engine::ui::Input::Of(*level.engine).ClickObject(add->gameObject());
    }
    level.engine->Step();
  }
  auto* spawner = battle::SpawnManager::Instance();
  if (!patrol || patrol->CanAdd() || !spawner || !spawner->currentWaveStats ||
      spawner->currentWaveStats->EnemyGroups.empty()) {
    state.SkipWithError("the patrol never filled up");
    return;
  }
  const battle::EnemyGroup& group = spawner->currentWaveStats->EnemyGroups.front();
  auto stats = std::make_shared<battle::EnemyStats>(group.EnemyStats ? *group.EnemyStats : battle::EnemyStats{});
  stats->Health = 1e12f;
  stats->Damage = 0;
  const engine::Prefab templ = group.Enemy;
  for (int i = 0; i < n; ++i) spawner->Spawn(templ, stats);
  level.engine->Step();
  for (auto _ : state) {
    spawner->timer = 0;  // the wave's own spawning stays held
    Heal();
    level.engine->Step();
  }
  if (level.Ended()) state.SkipWithError("the level ended while it was measured");
  state.counters["enemies"] = spawner->spawnCount;
  state.counters["guardians"] = static_cast<double>(patrol->Guardians().size());
}
BENCHMARK(BM_FrameWithEnemies)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak_rss_mb=%.1f\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
  return 0;
}
