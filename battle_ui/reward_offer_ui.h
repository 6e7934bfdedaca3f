#pragma once
// The merge prompt: the first time the patrol merges up to a new highest merge level, the
// merge reward popup is requested a second of game time later.
#include "battle_ui/level_screen_links.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace battle {
class PatrolManager;
}

namespace battle_ui {

class RewardOfferUI : public engine::Component {
 public:
  static constexpr float kPromptDelay = 1;  // game time
  static constexpr float kPromptDuration = 0.5f;

  engine::Ref<IMergeRewardPanel> MergePrompt;
  engine::Ref<battle::PatrolManager> patrolManager;
  int MaxPromptIndex = 0;  // the highest merge level already prompted

  void OnEnable() override;
  void OnDisable() override;
  void OnMergingStateEnter();

 private:
  engine::Ref<battle::PatrolManager> subscribed_;
  engine::EventToken token_ = 0;
};

}  // namespace battle_ui
