#pragma once
// A level-end gem button: a share of its gem amount for the waves reached, paid free or for a
// ticket or video; once paid, OnButtonClicked lets the end panel go on.
#include <memory>
#include <string>

#include "battle_ui/level_screen_links.h"
#include "battle_ui/reward_button.h"
#include "engine/ui/text.h"
#include "framework/core/value_so.h"

namespace battle_ui {

class GemEarnButton : public TaggedRewardButton<RewardButton>, public IGemEarnButton {
 public:
  // ---- scene fields
  std::shared_ptr<framework::IntSO> gemCountSO;  // the free or rewarded amount, success or defeat
  engine::Ref<engine::ui::Text> gemText;
  int gemCount = 0;

  GemEarnButton();

  // ---- IGemEarnButton
  engine::Event<>& OnButtonClicked() override { return onButtonClicked_; }
  bool IsRewarded() const override { return isRewarded; }
  void SetRewardTags(const std::string& claimTag, const std::string& failTag) override;
  engine::ui::Button* B() override { return ButtonHandler::B(); }

  // The amount is taken when the end panel shows it (the button is enabled with its panel):
  // by then the wave counter holds this level's waves.
  void OnEnable() override;
  // amount x (waves finished + 1) / (waves of the level + 1), truncated.
  void RefreshGemCount();
  // The press: a ticket spent and the gems it pays are stored together.
  void ClickFunc() override;
  void GetReward(std::function<void()> onComplete) override;
  void AddGem();

 private:
  engine::Event<> onButtonClicked_;
};

}  // namespace battle_ui
