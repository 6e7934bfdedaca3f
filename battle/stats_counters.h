#pragma once
// The level's kill and wave counters as the battle sees them. They belong to the level
// screen's counter display (battle_ui::StatsUI, static for the whole run); enemies and the
// spawner raise them through here, so the battle needs nothing of the screen's header.
namespace battle {

class StatsCounters {
 public:
  static int KillCount();
  static void SetKillCount(int value);  // stores, then the display's kill event
  static int WaveCount();
  static void SetWaveCount(int value);  // stores, then the display's wave event
};

}  // namespace battle
