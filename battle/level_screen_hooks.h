#pragma once
// The level screen, as the battle sees it. The battle calls "up" into the level interface
// (bars, revive offer, level end, merge button, level start) through these small interfaces:
// the level screen's components implement them, and the battle finds the first active one in
// the loaded scenes (engine FindObjectOfType works on interfaces) each time it needs it. With
// none in the scene the call is skipped, so a bare battle scene (tests, headless bench) runs.
//
// Static holders outside the level scene (the piggy bank's per-level earning) are reached
// through IPiggyBankEarning, which scenes/ connects; unconnected, the call is skipped.
#include <string>

#include "engine/core/event.h"

namespace engine {
class Engine;
}

namespace battle {

// InGameUIManager: the level's single end, where whichever outcome is decided first holds.
// Battle code asks for a success through RequestLevelSuccess (below), which refuses once the
// player's death is decided; the level screen's own SuccessGame makes the same check
// (Player::HasDecidedDeath). A success already declared makes the player ignore a later death.
class ILevelScreen {
 public:
  virtual ~ILevelScreen() = default;
  virtual void SuccessGame(float successPanelDelay) = 0;
  virtual void FailGame() = 0;
  // True once a success has been declared.
  virtual bool IsLevelWon() const { return false; }
};

// InGameUI: raised once when the level starts (first tap or the short start delay).
class ILevelStartSource {
 public:
  virtual ~ILevelStartSource() = default;
  virtual engine::Event<>& OnLevelStart() = 0;
  // True once the level has started (a listener that arrives late acts at once).
  virtual bool HasLevelStarted() const = 0;
};

// ReviveUI.
class IReviveOffer {
 public:
  virtual ~IReviveOffer() = default;
  virtual void InitReviving() = 0;  // a death with a life left: the offer opens
  virtual void CollapseMap() = 0;   // the guardians fall and the camp collapses
};

// A fill bar of the level screen (health or experience), fill in 0..1.
class IFillBarView {
 public:
  virtual ~IFillBarView() = default;
  virtual void SetFillRateTo(float fillRate) = 0;    // animated
  virtual void SetExactFillRate(float fillRate) = 0;  // at once
};

// HealthFillBar.
class IHealthBar : public virtual IFillBarView {};

// SkillBar: the experience bar with the level label and the level-up cue.
class ISkillBar : public virtual IFillBarView {
 public:
  virtual void SetLevelText(const std::string& text) = 0;
  virtual void ShowLevelUpText() = 0;  // at its end the level-up offer opens
};

// MergeButton: refreshes its clickable look.
class IMergeButton {
 public:
  virtual ~IMergeButton() = default;
  virtual void ButtonState() = 0;
};

// LevelUpUI: every level-up card makes its skill (the spawner asks when it is enabled).
class ILevelUpSkills {
 public:
  virtual ~ILevelUpSkills() = default;
  virtual void PickLevelUpSkills() = 0;
};

// Lookups used by the battle: the first active implementation in the loaded scenes, or null
// (the revive offer: inactive ones too, its popup waits hidden).
ILevelScreen* FindLevelScreen(engine::Engine& engine);
ILevelStartSource* FindLevelStartSource(engine::Engine& engine);
IReviveOffer* FindReviveOffer(engine::Engine& engine);
IHealthBar* FindHealthBar(engine::Engine& engine);
ISkillBar* FindSkillBar(engine::Engine& engine);
IMergeButton* FindMergeButton(engine::Engine& engine);
// Inactive ones too: the level-up offer waits hidden.
ILevelUpSkills* FindLevelUpSkills(engine::Engine& engine);

// The level is won (the last wave has run out and no boss is alive): SuccessGame on the level
// screen, unless the player has already lost (a death without lives, failing after its
// collapse delay). Returns whether the success was passed on.
bool RequestLevelSuccess(engine::Engine& engine, float successPanelDelay);

// The piggy bank's earning in the current level, a static part of another screen. Wiring, not
// state, so an engine restart keeps the connection (tests that connect one put it back).
class IPiggyBankEarning {
 public:
  virtual ~IPiggyBankEarning() = default;
  // PiggyBank.InGameEarning = 0 (the level scene starts).
  virtual void ResetPiggyBankEarning() = 0;
  // PiggyBank.InGameEarning += gems (a reward button paid gems in the level).
  virtual void AddPiggyBankEarning(int gems) = 0;

  static IPiggyBankEarning* Connected();  // null: nothing connected
  static void Connect(IPiggyBankEarning* earning);
};

}  // namespace battle
