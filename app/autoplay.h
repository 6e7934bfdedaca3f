#pragma once
// The bot of `camp-patrol --autoplay`: plays level scenes from the stored level on, each
// through its real screen, as a player would (taps to start and to steer, the add, merge and
// income buttons through the interface input), leaves each level through its end panel, and
// reports one line per level. The same seed gives the same lines.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

namespace engine {
class Engine;
}

namespace app {

struct LevelResult {
  int level = 0;          // 1-based level number
  bool finished = false;  // the level ended (won or lost) within the limits
  bool won = false;
  int wavesReached = 0;
  int waveTotal = 0;
  int kills = 0;
  int coins = 0;          // the level's coins at the end
  double gameSeconds = 0; // game time from the start to the decided end
};

// "level 1: won waves=5/5 kills=120 coins=840 game_s=182.4"
std::string FormatResult(const LevelResult& r);

struct AutoplayOptions {
  int levels = 1;
  std::uint64_t seed = 1;
  bool progress = false;             // a progress line on the terminal
  double maxGameSecondsPerLevel = 1800;  // a level that runs longer is reported unfinished
};

class Autoplay {
 public:
  Autoplay(engine::Engine& engine, AutoplayOptions options);

  // Plays the levels; each result goes to onLevel as it ends. False when a level could not be
  // loaded or did not end within the limits.
  bool Run(const std::function<void(const LevelResult&)>& onLevel);

  // The scene played for the stored level: "B_LevelScene_" + (stored level + 1), wrapping
  // over the registered level scenes.
  std::string SceneForStoredLevel(int* levelNumber) const;

 private:
  bool Boot();
  bool PlayOne(LevelResult& result);
  void Progress(const LevelResult& r, bool done);

  engine::Engine& engine_;
  AutoplayOptions options_;
  int levelScenes_ = 0;
  std::chrono::steady_clock::time_point lastProgress_{};
};

// The whole program mode: prints the lines to `out`; returns the exit code.
int RunAutoplay(engine::Engine& engine, const AutoplayOptions& options, std::FILE* out);

}  // namespace app
