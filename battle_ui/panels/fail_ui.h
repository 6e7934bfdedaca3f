#pragma once
// The level-lost panel: its gem buttons (and the retry button) leave the level.
#include "battle_ui/panels/level_end_panel.h"

namespace battle_ui {

class FailUI : public LevelEndPanel {
 public:
  static constexpr const char* kClaimTag = "rewarded_defeat-prompt-gem_claimed";
  static constexpr const char* kFailTag = "rewarded_defeat-prompt-gem_failed";

  void OnEnable() override;
  void OnDisable() override;
  // Once: back to the menu.
  void BackToMenu();
};

}  // namespace battle_ui
