/*
 * Stores the two counters and raises their events, even when a value is unchanged.
 */
#include "battle/stats_counters.h"

#include "engine/core/statics.h"

namespace battle {

ENGINE_STATIC_RESET([] {
  // Cleared first, so zeroing the counters below notifies no old listener.
  StatsCounters::onKillCount.Clear();
  StatsCounters::onWaveFinished.Clear();
  StatsCounters::SetKillCount(0);
  StatsCounters::SetWaveCount(0);
});

void StatsCounters::SetKillCount(int value) {
  killCount_ = value;
  onKillCount.Raise();
}

void StatsCounters::SetWaveCount(int value) {
  waveCount_ = value;
  onWaveFinished.Raise();
}

}  // namespace battle
