#pragma once
// The bot of `camp-patrol --autoplay`: plays the game as a player would. A fresh data folder
// starts in the tutorial level, which it plays following the guidance (TutorialBot);
// from the main menu on:
// In the menu (MenuBot) it spends gems and blueprints on its weapons and starts the
// level of the card the map opened on; in the level (LevelBot) it taps to start
// and to steer and presses the add, merge and income buttons; it leaves each level through
// its end panel, which leads back to the menu, and reports one line per level. The same seed
// gives the same lines.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace engine {
class Engine;
}

namespace bots {

struct LevelResult {
  bool tutorial = false;  // the tutorial level (played before the first level)
  bool challenge = false; // started from the map's challenge card (the level is the one it replays)
  int level = 0;          // 1-based level number
  bool finished = false;  // the level ended (won or lost) within the limits
  bool won = false;
  int wavesReached = 0;
  int waveTotal = 0;
  int kills = 0;
  int coins = 0;          // the level's coins at the end
  double gameSeconds = 0; // game time from the start to the decided end
  std::string weapon;     // the equipped weapon the level was started with
  int weaponLevel = 0;    // its level as the card shows it (1 = just unlocked)
  std::string skills;     // the slotted skills at the end, "Arrow:2,Trap:1"; empty when none
  std::string daily;      // what the menu visit before the level claimed on the daily strip,
                          // "gems:50,chest:Rare"; empty when nothing
  std::string shop;       // what the shop visit before the level took, "chests:2,videos:1,gems:1000"
};

// "level 1: won waves=5/5 kills=120 coins=840 game_s=182.4 weapon=BAT lv=1", then
// " skills=Arrow:2,Trap:1" when skills were taken, then " daily=gems:50,chest:Rare" when the
// menu visit before the level claimed daily rewards, then " shop=chests:2,videos:1,gems:1000"
// when the shop visit before the level took something. The tutorial level's line starts
// "tutorial:" and names no weapon level (its weapon is the tutorial's own); a challenge's line
// starts "challenge level N:" with the level the challenge replays.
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

  static constexpr int kMenuFrames = 60 * 120;  // a menu visit that takes longer has failed

 private:
  bool Boot();
  // From the menu: spends, starts the map's card and waits for its level scene.
  bool StartFromMenu(LevelResult& result);
  bool PlayOne(LevelResult& result);
  // The tutorial level the first scene handed over to, to its end and out to the menu.
  bool PlayTutorial(LevelResult& result);
  // The level on screen, from its start to the load that leaves it.
  bool PlayLevel(LevelResult& result, std::uint64_t seed, bool tutorial);
  bool InTutorial() const;
  bool InMenu() const;
  void Progress(const LevelResult& r, bool done);

  engine::Engine& engine_;
  AutoplayOptions options_;
  std::chrono::steady_clock::time_point lastProgress_{};
  std::map<int, int> attempts_;  // level number to the attempts played so far
};

// The whole program mode: prints the lines to `out`; returns the exit code.
int RunAutoplay(engine::Engine& engine, const AutoplayOptions& options, std::FILE* out);

}  // namespace bots
