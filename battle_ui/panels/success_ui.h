#pragma once
// The level-won panel: it completes the level when it shows; its gem buttons lead to the
// level-end chests (or, with no chest screen in the level, out of the level).
#include "battle_ui/panels/level_end_panel.h"

namespace battle_ui {

class SuccessUI : public LevelEndPanel {
 public:
  static constexpr const char* kClaimTag = "rewarded_success-prompt-gem_claimed";
  static constexpr const char* kFailTag = "rewarded_success-prompt-gem_failed";
  static constexpr float kHideDuration = 0.1f;

  // The level-complete records and stored counters, the kill count, the gem buttons, then
  // the base appear.
  void Appear(std::function<void()> onComplete, float duration, engine::Ease ease) override;
  void Disappear(std::function<void()> onComplete, float duration, engine::Ease ease) override;
  // A gem button was pressed (and paid): the first press hides the panel and opens the chests.
  void OpenChestUI();
};

}  // namespace battle_ui
