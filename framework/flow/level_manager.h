#pragma once
// The life cycle of one level: start, complete, fail, their events and the flag that tells
// every gameplay timer whether a level is running (cleared while a popup holds the game).
#include <optional>

#include "engine/core/event.h"

namespace framework {

class LevelManager {
 public:
  static engine::Event<> LevelStart;
  static engine::Event<> LevelComplete;
  static engine::Event<> LevelFail;
  static bool IsLevelPlaying;

  // Level-start record and console line, time scale 1, LevelStart, then playing.
  static void StartLevel();
  // Not playing, level-complete record, attribution milestones, LevelComplete, then the
  // stored level counters advance. The score is ignored.
  static void InitLevelComplete(std::optional<int> score = std::nullopt);
  // Not playing, level-fail record (always with the played level number), LevelFail. No
  // stored counter changes. The score is ignored.
  static void InitLevelFail(std::optional<int> score = std::nullopt);
};

}  // namespace framework
