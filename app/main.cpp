// camp-patrol: runs the game. Without a window renderer in this build it always runs
// headless on fixed 1/60 s frames; with --autoplay a bot plays the levels.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "app/options.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/net/web_request.h"
#include "engine/storage/data_folder.h"
#include "scenes/scenes.h"

namespace {

// Leaving the program is a focus loss for the game: the backend client sends its session
// record and saves its queue. The last web answers are given a few seconds to arrive.
void Leave(engine::Engine& engine) {
  engine.SetFocus(false);
  engine.web().WaitIdle(5);
  engine.Step();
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
  if (!opt.headless) engine::log::Info("no window renderer in this build: running headless");

  engine::EngineOptions eo;
  eo.dataFolder = engine::ResolveDataFolder(opt.dataDir);
  eo.seed = opt.seed;
  engine::Engine engine(eo);
  scenes::RegisterAll(engine);

  if (opt.autoplay) {
    // Only the per-level lines (and errors) on the terminal.
    engine::log::SetTerminal(engine::log::Terminal::ErrorsOnly);
    app::AutoplayOptions ao;
    ao.levels = opt.levels.value_or(1);
    ao.seed = engine.random().seed();
    ao.progress = isatty(fileno(stdout)) != 0;
    int status = app::RunAutoplay(engine, ao, stdout);
    Leave(engine);
    return status;
  }

  auto op = engine.LoadSceneAsync(scenes::kFirstScene);
  if (!op) return 1;
  const int frames = opt.frames.value_or(600);
  engine.RunFrames(frames);
  Leave(engine);

  std::string scene = engine.activeScene() ? engine.activeScene()->name() : "none";
  std::printf("camp-patrol: %d frames, %.1f s game time, scene %s, seed %llu\n", frames, engine.time().time,
              scene.c_str(), static_cast<unsigned long long>(engine.random().seed()));
  return 0;
}
