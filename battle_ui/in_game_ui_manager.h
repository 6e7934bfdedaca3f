#pragma once
// The root of a level's interface and the level's single end: whichever of SuccessGame and
// FailGame comes first decides, the other opens nothing.
#include "battle/level_screen_hooks.h"
#include "battle/skills/skill_slots.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"
#include "framework/core/singleton.h"
#include "shared_ui/level_exit.h"

namespace framework {
class CurrencyUI;
}

namespace battle_ui {

class InGameUI;

enum class LevelOutcome { Playing, Won, Lost };

class InGameUIManager : public framework::Singleton<InGameUIManager>,
                        public battle::ILevelScreen,
                        public shared_ui::ILevelExit,
                        public battle::ISkillSlotsHolder {
 public:
  // The main screen and the gem counter among the children (inactive ones included), found
  // on first use; a missing one is reported on the console.
  battle_ui::InGameUI* InGameUI();
  framework::CurrencyUI* CurrencyUI();
  // The slot manager of the main screen's slot row, or null.
  battle::ISkillSlots* SkillSlots() override;

  // Level won. Every call replays the win animation and the confetti; the first one (before
  // any failure, and never after the player's death was decided) opens the success panel
  // `successPanelDelay` seconds of real time later. A death decided during that delay turns
  // the end into a failure.
  void SuccessGame(float successPanelDelay) override;
  // Level lost: the level-fail record and the fail panel, once.
  void FailGame() override;
  bool IsLevelWon() const override { return outcome_ == LevelOutcome::Won; }
  // The chest runner's back-to-menu button: the main screen's GoToMainMenu.
  bool LeaveForMainMenu() override;

  bool isContinueOrFailed() const { return isContinueOrFailed_; }
  LevelOutcome Outcome() const { return outcome_; }

  void Start() override;

 private:
  engine::Routine OpenSuccessPanelLater(float delay);
  void Fail();
  engine::Ref<battle_ui::InGameUI> inGameUI_;
  engine::Ref<framework::CurrencyUI> currencyUI_;
  bool isContinueOrFailed_ = false;
  LevelOutcome outcome_ = LevelOutcome::Playing;
};

}  // namespace battle_ui
