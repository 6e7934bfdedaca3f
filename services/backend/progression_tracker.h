#pragma once
// The backend's bookkeeping of levels: its own player level (stored text), per-level try
// counters, the level timer and the guard state of progression records. Game time is the
// engine's scaled time since start-up.
#include <string>

#include "services/backend/level_event.h"

namespace services {

struct ProgressionTracker {
  static inline double CurrentLevelDuration = 0;
  static inline double PausedLevelDuration = 0;
  static inline double PausedTime = 0;
  static inline LevelEvent LastPostedProgressionEvent = LevelEvent::None;
  static inline float LastLevelIncrementTime = -100;
  static inline double LevelStartTime = 0;
  static inline bool IsLevelPlaying = false;

  static std::string GetPlayerLevel();  // "Wexlo_Player_Game_Level", "1" when absent
  static void SetPlayerLevel(const std::string& level);
  static int CurrentLevelTryCount();
  static void IncrementLevelTryCount();

  static void StartLevelDurationRecord();
  static void StopLevelDurationRecord();
  static void CalculateLevelDuration();
  static void HandlePausedTime();  // focus lost
  static void AddPausedDuration();  // focus gained after a Pause record
  static void IncrementPlayerLevel();

  static double GameTime();
};

}  // namespace services
