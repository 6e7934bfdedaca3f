#pragma once
// The merge reward popup: the first time the patrol reaches a new highest merge level, the
// merge prompt opens it with one more fellow of the next merge level for a ticket or a video.
// Its refusal buttons show a second of real time after it has popped in.
#include <memory>
#include <string>

#include "battle_ui/level_screen_links.h"
#include "battle_ui/reward_button.h"
#include "engine/ui/text.h"
#include "shared_ui/game_panel.h"

namespace battle_ui {

class AddMergedFellowRewardButton : public TaggedRewardButton<AppearingRewardButton> {
 public:
  engine::Event<> OnRewardGained;  // after the grant

  void OnEnable() override;
  // No more presses; the haptic; free: the grant; a ticket: the grant, the interstitial's
  // chance, "ticket_" + claim tag; otherwise a video that grants on success.
  void ClickFunc() override;
  void GetReward(std::function<void()> onComplete) override;
};

class RewardPanel : public shared_ui::GamePanel, public IMergeRewardPanel {
 public:
  static constexpr float kExitButtonsDelay = 1;  // real time, after the appear
  static constexpr float kCloseDuration = 0.5f;

  // ---- scene fields
  float appearDuration = 1;
  engine::Ref<AddMergedFellowRewardButton> rewardButton;
  std::shared_ptr<RewardChoiceSO> rewardChoiceSo;
  engine::Ref<engine::ui::Text> levelText;

  RewardChoiceSO* RewardChoiceSo() override { return rewardChoiceSo.get(); }
  framework::IPanel& Panel() override { return *this; }

  void OnEnable() override;
  void OnDisable() override;
  void Appear(std::function<void()> onComplete, float duration, engine::Ease ease) override;
  void Disappear(std::function<void()> onComplete, float duration, engine::Ease ease) override;
  // Through the scheduler; hides the overlay and drops this popup's waiting requests.
  void ClosePanel();
  // The refusal ("refused_" + fail tag), the interstitial's chance, then the base exit.
  void Exit() override;

 private:
  void SetExitButtonsActive(bool on);
  engine::Ref<AddMergedFellowRewardButton> subscribed_;
  engine::EventToken gainedToken_ = 0;
};

}  // namespace battle_ui
