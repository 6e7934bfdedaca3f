#pragma once
// The experience bar: the level label, and the level-up cue that hands over to the level-up
// offer. The cue and its return run on real time (the offer holds the game).
#include "battle_ui/base_fill_bar.h"
#include "engine/anim/material.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace battle_ui {

class SkillBar : public BaseFillBar, public battle::ISkillBar {
 public:
  static constexpr float kCueDuration = 0.6f;
  static constexpr float kLevelUpPanelDuration = 0.5f;
  static constexpr const char* kRealTimeProperty = "_RealTime";

  // ---- scene fields
  engine::Ref<engine::ui::Text> LevelText;
  engine::Ref<engine::GameObject> LevelUpText;  // the level-up label
  engine::Ref<engine::GameObject> LevelUpTextStartPoint;
  engine::Ref<engine::GameObject> LevelUpTextEndPoint;
  float duration = 1.5f;  // how long the label stays
  engine::Ref<engine::ui::Image> FillBarCover;
  engine::MaterialPtr coverMaterial = std::make_shared<engine::Material>("FillBarCover");

  void SetLevelText(const std::string& text) override;
  // The label and the cover show; the label moves out; the level-up offer is requested and
  // the label goes back after `duration`. The cover stays until the offer hides it.
  void ShowLevelUpText() override;
  // The player's points to 0 and the bar to empty (the level-up offer closed).
  void Reset();

  void Awake() override;
  void Update() override;
};

}  // namespace battle_ui
