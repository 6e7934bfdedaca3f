/*
 * Runs the merge reward popup and its claim button. A claim ends in GetReward, by way of a free
 * grant, a ticket or a watched video; it adds the guardian and raises OnRewardGained, which the
 * popup answers by closing itself. Callbacks that may run later hold a Ref and look the object up
 * again, since it can be gone by then.
 */
#include "battle_ui/reward_panel.h"

#include "battle/patrol_manager.h"
#include "battle_ui/rewarded_video.h"
#include "engine/core/log.h"
#include "framework/core/helper.h"
#include "framework/economy/ticket_manager.h"
#include "framework/ui/panel_manager.h"
#include "services/analytics/analytics_manager.h"

namespace battle_ui {

namespace {
// With MergingLevel 2 this gives 3; without a patrol it gives 1.
int NextMergeLevel() {
  battle::PatrolManager* patrol = battle::PatrolManager::Instance();
  return (patrol ? patrol->MergingLevel : 0) + 1;
}
}  // namespace

// ---------------------------------------------------------------- the button

void AddMergedFellowRewardButton::OnEnable() {
  AppearingRewardButton::OnEnable();
  // The level is read once per enable, so the claim, fail and refusal events of one showing name
  // the same level, such as "rewarded_prompt-fellow-level3_claimed".
  const std::string level = std::to_string(NextMergeLevel());
  claimRewardTag = "rewarded_prompt-fellow-level" + level + "_claimed";
  failRewardTag = "rewarded_prompt-fellow-level" + level + "_failed";
}

void AddMergedFellowRewardButton::ClickFunc() {
  SetCanClick(false);
  ButtonHandler::ClickFunc();
  if (!isRewarded) {
    GetReward(nullptr);
    return;
  }
  if (framework::TicketManager::TryUsingTicket()) {
    GetReward(nullptr);
    TryShowInter();
    services::AnalyticsManager::CustomEventWithoutLevel("ticket_" + claimRewardTag);
    return;
  }
  // No failure action: the popup stays for another try or the refusal.
  engine::Ref<AddMergedFellowRewardButton> self(this);
  RewardedVideo::Show(
      [self] {
        engine::log::Info("SuccessfullReward");
        if (AddMergedFellowRewardButton* b = self.Get()) b->GetReward(nullptr);
      },
      nullptr, claimRewardTag, failRewardTag);
}

void AddMergedFellowRewardButton::GetReward(std::function<void()> onComplete) {
  // Without a patrol nothing is added, but the event is still raised and the popup closes.
  if (battle::PatrolManager* patrol = battle::PatrolManager::Instance()) patrol->AddNewMergedGuardian();
  OnRewardGained.Raise();
  if (onComplete) onComplete();
}

// ---------------------------------------------------------------- the popup

void RewardPanel::OnEnable() {
  if (engine::ui::Text* text = levelText.Get()) text->SetText("LEVEL " + std::to_string(NextMergeLevel()));
  GamePanel::OnEnable();
  if (AddMergedFellowRewardButton* b = rewardButton.Get()) {
    // Remembered separately because rewardButton is public; the token belongs to this button.
    subscribed_ = b;
    gainedToken_ = b->OnRewardGained.Subscribe([this] { ClosePanel(); });
  }
}

void RewardPanel::OnDisable() {
  GamePanel::OnDisable();
  if (AddMergedFellowRewardButton* b = subscribed_.Get()) b->OnRewardGained.Unsubscribe(gainedToken_);
  subscribed_.Reset();
}

void RewardPanel::SetExitButtonsActive(bool on) {
  for (auto& b : exitButtons)
    if (engine::ui::Button* button = b.Get()) button->gameObject().SetActive(on);
}

// The caller's duration is ignored in favour of appearDuration.
void RewardPanel::Appear(std::function<void()> onComplete, float, engine::Ease ease) {
  // Hidden before the object becomes active, so the refusal buttons are not seen during the
  // appear.
  SetExitButtonsActive(false);
  gameObject().SetActive(true);
  engine::Ref<RewardPanel> self(this);
  GamePanel::Appear(
      [self, onComplete = std::move(onComplete)] {
        // The caller's action runs first, so the popup is looked up only after it.
        if (onComplete) onComplete();
        if (RewardPanel* p = self.Get())
          p->StartRoutine(framework::Helper::InvokeActionRealTime(
              [self] {
                if (RewardPanel* q = self.Get()) q->SetExitButtonsActive(true);
              },
              kExitButtonsDelay));
      },
      appearDuration, ease);
}

// The object is already inactive when onComplete runs.
void RewardPanel::Disappear(std::function<void()> onComplete, float duration, engine::Ease ease) {
  GamePanel::Disappear(nullptr, duration, ease);
  gameObject().SetActive(false);
  if (onComplete) onComplete();
}

void RewardPanel::ClosePanel() {
  engine::Ref<RewardPanel> self(this);
  framework::PanelManager::ClosePanel(
      this,
      [self] {
        if (RewardPanel* p = self.Get()) {
          p->HideOverlay();
          framework::PanelManager::CleanPanelQueue(p);
        }
      },
      kCloseDuration, engine::Ease::OutCubic);
}

// At next level 3 the event is "refused_rewarded_prompt-fellow-level3_failed".
void RewardPanel::Exit() {
  // The refusal and the interstitial's chance come first; the base exit closes only while the
  // popup takes presses.
  if (AddMergedFellowRewardButton* b = rewardButton.Get())
    services::AnalyticsManager::CustomEventWithoutLevel("refused_" + b->FailRewardTag());
  TryShowInter();
  GamePanel::Exit();
}

}  // namespace battle_ui
