/*
 * Runs the level screen: it hands out the screen's parts, starts the level, slides the button row
 * with the patrol's state and opens the end panels. Awake prepares the buttons, and Start finds
 * the panels and arms both ways of starting, a press or a timeout. While enabled, the screen
 * listens to the spawn countdown and to the patrol. Two one-way flags, isStarted_ and
 * isTyringLoadScene_, keep the start and the scene load from running twice.
 */
#include "battle_ui/in_game_ui.h"

#include <string>

#include "battle/patrol_manager.h"
#include "battle/spawn_manager.h"
#include "battle/spawn_timer.h"
#include "battle_ui/add_button.h"
#include "battle_ui/add_incremental_stat.h"
#include "battle_ui/base_fill_bar.h"
#include "battle_ui/count_down_panel.h"
#include "battle_ui/fill_bar.h"
#include "battle_ui/income_button.h"
#include "battle_ui/income_incremental_stat.h"
#include "battle_ui/merge_button.h"
#include "battle_ui/merge_incremental_stat.h"
#include "battle_ui/panels/fail_ui.h"
#include "battle_ui/panels/pause_panel.h"
#include "battle_ui/panels/success_ui.h"
#include "battle_ui/pause_button.h"
#include "battle_ui/remote_values.h"
#include "battle_ui/reward_offer_ui.h"
#include "battle_ui/skill_bar.h"
#include "battle_ui/slot_ui.h"
#include "battle_ui/stats_ui.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/core/helper.h"
#include "framework/economy/game_economy.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/saving/player_pref_keys.h"
#include "framework/ui/panel_manager.h"
#include "shared_ui/chests/chest_reward_panel.h"
#include "shared_ui/guidance/ftue_focus.h"

namespace battle_ui {

using framework::LevelManager;

// Searches the children on first use and keeps the result. A miss is not remembered, so a part
// that appears later is still found, at the price of a new search on each call until then.
template <class T>
T* InGameUI::Find(engine::Ref<T>& cache, bool includeInactive) {
  if (!cache) cache = GetComponentInChildren<T>(includeInactive);
  return cache.Get();
}

battle_ui::HealthFillBar* InGameUI::HealthFillBar() { return Find(healthFillBar_, true); }
battle_ui::SkillBar* InGameUI::SkillBar() { return Find(skillBar_, true); }
ILevelUpPanel* InGameUI::LevelUpUI() { return Find(levelUpUI_, true); }
battle_ui::StatsUI* InGameUI::StatsUI() { return Find(statsUI_, true); }
battle::IReviveOffer* InGameUI::ReviveUI() { return Find(reviveUI_, true); }
battle_ui::PausePanel* InGameUI::PausePanel() { return Find(pausePanel_, true); }
battle_ui::RewardOfferUI* InGameUI::RewardOfferUI() { return Find(rewardOfferUI_, true); }
shared_ui::ChestRewardPanel* InGameUI::ChestRewardPanel() { return Find(chestRewardPanel_, true); }
battle_ui::SlotUI* InGameUI::SlotUI() { return Find(slotUI_, true); }
// The three row buttons are searched among active objects only. While one is inactive and not yet
// cached this gives null, which is why the callers below check each button separately.
battle_ui::MergeButton* InGameUI::MergeButton() { return Find(mergeButton_, false); }
battle_ui::AddButton* InGameUI::AddButton() { return Find(addButton_, false); }
battle_ui::IncomeButton* InGameUI::IncomeButton() { return Find(incomeButton_, false); }
battle_ui::PauseButton* InGameUI::PauseButton() { return Find(pauseButton_, true); }
shared_ui::FTUEFocus* InGameUI::FTUEFocus() { return Find(ftueFocus_, true); }
battle_ui::FillBar* InGameUI::FillBar() {
  if (!Find(fillBar_, false)) engine::log::Info("FillBar is missing! Try SetActive UISystems/InGameUI/Fillbar gameobject");
  return fillBar_.Get();
}

void InGameUI::Awake() {
  // A static value that outlives the screen, so it is set back to 1 for each new level screen.
  framework::GameEconomy::IncomeValue = 1;
  if (auto* b = MergeButton()) b->Init(battle_ui::RemoteValues::MergeIncrementalStat());
  if (auto* b = AddButton()) b->Init(battle_ui::RemoteValues::AddIncrementalStat());
  if (auto* b = IncomeButton()) b->Init(battle_ui::RemoteValues::IncomeIncrementalStat());
  // Without animation, so the row already stands in its closed position when the screen first
  // appears.
  CloseMergeButton(false);
}

void InGameUI::Start() {
  framework::PanelManager::InitPanels();
  if (ILevelScreenServices* services = ILevelScreenServices::Connected()) services->SetBannerShown(true);
  if (engine::GameObject* bar = gameObject().Find("LevelBar")) levelText_ = bar->GetComponentInChildren<engine::ui::Text>(true);
  if (engine::GameObject* area = gameObject().Find("FullscreenTapToStart"))
    tapToStart_ = area->GetComponent<engine::ui::EventTrigger>();
  // The end panels are searched with inactive objects included, because they may be hidden
  // already; their pointers are kept for when the level ends.
  failPanel_ = GetComponentInChildren<FailUI>(true);
  if (failPanel_) tapToRetry_ = failPanel_->gameObject().GetComponentInChildren<engine::ui::Button>(true);
  successPanel_ = GetComponentInChildren<SuccessUI>(true);

  if (levelText_) levelText_->SetText("LEVEL " + std::to_string(framework::PlayerPrefKeys::CurrentLevel()));
  if (tapToRetry_) tapToRetry_->onClick.AddListener([this] { TapToRetry(); });
  if (tapToStart_) {
    engine::ui::EventTrigger::Entry entry;
    // Reacts to the press itself, so the level starts as the finger lands and not when it lifts.
    entry.eventID = engine::ui::EventTriggerType::PointerDown;
    entry.callback.AddListener([this](const engine::ui::PointerEventData&) { TapToStart(); });
    tapToStart_->triggers.push_back(std::move(entry));
  }
  if (successPanel_) successPanel_->gameObject().SetActive(false);
  if (failPanel_) failPanel_->gameObject().SetActive(false);
  if (tapToStart_) tapToStart_->gameObject().SetActive(true);
  // Starts the level without a press once the delay has passed in real time. If the player was
  // quicker, isStarted_ turns this later call into a no-op.
  StartRoutine(framework::Helper::InvokeActionRealTime([this] { TapToStart(); }, kAutoStartDelay));
}

void InGameUI::OnEnable() {
  countDownToken_ = battle::SpawnTimer::OnCountDown.Subscribe([this] { OnCountDown(); });
  countDownSubscribed_ = true;
  if (battle::PatrolManager* patrol = battle::PatrolManager::Instance()) {
    // The patrol is remembered along with its token, because OnDisable has to unsubscribe from
    // this very object even if Instance() returns another one by then. With no patrol present the
    // subscription is skipped until the next enable.
    patrolSubscribed_ = patrol;
    runningToken_ = patrol->OnRunningStateEnter.Subscribe([this] { OnRunningStateEnter(); });
  }
}

void InGameUI::OnDisable() {
  // The flag tells whether the token is live, so a second disable does not unsubscribe again.
  if (countDownSubscribed_) battle::SpawnTimer::OnCountDown.Unsubscribe(countDownToken_);
  countDownSubscribed_ = false;
  if (battle::PatrolManager* patrol = patrolSubscribed_.Get()) patrol->OnRunningStateEnter.Unsubscribe(runningToken_);
  patrolSubscribed_.Reset();
}

void InGameUI::TapToStart() {
  if (isStarted_) return;
  // Set before the level starts, so a call arriving from within StartLevel or a listener returns
  // at once. The event is raised after StartLevel, so its listeners run with that call finished.
  isStarted_ = true;
  engine::log::Info("Start");
  LevelManager::StartLevel();
  onLevelStart.Raise();
  if (tapToStart_) tapToStart_->gameObject().SetActive(false);
}

void InGameUI::OnCountDown() {
  engine::log::Info("countdowntext");
  CountDownPanel* banner = countDownPanel.Get();
  if (!banner) return;
  battle::SpawnManager* spawner = battle::SpawnManager::Instance();
  // Without a spawner the banner falls back to the ordinary enemy text.
  const bool boss = spawner && spawner->IsBossComing();
  if (banner->CountDownText) banner->CountDownText->SetText(boss ? banner->bossText : banner->enemyText);
  banner->gameObject().SetActive(true);
}

// Runs each time the patrol enters its running state, so the row follows CanMerge as it stands at
// that moment. A missing patrol counts as nothing to merge and closes the row.
void InGameUI::OnRunningStateEnter() {
  battle::PatrolManager* patrol = battle::PatrolManager::Instance();
  if (patrol && patrol->CanMerge) OpenMergeButton(true);
  else CloseMergeButton(true);
}

// All three buttons move together, with the same duration and ease, so the row keeps its spacing.
// OutBack runs slightly past the open position and settles back; closing uses InCirc, which starts
// slowly and speeds up.
void InGameUI::OpenMergeButton(bool animate) {
  if (auto* b = IncomeButton()) b->SetOpenedPosition(animate, kRowOpenDuration, engine::Ease::OutBack);
  if (auto* b = MergeButton()) b->SetOpenedPosition(animate, kRowOpenDuration, engine::Ease::OutBack);
  if (auto* b = AddButton()) b->SetOpenedPosition(animate, kRowOpenDuration, engine::Ease::OutBack);
}

void InGameUI::CloseMergeButton(bool animate) {
  if (auto* b = IncomeButton()) b->SetClosedPosition(animate, kRowOpenDuration, engine::Ease::InCirc);
  if (auto* b = MergeButton()) b->SetClosedPosition(animate, kRowOpenDuration, engine::Ease::InCirc);
  if (auto* b = AddButton()) b->SetClosedPosition(animate, kRowOpenDuration, engine::Ease::InCirc);
}

void InGameUI::EndPanelsFirstSteps() {
  // Playing first, so the end panel opens at once under the in-level rules even when a popup
  // held the level.
  LevelManager::IsLevelPlaying = true;
  // The queue is emptied before the current panel is closed, so no popup still waiting there is
  // left to come up ahead of the end panel.
  framework::PanelManager::CleanPanelQueue(nullptr);
  framework::PanelManager::ClosePanel(nullptr, nullptr, 0.5f, engine::Ease::OutCubic);
}

// Unlike the fail path, this requests the panel at once and does not stop the game itself.
void InGameUI::OpenSuccessPanel() {
  EndPanelsFirstSteps();
  if (SuccessUI* panel = successPanel_.Get())
    framework::PanelManager::RequestQueue(panel, nullptr, kEndPanelDuration, engine::Ease::OutCubic);
}

void InGameUI::OpenFailPanel() {
  EndPanelsFirstSteps();
  // The level is over: nothing may run (spawns, the wave clock) until the fail panel holds the
  // game, and a popup closing meanwhile does not release this reason.
  framework::GameManager::StopGameScene(engine::PauseReason::LevelEnd);
  LevelManager::IsLevelPlaying = false;
  // The request for the panel is left to a routine, so the defeat stays visible for
  // kFailPanelDelay first.
  StartRoutine(FailPanelLater());
}

engine::Routine InGameUI::FailPanelLater() {
  // Measured on unscaled time, because the game has just been stopped and a wait on game time
  // might not end.
  const double until = engine().time().unscaledTime + kFailPanelDelay;
  while (engine().time().unscaledTime < until) {
    // A popup whose close finishes meanwhile marks the level as playing again: it is not.
    LevelManager::IsLevelPlaying = false;
    co_await engine::NextFrame();
  }
  // Back to playing just before the request, for the same reason as in EndPanelsFirstSteps: the
  // fail panel has to open under the in-level rules.
  LevelManager::IsLevelPlaying = true;
  if (FailUI* panel = failPanel_.Get())
    framework::PanelManager::RequestQueue(panel, nullptr, kEndPanelDuration, engine::Ease::OutCubic);
}

void InGameUI::GoToMainMenu() {
  // The flag is shared with TapToRetry, so whichever runs first wins and later presses on either
  // do nothing.
  if (isTyringLoadScene_) return;
  isTyringLoadScene_ = true;
  // Both pause reasons are released before the scene changes, the popup's and the one set by
  // OpenFailPanel, so neither is carried over into the next scene.
  framework::GameManager::StartGameScene(engine::PauseReason::Popup);
  framework::GameManager::StartGameScene(engine::PauseReason::LevelEnd);
  if (framework::GameManager* manager = framework::GameManager::Instance()) manager->LoadCurrentLevelScene(false);
  else engine::log::Error("InGameUI: no GameManager loaded; the level cannot be left");
}

void InGameUI::TapToRetry() {
  if (isTyringLoadScene_) return;
  isTyringLoadScene_ = true;
  if (framework::GameManager* manager = framework::GameManager::Instance()) manager->LoadCurrentLevelScene(false);
  else engine::log::Error("InGameUI: no GameManager loaded; the level cannot be reloaded");
}

// Continuing and retrying make the same load call; which level opens is not decided here.
void InGameUI::TapToContinue() { TapToRetry(); }

}  // namespace battle_ui
