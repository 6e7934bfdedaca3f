// camp-patrol: runs the game in a window when there is a display (real time, one frame per
// display refresh), else headless on fixed 1/60 s frames; with --autoplay a bot plays the
// levels, and --screenshot writes a frame as a PNG.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/options.h"
#include "battle_ui/level_screen_builder.h"
#include "bots/autoplay.h"
#include "devtools/debug_console_options.h"
#include "devtools/debug_console_screen.h"
#include "devtools/developer_tools.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/net/web_request.h"
#include "engine/render/window.h"
#include "engine/storage/assets.h"
#include "engine/storage/config.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/input.h"
#include "framework/core/developer_switch.h"
#include "scenes/required_assets.h"
#include "scenes/scenes.h"
#include "services/backend/request_queue_system.h"
#include "services/clock/device_clock.h"

namespace {

// How long a clean exit waits, in wall time, for the answers to the posts still out.
constexpr double kExitWaitSeconds = 2;

// Leaving the program is a focus loss for the game: the backend client sends its session
// record and saves its queue, posts still out included. Once their answers are in (or the
// wait is over) the queue is saved again, so the file keeps only records not known to be
// delivered and the next start does not post them twice.
void Leave(engine::Engine& engine) {
  if (engine.hasFocus()) engine.SetFocus(false);
  engine.web().WaitIdle(kExitWaitSeconds);
  engine.Step();
  services::RequestQueueSystem::SaveQueues();
}

// Escape (a phone's back button) in a level opens the pause popup, as its button would.
void PressPause(engine::Engine& engine) {
  if (engine::GameObject* pause = engine.Find(battle_ui::kPauseButtonName))
    engine::ui::Input::Of(engine).ClickObject(*pause);
}

// The authored data the game cannot start without. A wrong assets folder would otherwise
// play levels without waves and end as if all went well.
bool AssetsFolderUsable(const std::filesystem::path& root) {
  std::error_code ec;
  for (const char* file : {"GameSettings.json", "levels/camp.json", "levels/level_1.json", "battle/battle_settings.json"})
    if (!std::filesystem::is_regular_file(root / file, ec)) return false;
  return true;
}

// CAMP_PATROL_START_TIME names another instant for seeded runs.
std::int64_t SeededStart(engine::Engine& engine) {
  const std::optional<std::string> setting = engine.config().Get("CAMP_PATROL_START_TIME");
  if (!setting) return services::DeviceClock::kSeededStartUtcMs;
  if (std::optional<std::int64_t> at = services::DeviceClock::ParseInstant(*setting)) return *at;
  engine::log::Warning("CAMP_PATROL_START_TIME '" + engine::log::Excerpt(*setting) +
                       "' is not an instant (2026-06-01T12:00:00Z or milliseconds); the built-in start is used");
  return services::DeviceClock::kSeededStartUtcMs;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::Options opt = app::ParseOptions(args);
  if (!opt.error.empty()) {
    std::fprintf(stderr, "camp-patrol: %s\n%s", opt.error.c_str(), app::HelpText().c_str());
    return 2;
  }
  if (opt.help) {
    std::fputs(app::HelpText().c_str(), stdout);
    return 0;
  }
  if (const std::filesystem::path assets = engine::Assets::DefaultRoot(); !AssetsFolderUsable(assets)) {
    std::fprintf(stderr, "camp-patrol: no game data in the assets folder '%s' (CAMP_PATROL_ASSETS names another)\n",
                 assets.string().c_str());
    return 1;
  }

  engine::EngineOptions eo;
  eo.dataFolder = engine::ResolveDataFolder(opt.dataDir);
  eo.seed = opt.seed;
  engine::Engine engine(eo);
  // A data file the game cannot run without stops it here, as a wrong assets folder does; the
  // loader has said what is wrong with each file.
  if (const std::vector<engine::AssetFailure> broken = scenes::RequiredAssetFailures(engine); !broken.empty()) {
    std::string files;
    for (const engine::AssetFailure& f : broken) files += (files.empty() ? "" : ", ") + (f.file.empty() ? f.name : f.file);
    std::fprintf(stderr, "camp-patrol: cannot start without its data: %s\n", files.c_str());
    return 1;
  }

  engine::render::Window* window = nullptr;
  if (!opt.headless) {
    engine::render::WindowOptions wo;
    if (opt.window) {
      wo.width = opt.window->first;
      wo.height = opt.window->second;
    }
    // A screenshot run steps fixed frames as fast as it can, so a seed gives the same picture.
    wo.vsync = !opt.screenshot;
    std::string why;
    window = engine::render::Window::Open(engine, wo, &why);
    if (!window) {
      if (opt.screenshot) {
        std::fprintf(stderr, "camp-patrol: --screenshot needs a window: %s\n", why.c_str());
        return 1;
      }
      std::fprintf(stderr, "camp-patrol: %s; running headless\n", why.c_str());
    } else {
      window->onEscape = [&engine] { PressPause(engine); };
      if (opt.debug) window->onConsoleKey = [&engine] { devtools::DebugConsoleScreen::Toggle(engine); };
      if (opt.screenshot) window->RequestScreenshot(*opt.screenshot, opt.frames.value_or(600), true);
    }
  }
  if (opt.debug) {
    framework::DeveloperSwitch::Set(true);
    std::fprintf(stderr,
                 "camp-patrol: developer tools are on (--debug): debug console (DEBUG button, ` or F1), QA panel, "
                 "level list, test scenes\n");
    devtools::DebugConsoleOptions::Register(engine);
    devtools::ConnectToGame();
  }
  scenes::RegisterAll(engine);
  // Fixed-step runs (headless, screenshots, autoplay) would otherwise outrun the network: each
  // frame waits for the answers in flight, so a seed gives the same run on any machine.
  const bool realTime = window && !opt.screenshot && !opt.autoplay;
  engine.SetAwaitWebAnswers(!realTime);
  // The calendar too: daily and shop timers move with the fixed frames, not with the machine.
  // A seeded run starts its calendar at one instant, so its lines are the same at any hour.
  if (!realTime) services::DeviceClock::FollowEngineSteps(opt.seed ? std::optional(SeededStart(engine)) : std::nullopt);

  int status = 0;
  if (opt.autoplay) {
    // Only the per-level lines (and errors) on the terminal.
    engine::log::SetTerminal(engine::log::Terminal::ErrorsOnly);
    bots::AutoplayOptions ao;
    ao.levels = opt.levels.value_or(1);
    ao.seed = engine.random().seed();
    ao.progress = isatty(fileno(stdout)) != 0;
    status = bots::RunAutoplay(engine, ao, stdout);
  } else {
    auto op = engine.LoadSceneAsync(scenes::kFirstScene);
    if (!op) return 1;
    const int frames = opt.frames.value_or(window && !opt.screenshot ? -1 : 600);
    auto last = std::chrono::steady_clock::now();
    int ran = 0;
    while (!engine.quitRequested() && (frames < 0 || ran < frames || (opt.screenshot && !window->screenshotTaken()))) {
      if (realTime) {
        auto now = std::chrono::steady_clock::now();
        // A stall (a dragged window, a debugger) is not played as one huge frame.
        float dt = std::min(std::chrono::duration<float>(now - last).count(), 0.1f);
        last = now;
        engine.Step(dt);
      } else {
        engine.Step();
      }
      ++ran;
    }
    std::string scene = engine.activeScene() ? engine.activeScene()->name() : "none";
    std::printf("camp-patrol: %d frames, %.1f s game time, scene %s, seed %llu\n", ran, engine.time().time,
                scene.c_str(), static_cast<unsigned long long>(engine.random().seed()));
  }
  if (window && opt.screenshot && (!window->screenshotTaken() || window->screenshotFailed())) {
    std::fprintf(stderr, "camp-patrol: the screenshot was not written\n");
    status = 1;
  }
  Leave(engine);
  return status;
}
