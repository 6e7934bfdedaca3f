#pragma once
// The in-battle guidance track's steps, played in the tutorial level: turning the patrol,
// buying fellows, merging them and opening the level-end chest. Each drives the runner's
// hand and caption and the level screen's spotlight, and stops itself once the player has
// done what it asks. Their order and checkpoints are the tutorial scene's data.
#include <memory>
#include <optional>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "framework/saving/save_group.h"
#include "shared_ui/guidance/ftue_sequence.h"

namespace engine {
class GameObject;
}
namespace shared_ui {
class FTUEFocus;
class HandCursor;
}  // namespace shared_ui

namespace battle_ui {

class InGameUI;

// Shared pieces of the steps.
class FTUEInGameSequence : public shared_ui::FTUESequence {
 public:
  // The level screen, found on first use.
  InGameUI* inGameUI();

 protected:
  shared_ui::HandCursor* Hand();
  void ShowHand(bool shown);
  // The caption with a text, or hidden (empty text).
  void Caption(const char* text);
  void TurnHand(float degrees);  // about the view axis
  // The spotlight's mask over a control, the light hidden and the dark background fading to 0.6.
  void MaskOver(shared_ui::FTUEFocus& focus, engine::GameObject& control);
  // The dark background fading out; then it and the mask are hidden.
  void FadeBackgroundOut(shared_ui::FTUEFocus& focus);

 private:
  engine::Ref<InGameUI> inGameUI_;
};

// Turning: a spotlight on the hero, the game slowed to a stop, and the hand on the camp until
// the patrol's direction changes; the game then eases back to speed.
class FTUESequenceTapToTurn : public FTUEInGameSequence {
 public:
  static constexpr const char* kCaption = "CHANGE YOUR DIRECTION";
  static constexpr int kIncomePrice = 4000;  // income stays out of reach in the tutorial

  void StopSequence() override;

 protected:
  engine::Routine Guide() override;
};

// Buying fellows: the hand on the add button until the path holds four carts. The wave timer
// is left paused (the merge step restarts it).
class FTUESequenceClickAddButton : public FTUEInGameSequence {
 public:
  static constexpr const char* kCaption = "ADD A NEW FELLOW";
  static constexpr int kFirstCoins = 10;

 protected:
  engine::Routine Guide() override;
};

// Merging: the hand on the merge button, the add button held off, until the patrol merges.
class FTUESequenceClickMergeButton : public FTUEInGameSequence {
 public:
  static constexpr const char* kCaption = "MERGE FELLOWS TO LEVEL UP";

  void OnDisable() override;

 protected:
  engine::Routine Guide() override;

 private:
  void Unsubscribe();
  bool merged_ = false;
  engine::EventToken mergingToken_ = 0;
  engine::Ref<engine::GameObject> target_;
};

// Opening the level-end chest: waits for the chest screen and the first opening.
//
// The tutorial's reward (the won level's counters, the end panel's gems, the first chest's
// cards) is paid between the win and this step's stop, and this step's checkpoint is the
// record that it was paid. All of it is held in one group from the win on and committed with
// the checkpoint, so a kill in those seconds leaves nothing paid and the tutorial replays.
class FTUESequenceOpenChest : public FTUEInGameSequence {
 public:
  void PlaySequence() override;
  void StopSequence() override;
  void OnDisable() override;

 protected:
  engine::Routine Guide() override;

 private:
  void StopListening();
  engine::EventToken wonToken_ = 0;
  bool listening_ = false;
  std::optional<framework::SaveGroup> paid_;
};

}  // namespace battle_ui
