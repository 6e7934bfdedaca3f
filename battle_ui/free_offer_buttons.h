#pragma once
// The free add-fellow and free merge offers under the add and merge buttons: while the level's
// coins cannot pay the button's price (and the patrol has room, or can merge), the offer slides
// up with a countdown and grants the action for a ticket, a video or nothing; a press slides it
// away whatever the payment's outcome. They check at every wave start and every coin change.
#include "battle/level_screen_hooks.h"
#include "battle_ui/level_screen_links.h"
#include "battle_ui/reward_button.h"

namespace battle {
class PatrolManager;
}

namespace battle_ui {

// What both free offers share: the slide (local position 0 shown, 100 units down hidden) and
// the press, which pays also while the offer is still sliding in, once per showing.
class FreeOfferButton : public TaggedRewardButton<AppearingRewardButton> {
 public:
  static constexpr float kHiddenDrop = 100;

  void OnEnable() override;
  void OnDisable() override;
  void Appear(std::function<void()> onComplete, float duration, engine::Ease ease) override;
  void Disappear(std::function<void()> onComplete, float duration, engine::Ease ease) override;
  void ClickFunc() override;
  bool PressTaken() const { return pressTaken_; }

 protected:
  battle::PatrolManager* Patrol();
  void SlideIn() { Appear(nullptr, kSlideDuration, engine::Ease::OutCubic); }
  void SlideOut() { Disappear(nullptr, kSlideDuration, engine::Ease::OutCubic); }
  virtual void WriteAppearLine() {}

 private:
  engine::Ref<battle::PatrolManager> patrol_;
  bool pressTaken_ = false;  // this showing has been paid for (or its payment asked)
  engine::EventToken moneyToken_ = 0;
  bool moneySubscribed_ = false;
};

class AddFellowFreeRewardButton : public FreeOfferButton {
 public:
  AddFellowFreeRewardButton();
  void OnEnable() override;
  void InitReward() override;
  void GetReward(std::function<void()> onComplete) override;
};

class MergeFellowFreeRewardButton : public FreeOfferButton, public IFreeMergeOffer {
 public:
  MergeFellowFreeRewardButton();
  void OnEnable() override;
  void InitReward() override;
  void GetReward(std::function<void()> onComplete) override;

 protected:
  void WriteAppearLine() override;
};

}  // namespace battle_ui
