#pragma once
// The chest opening runner, one per scene: it plays one chest's steps one after the other
// (activates the current step, lets it run its guide, moves on when the step stops itself)
// and owns what every step shares: the full-screen tap catcher with its tap listeners, the
// tap-to-continue and tap-to-open captions, the back-to-menu button, where an opened chest
// stands, the per-rarity chest looks and card colours, and the count of openings on this
// screen. Every wait and tween of an opening runs on real time, so chests open while a
// level's time scale is 0.
//
// Callers (the level-end choice, the menu's daily, store and bundle openers) build chests
// with BuildChest (chest_builder.h), give them a rarity (SetProperties with
// RarityChestProperties[rarity]), draw their cards (SetRewardCards) and press them
// (ActivateButton); OnChestOpeningInitialized and OnChestFinished frame each opening.
#include <functional>
#include <memory>
#include <string>

#include "battle/rarity.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/enum_data_container.h"
#include "framework/core/singleton.h"
#include "shared_ui/chests/chest_properties.h"

namespace shared_ui {

class ChestButton;
class ChestRewardPanel;
struct ChestSequenceData;

// The menu's bundle opener, below the runner: the last step of a bundle chest moves it on.
class IBundleChestOpener {
 public:
  virtual ~IBundleChestOpener() = default;
  virtual void CompleteBundleChest() = 0;
};

class ChestSequenceManager : public framework::Singleton<ChestSequenceManager> {
 public:
  static constexpr const char* kTapToOpen = "TAP TO OPEN";
  static constexpr const char* kChooseOne = "CHOOSE ONE";
  static constexpr const char* kTapToContinue = "TAP TO CONTINUE";

  // ---- scene fields
  framework::EnumDataContainer<std::string, battle::Rarity> RarityCardColorList;  // card backgrounds
  std::shared_ptr<ChestProbabilitySO> ChestProbabilities;
  framework::EnumDataContainer<ChestProperties, battle::Rarity> RarityChestProperties;
  engine::Ref<engine::ui::Button> menuButton;
  engine::Ref<engine::ui::Button> TapButton;
  engine::Ref<engine::ui::Text> tapToContinueText;
  engine::Ref<engine::ui::Text> tapToOpenText;
  engine::Ref<engine::ui::RectTransform> OpenChestPos;

  // ---- state
  bool IsOpeningStarted = false;
  int OpenedChestCount = 0;  // openings started on this screen; the menu openers reset it
  engine::Ref<ChestButton> CurrentChestButton;
  int CurrentSequenceIndex = 0;
  engine::Event<> OnChestOpeningInitialized;
  engine::Event<> OnChestFinished;  // listeners still see the chest as current
  engine::Event<> OnTapPressed;

  IBundleChestOpener* BundleChestOpeningUI();
  shared_ui::ChestRewardPanel* ChestRewardPanel();
  ChestButton* CurrentChest() const { return CurrentChestButton.Get(); }

  // ---- openings
  // OnButtonPressed's handler on every enabled chest; ignored while an opening runs.
  void StartFirstSequence(ChestButton* chest);
  void InitChestOpening(ChestButton* chest);
  void LoadChestSequence(ChestSequenceData* data);
  void CompleteChestSequence(ChestSequenceData* data);
  void FinishChestOpening();
  bool IsChestOpened(const ChestSequenceData& data) const;

  // ---- payment: a press may charge only when its opening can start
  bool AcceptsPress(const ChestButton& chest) const;
  // The chest whose video is showing (null: none); presses on others wait for its result.
  void SetAwaitingPayment(ChestButton* chest);
  ChestButton* AwaitingPayment() const { return awaitingPayment_.Get(); }

  // ---- taps
  engine::EventToken AddTapListener(std::function<void()> action);
  void RemoveTapListener(engine::EventToken token);
  void RemoveAllTapListener();
  engine::EventToken TapToContinue(std::function<void()> action);
  void TapToContinue(bool show);
  void Tap();

  // Back to the main menu, through the level's ILevelExit (level_exit.h).
  virtual void GoBackToMenu();

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Component> bundleChestOpeningUI_;
  bool bundleSearched_ = false;
  engine::Ref<shared_ui::ChestRewardPanel> chestRewardPanel_;
  engine::Ref<ChestButton> awaitingPayment_;
  engine::ui::ListenerId menuListener_ = 0, tapListener_ = 0;
};

// Shows or hides the object of a control (null: nothing).
void SetShown(engine::Component* c, bool shown);

}  // namespace shared_ui
