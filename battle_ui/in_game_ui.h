#pragma once
// The main screen of a level: it holds the level from the scene's opening (time stopped)
// through the start (first tap, or 0.25 s of real time), the wave-end banner and the merge
// row, to the end panels and the scene load that leaves the level.
#include "battle/level_screen_hooks.h"
#include "battle_ui/level_screen_links.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/text.h"

namespace battle {
class IReviveOffer;
class PatrolManager;
}  // namespace battle

namespace shared_ui {
class ChestRewardPanel;
class FTUEFocus;
}  // namespace shared_ui

namespace battle_ui {

class AddButton;
class CountDownPanel;
class FailUI;
class FillBar;
class HealthFillBar;
class IncomeButton;
class MergeButton;
class PauseButton;
class PausePanel;
class RewardOfferUI;
class SkillBar;
class SlotUI;
class StatsUI;
class SuccessUI;

class InGameUI : public engine::Component, public battle::ILevelStartSource {
 public:
  static constexpr float kAutoStartDelay = 0.25f;  // real time
  static constexpr float kEndPanelDuration = 1;
  static constexpr float kFailPanelDelay = 1;      // real time
  static constexpr float kRowOpenDuration = 0.5f;

  // ---- scene fields
  engine::Ref<CountDownPanel> countDownPanel;

  // ---- found when the screen starts
  engine::GameObject* InGameUIPanel() { return &gameObject(); }
  engine::ui::Text* levelText() const { return levelText_.Get(); }
  engine::ui::EventTrigger* tapToStartEventTrigger() const { return tapToStart_.Get(); }
  battle_ui::FailUI* failPanel() const { return failPanel_.Get(); }
  engine::ui::Button* tapToRetryBtn() const { return tapToRetry_.Get(); }
  battle_ui::SuccessUI* successPanel() const { return successPanel_.Get(); }

  bool isStarted() const { return isStarted_; }
  bool isTyringLoadScene() const { return isTyringLoadScene_; }

  // Raised once when the level starts.
  engine::Event<> onLevelStart;
  engine::Event<>& OnLevelStart() override { return onLevelStart; }
  bool HasLevelStarted() const override { return isStarted_; }

  // ---- parts of the screen, found among the children (inactive ones included) and cached
  battle_ui::HealthFillBar* HealthFillBar();
  battle_ui::SkillBar* SkillBar();
  ILevelUpPanel* LevelUpUI();
  battle_ui::StatsUI* StatsUI();
  battle::IReviveOffer* ReviveUI();
  battle_ui::PausePanel* PausePanel();
  battle_ui::RewardOfferUI* RewardOfferUI();
  // The level-end chest screen is the object that holds the card draw.
  shared_ui::ChestRewardPanel* ChestRewardPanel();
  battle_ui::SlotUI* SlotUI();
  // ... and among the active children only
  battle_ui::MergeButton* MergeButton();
  battle_ui::AddButton* AddButton();
  battle_ui::IncomeButton* IncomeButton();
  battle_ui::FillBar* FillBar();
  // The pause button and the guidance spotlight (the tutorial level's), inactive ones included.
  battle_ui::PauseButton* PauseButton();
  shared_ui::FTUEFocus* FTUEFocus();

  // ---- operations
  void TapToStart();
  void TapToRetry();
  void TapToContinue();
  void GoToMainMenu();
  void OpenSuccessPanel();
  // The fail panel a second of real time later; play stays stopped until it opens.
  void OpenFailPanel();
  void OpenMergeButton(bool animate);
  void CloseMergeButton(bool animate);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class T>
  T* Find(engine::Ref<T>& cache, bool includeInactive);
  engine::Routine FailPanelLater();
  void OnCountDown();
  void OnRunningStateEnter();
  void EndPanelsFirstSteps();

  engine::Ref<engine::ui::Text> levelText_;
  engine::Ref<engine::ui::EventTrigger> tapToStart_;
  engine::Ref<battle_ui::FailUI> failPanel_;
  engine::Ref<engine::ui::Button> tapToRetry_;
  engine::Ref<battle_ui::SuccessUI> successPanel_;
  bool isStarted_ = false;
  bool isTyringLoadScene_ = false;

  engine::Ref<battle_ui::HealthFillBar> healthFillBar_;
  engine::Ref<battle_ui::SkillBar> skillBar_;
  engine::Ref<ILevelUpPanel> levelUpUI_;
  engine::Ref<battle_ui::StatsUI> statsUI_;
  engine::Ref<battle::IReviveOffer> reviveUI_;
  engine::Ref<battle_ui::PausePanel> pausePanel_;
  engine::Ref<battle_ui::RewardOfferUI> rewardOfferUI_;
  engine::Ref<shared_ui::ChestRewardPanel> chestRewardPanel_;
  engine::Ref<battle_ui::SlotUI> slotUI_;
  engine::Ref<battle_ui::MergeButton> mergeButton_;
  engine::Ref<battle_ui::AddButton> addButton_;
  engine::Ref<battle_ui::IncomeButton> incomeButton_;
  engine::Ref<battle_ui::FillBar> fillBar_;
  engine::Ref<battle_ui::PauseButton> pauseButton_;
  engine::Ref<shared_ui::FTUEFocus> ftueFocus_;

  engine::EventToken countDownToken_ = 0, runningToken_ = 0;
  engine::Ref<battle::PatrolManager> patrolSubscribed_;
  bool countDownSubscribed_ = false;
};

}  // namespace battle_ui
