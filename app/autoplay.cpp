#include "app/autoplay.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "battle/spawn_manager.h"
#include "battle_ui/in_game_ui.h"
#include "battle_ui/in_game_ui_manager.h"
#include "battle_ui/level_bot.h"
#include "battle_ui/stats_ui.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/current_level_saver.h"
#include "framework/game_economy.h"
#include "framework/game_manager.h"
#include "framework/haptic_manager.h"
#include "scenes/level_scene.h"
#include "scenes/scenes.h"
#include "services/analytics/analytics_manager.h"
#include "services/remote/remote_config_manager.h"

namespace app {

namespace {
constexpr int kLevelSceneCount = 21;  // registered when the program has none
constexpr int kLoadFrames = 60 * 30;  // a scene load that takes longer has failed
constexpr int kHandOverFrames = 60 * 60;
}  // namespace

std::string FormatResult(const LevelResult& r) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "level %d: %s waves=%d/%d kills=%d coins=%d game_s=%.1f", r.level,
                !r.finished ? "unfinished" : r.won ? "won" : "lost", r.wavesReached, r.waveTotal, r.kills, r.coins,
                r.gameSeconds);
  return buf;
}

Autoplay::Autoplay(engine::Engine& engine, AutoplayOptions options) : engine_(engine), options_(options) {}

std::string Autoplay::SceneForStoredLevel(int* levelNumber) const {
  const int stored = std::max(0, framework::CurrentLevelSaver::Load());
  const int n = levelScenes_ > 0 ? stored % levelScenes_ + 1 : stored + 1;
  if (levelNumber) *levelNumber = stored + 1;
  return scenes::LevelSceneName(n);
}

bool Autoplay::Boot() {
  if (!engine_.HasScene(scenes::LevelSceneName(1))) scenes::RegisterLevelScenes(engine_, kLevelSceneCount);
  levelScenes_ = 0;
  while (engine_.HasScene(scenes::LevelSceneName(levelScenes_ + 1))) ++levelScenes_;

  if (!engine_.LoadSceneAsync(scenes::kFirstScene)) return false;
  engine_.RunUntil([this] { return engine_.activeScene() && engine_.activeScene()->name() == scenes::kFirstScene; },
                   kLoadFrames);
  // The first scene hands over (to the menu or a level) once start-up has settled; the bot
  // takes the game from there, so nothing loads a scene under a level it plays.
  engine_.RunUntil(
      [this] {
        auto* analytics = engine_.FindObjectOfType<services::AnalyticsManager>();
        return !analytics || analytics->handedOver();
      },
      kHandOverFrames);
  engine_.Step();
  // The first scene's managers that a level leans on (levels are left through the scene
  // loader; prices come from the remote values); stood up here when the scene lacks them.
  engine::GameObject& managers = engine_.persistentScene().CreateObject("AutoplayManagers");
  if (!framework::GameManager::Instance()) managers.AddComponent<framework::GameManager>();
  if (!engine_.FindObjectOfType<framework::HapticManager>()) managers.AddComponent<framework::HapticManager>();
  if (!engine_.FindObjectOfType<services::RemoteConfigManager>())
    managers.AddComponent<services::RemoteConfigManager>();
  return true;
}

void Autoplay::Progress(const LevelResult& r, bool done) {
  if (!options_.progress) return;
  if (done) {
    std::fputs("\r\033[K", stdout);
    return;
  }
  // The display only: a few updates a second of wall time, whatever the game's speed.
  const auto now = std::chrono::steady_clock::now();
  if (now - lastProgress_ < std::chrono::milliseconds(100)) return;
  lastProgress_ = now;
  std::fprintf(stdout, "\r\033[Klevel %d  wave %d/%d  kills %d  coins %d  game %.0fs", r.level, r.wavesReached,
               r.waveTotal, r.kills, r.coins, r.gameSeconds);
  std::fflush(stdout);
}

bool Autoplay::PlayOne(LevelResult& result) {
  int levelNumber = 0;
  const std::string name = SceneForStoredLevel(&levelNumber);
  result = LevelResult{};
  result.level = levelNumber;

  // The level just left may have asked for a scene of its own: let that load finish first.
  framework::GameManager* gm = framework::GameManager::Instance();
  if (!gm) return false;
  engine_.RunUntil([&] { return !gm->IsLoading(); }, kLoadFrames);
  auto fresh = [&] {
    auto* m = battle_ui::InGameUIManager::Instance();
    return engine_.activeScene() && engine_.activeScene()->name() == name && m && m->InGameUI() &&
           m->Outcome() == battle_ui::LevelOutcome::Playing && !m->InGameUI()->isTyringLoadScene();
  };
  if (!fresh()) {
    gm->LoadSelectedScene(name);
    if (!engine_.RunUntil(fresh, kLoadFrames)) {
      engine::log::Error("autoplay: scene " + name + " did not load");
      return false;
    }
  }

  battle_ui::LevelBot bot(engine_, options_.seed + static_cast<std::uint64_t>(levelNumber));
  double startedAt = -1, endedAt = -1;
  auto snapshot = [&] {
    result.kills = battle_ui::StatsUI::KillCount();
    result.coins = framework::GameEconomy::InGameMoney();
    if (auto* spawner = battle::SpawnManager::Instance()) {
      result.waveTotal = spawner->WaveTotal();
      result.wavesReached = std::min(battle::SpawnManager::WaveCount() + 1, result.waveTotal);
    }
    const double now = endedAt >= 0 ? endedAt : engine_.time().time;
    result.gameSeconds = startedAt >= 0 ? now - startedAt : 0;
  };

  bool pressed = false;
  for (;;) {
    if (engine_.quitRequested()) return false;  // the window was closed
    auto* manager = battle_ui::InGameUIManager::Instance();
    battle_ui::InGameUI* screen = manager ? manager->InGameUI() : nullptr;
    if (!screen) return false;  // the level went away under us
    if (startedAt < 0 && screen->isStarted()) startedAt = engine_.time().time;
    const bool ended = manager->Outcome() != battle_ui::LevelOutcome::Playing;
    if (ended && endedAt < 0) endedAt = engine_.time().time;

    if (!ended) {
      bot.Act();
      if (startedAt >= 0 && engine_.time().time - startedAt > options_.maxGameSecondsPerLevel) {
        snapshot();
        Progress(result, true);
        return false;
      }
    } else if (!pressed) {
      snapshot();
      pressed = bot.LeaveThroughEndPanel();
      if (pressed) {
        result.finished = true;
        result.won = manager->Outcome() == battle_ui::LevelOutcome::Won;
      }
    } else if (screen->isTyringLoadScene()) {
      break;
    }
    if (engine_.time().frameCount % 30 == 0) {
      if (!pressed) snapshot();
      Progress(result, false);
    }
    engine_.Step();
  }
  Progress(result, true);
  return true;
}

bool Autoplay::Run(const std::function<void(const LevelResult&)>& onLevel) {
  if (!Boot()) return false;
  for (int i = 0; i < options_.levels; ++i) {
    LevelResult r;
    const bool ok = PlayOne(r);
    if (r.level > 0 && (ok || r.gameSeconds > 0)) onLevel(r);
    if (!ok) return engine_.quitRequested();  // a closed window is a clean end
  }
  return true;
}

int RunAutoplay(engine::Engine& engine, const AutoplayOptions& options, std::FILE* out) {
  Autoplay bot(engine, options);
  const bool ok = bot.Run([out](const LevelResult& r) {
    std::fprintf(out, "%s\n", FormatResult(r).c_str());
    std::fflush(out);
  });
  return ok ? 0 : 1;
}

}  // namespace app
