#pragma once
// The level screen's counters (kills, wave, coins, tickets) and the static kill and wave
// counters of the whole run, which enemies and the spawner raise. The counters live here;
// the battle reaches them through battle::StatsCounters so it can count without this screen.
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

  // ---- counters for the whole run: each setter stores, then raises its list
  static int KillCount() { return killCount; }
  static void SetKillCount(int value);
  static int WaveCount() { return waveCount; }
  static void SetWaveCount(int value);
  static inline engine::Event<> onKillCount;
  static inline engine::Event<> onWaveFinished;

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
  static inline int killCount = 0;
  static inline int waveCount = 0;
  engine::Ref<PauseButton> pauseButton_;
  engine::EventToken killToken_ = 0, waveToken_ = 0, ticketToken_ = 0, moneyToken_ = 0;
  bool subscribed_ = false;
};

}  // namespace battle_ui
