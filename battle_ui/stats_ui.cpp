/*
 * Writes the level screen's counters. Between OnEnable and OnDisable, a change in kills, waves,
 * tickets or money raises an event whose handler reads the current value and rewrites its label.
 * Each writer skips a missing label.
 */
#include "battle_ui/stats_ui.h"

#include <string>

#include "battle_ui/pause_button.h"
#include "framework/economy/game_economy.h"
#include "framework/economy/money_formatter.h"
#include "framework/economy/ticket_manager.h"

namespace battle_ui {

using framework::MoneyFormatter;

using battle::StatsCounters;

PauseButton* StatsUI::pauseButton() {
  if (!pauseButton_) pauseButton_ = GetComponentInChildren<PauseButton>(true);
  return pauseButton_.Get();
}

void StatsUI::OnEnable() {
  killToken_ = StatsCounters::onKillCount.Subscribe([this] { WriteKills(); });
  waveToken_ = StatsCounters::onWaveFinished.Subscribe([this] { WriteWave(); });
  ticketToken_ = framework::TicketManager::OnTicketValueChange.Subscribe([this] { WriteTickets(); });
  moneyToken_ = framework::GameEconomy::OnInGameMoneyUpdate.Subscribe([this] { WriteMoney(); });
  subscribed_ = true;
  // Ticket changes made while this was disabled reached no handler, so the label is refreshed
  // here.
  WriteTickets();
}

void StatsUI::OnDisable() {
  // Keeps a disable without a matching enable from removing tokens it does not hold.
  if (!subscribed_) return;
  StatsCounters::onKillCount.Unsubscribe(killToken_);
  StatsCounters::onWaveFinished.Unsubscribe(waveToken_);
  framework::TicketManager::OnTicketValueChange.Unsubscribe(ticketToken_);
  framework::GameEconomy::OnInGameMoneyUpdate.Unsubscribe(moneyToken_);
  subscribed_ = false;
}

void StatsUI::Start() {
  WriteWave();
  // Starts the run's kills at zero; the setter's event writes the label through WriteKills.
  SetKillCount(0);
}

void StatsUI::WriteKills() {
  if (KillCountText) KillCountText->SetText(MoneyFormatter::FormatMoney(KillCount(), ""));
}

void StatsUI::WriteWave() {
  // The count is of finished waves, so 0 shows as WAVE 1.
  if (WaveCountText) WaveCountText->SetText("WAVE " + std::to_string(WaveCount() + 1));
}

void StatsUI::WriteMoney() {
  if (InGameMoneyText) InGameMoneyText->SetText(MoneyFormatter::FormatMoney(framework::GameEconomy::InGameMoney(), ""));
}

void StatsUI::WriteTickets() {
  if (TicketText) TicketText->SetText(MoneyFormatter::FormatMoney(framework::TicketManager::TicketCount(), ""));
}

}  // namespace battle_ui
