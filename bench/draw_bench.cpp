// The cost of a frame with drawing: the last level at its alive limit in a 540x1170 window on
// SDL's software renderer (under Xvfb, so the figure does not depend on a graphics card).
//   BM_DrawnFrameAtAliveLimit  the whole frame: the game's step, then drawing and presenting
//   BM_DrawOnly                building the draw list and drawing it, without the game's step
// Needs a display:
//   bash scripts/with-xvfb.sh build-bench/draw_bench
// Goal: a drawn frame of the last level under 4 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "battle/player.h"
#include "battle/spawn_manager.h"
#include "battle/wave_data.h"
#include "battle_ui/in_game_ui_manager.h"
#include "battle_ui/testing/ui_level.h"
#include "bots/level_bot.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/test_support.h"
#include "engine/render/draw_list.h"
#include "engine/render/window.h"
#include "scenes/level_scene.h"
#include "scenes/scenes.h"

namespace {

constexpr int kLastLevel = 21;

struct DrawnLevel {
  engine::test::TempFolder folder;
  std::unique_ptr<engine::Engine> engine;
  engine::render::Window* window = nullptr;
  std::unique_ptr<bots::LevelBot> bot;
  std::string error;

  DrawnLevel() {
    engine::log::SetTerminal(engine::log::Terminal::Off);
    engine::EngineOptions o;
    o.dataFolder = folder.path();
    o.seed = 7;
    engine = std::make_unique<engine::Engine>(o);
    engine->screenWidth = 540;
    engine->screenHeight = 1170;
    scenes::RegisterAll(*engine);
    if (!engine->HasScene(scenes::LevelSceneName(kLastLevel))) scenes::RegisterLevelScenes(*engine, kLastLevel);
    battle_ui::testing::EnsureRunManagers(*engine);
    engine->LoadSceneAsync(scenes::LevelSceneName(kLastLevel));
    engine->RunUntil([] { return battle_ui::InGameUIManager::Instance() != nullptr; }, 600);
    bot = std::make_unique<bots::LevelBot>(*engine, 7);
    // Headless up to the alive limit; the window opens for the measured frames.
    for (int i = 0; i < 60 * 600 && !AtLimit() && !Ended(); ++i) {
      Heal();
      bot->Act();
      engine->Step();
    }
    if (!AtLimit()) {
      error = "the level never reached its alive limit";
      return;
    }
    engine::render::WindowOptions wo;
    wo.vsync = false;
    wo.softwareRenderer = true;
    window = engine::render::Window::Open(*engine, wo, &error);
    if (!window) error = "no window (" + error + "); run under scripts/with-xvfb.sh";
  }
  static bool AtLimit() {
    auto* s = battle::SpawnManager::Instance();
    return s && s->currentWaveStats && s->spawnCount >= s->currentWaveStats->MaxAliveLimit;
  }
  static bool Ended() {
    auto* m = battle_ui::InGameUIManager::Instance();
    return !m || m->Outcome() != battle_ui::LevelOutcome::Playing;
  }
  // Keeps the camp standing, so a measurement is never cut short by a lost level.
  static void Heal() {
    if (battle::Player* p = battle::Player::Instance())
      if (p->Health() < 50) p->IncreaseHealth(50);
  }
};

DrawnLevel& Level() {
  static DrawnLevel level;
  return level;
}

void BM_DrawnFrameAtAliveLimit(benchmark::State& state) {
  DrawnLevel& level = Level();
  if (!level.window) {
    state.SkipWithError(level.error.c_str());
    return;
  }
  auto* spawner = battle::SpawnManager::Instance();
  double alive = 0, triangles = 0;
  for (auto _ : state) {
    DrawnLevel::Heal();
    level.bot->Act();
    level.engine->Step();
    alive += spawner->spawnCount;
    triangles += level.window->lastDrawList().worldTriangles();
  }
  if (DrawnLevel::Ended()) state.SkipWithError("the level ended while it was measured");
  state.counters["alive_mean"] = alive / static_cast<double>(state.iterations());
  state.counters["world_triangles"] = triangles / static_cast<double>(state.iterations());
  state.SetLabel(level.window->rendererName());
}
BENCHMARK(BM_DrawnFrameAtAliveLimit)->Iterations(600)->Unit(benchmark::kMillisecond);

void BM_DrawOnly(benchmark::State& state) {
  DrawnLevel& level = Level();
  if (!level.window) {
    state.SkipWithError(level.error.c_str());
    return;
  }
  for (auto _ : state) {
    level.window->Draw(*level.engine);
    level.window->Present();
  }
}
BENCHMARK(BM_DrawOnly)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
