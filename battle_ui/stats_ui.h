#pragma once
// The level screen's counters (kills, wave, coins, tickets). The kill and wave counts of the
// whole run are the battle's (battle::StatsCounters); this display listens to their events.
#include "battle/stats_counters.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace battle_ui {

class PauseButton;

class StatsUI : public engine::Component {
 public:
  // ---- scene fields
  engine::Ref<engine::ui::Text> KillCountText;
  engine::Ref<engine::ui::Text> WaveCountText;
  engine::Ref<engine::ui::Text> InGameMoneyText;
  engine::Ref<engine::ui::Text> TicketText;

  // ---- the run's counters (battle::StatsCounters): each setter stores, then raises its event
  static int KillCount() { return battle::StatsCounters::KillCount(); }
  static void SetKillCount(int value) { battle::StatsCounters::SetKillCount(value); }
  static int WaveCount() { return battle::StatsCounters::WaveCount(); }
  static void SetWaveCount(int value) { battle::StatsCounters::SetWaveCount(value); }

  // The pause button among the children, found on first use.
  PauseButton* pauseButton();

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void WriteKills();
  void WriteWave();
  void WriteMoney();
  void WriteTickets();

 private:
  engine::Ref<PauseButton> pauseButton_;
  engine::EventToken killToken_ = 0, waveToken_ = 0, ticketToken_ = 0, moneyToken_ = 0;
  bool subscribed_ = false;
};

}  // namespace battle_ui
