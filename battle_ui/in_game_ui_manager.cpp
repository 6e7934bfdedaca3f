/*
 * Reaches the level's main screen and gem counter on demand and settles how the level ends.
 * SuccessGame and FailGame share the isContinueOrFailed_ latch: the first to set it fixes outcome_
 * and which end panel opens. A win waits in a routine before opening its panel, while a loss goes
 * straight through Fail to the screen.
 */
#include "battle_ui/in_game_ui_manager.h"

#include "battle/dolly_manager.h"
#include "battle/player.h"
#include "battle/tent.h"
#include "battle_ui/in_game_ui.h"
#include "battle_ui/slot_manager.h"
#include "battle_ui/slot_ui.h"
#include "engine/anim/particle_system.h"
#include "engine/core/log.h"
#include "framework/economy/currency_ui.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"

namespace battle_ui {

namespace {
bool DeathDecided() {
  battle::Player* player = battle::Player::Instance();
  return player && player->HasDecidedDeath();
}
}  // namespace

// A miss is not remembered: each later call searches and logs again, and the caller gets null, so
// callers here check the result.
InGameUI* InGameUIManager::InGameUI() {
  if (!inGameUI_) {
    inGameUI_ = GetComponentInChildren<battle_ui::InGameUI>(true);
    if (!inGameUI_) engine::log::Info("InGameUI missing !");
  }
  return inGameUI_.Get();
}

bool InGameUIManager::LeaveForMainMenu() {
  battle_ui::InGameUI* screen = InGameUI();
  if (!screen) return false;
  screen->GoToMainMenu();
  return true;
}

framework::CurrencyUI* InGameUIManager::CurrencyUI() {
  if (!currencyUI_) {
    currencyUI_ = GetComponentInChildren<framework::CurrencyUI>(true);
    if (!currencyUI_) engine::log::Info("CurrencyUI missing !");
  }
  return currencyUI_.Get();
}

battle::ISkillSlots* InGameUIManager::SkillSlots() {
  battle_ui::InGameUI* screen = InGameUI();
  battle_ui::SlotUI* slots = screen ? screen->SlotUI() : nullptr;
  return slots ? slots->SlotManager.Get() : nullptr;
}

void InGameUIManager::Start() { framework::GameManager::StopGameScene(engine::PauseReason::LevelStart); }

void InGameUIManager::SuccessGame(float successPanelDelay) {
  // The last wave may run out while the camp collapses after a death without lives.
  if (DeathDecided()) return;
  if (battle::DollyManager* dolly = battle::DollyManager::Instance()) dolly->SaveGuardiansAnim();
  if (battle::Player* player = battle::Player::Instance())
    if (battle::Tent* tent = player->tent.Get())
      if (engine::ParticleSystem* confetti = tent->confetti.Get()) confetti->Play();
  // The latch sits below the animation and confetti, so a repeated call replays those but cannot
  // start a second routine or turn a loss into a win.
  if (isContinueOrFailed_) return;
  isContinueOrFailed_ = true;
  outcome_ = LevelOutcome::Won;
  StartRoutine(OpenSuccessPanelLater(successPanelDelay));
}

engine::Routine InGameUIManager::OpenSuccessPanelLater(float delay) {
  // Real time keeps the delay running even while the game is stopped.
  co_await engine::WaitSeconds(delay, engine::TimeStream::Real);
  // A death during the delay does not undo the win: the player ignores it once it is declared.
  if (battle_ui::InGameUI* screen = InGameUI()) screen->OpenSuccessPanel();
}

void InGameUIManager::FailGame() {
  if (isContinueOrFailed_) return;
  isContinueOrFailed_ = true;
  Fail();
}

void InGameUIManager::Fail() {
  outcome_ = LevelOutcome::Lost;
  // The fail is recorded even when no screen is found to show it.
  framework::LevelManager::InitLevelFail();
  if (battle_ui::InGameUI* screen = InGameUI()) screen->OpenFailPanel();
}

}  // namespace battle_ui
