#include "battle/stats_counters.h"

#include "battle_ui/stats_ui.h"

namespace battle {

int StatsCounters::KillCount() { return battle_ui::StatsUI::KillCount(); }
void StatsCounters::SetKillCount(int value) { battle_ui::StatsUI::SetKillCount(value); }
int StatsCounters::WaveCount() { return battle_ui::StatsUI::WaveCount(); }
void StatsCounters::SetWaveCount(int value) { battle_ui::StatsUI::SetWaveCount(value); }

}  // namespace battle
