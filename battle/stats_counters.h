#pragma once
// The level's kill and wave counters, static for the whole run: enemies raise the kills, the
// spawner sets the wave (its WaveCount is this counter). Each setter stores, then raises its
// event; the level screen's counter display listens.
#include "engine/core/event.h"

namespace battle {

class StatsCounters {
 public:
  static int KillCount() { return killCount_; }
  static void SetKillCount(int value);
  static int WaveCount() { return waveCount_; }
  static void SetWaveCount(int value);

  static inline engine::Event<> onKillCount;
  static inline engine::Event<> onWaveFinished;

 private:
  static inline int killCount_ = 0;
  static inline int waveCount_ = 0;
};

}  // namespace battle
