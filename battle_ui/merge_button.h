#pragma once
// Merges three equal fellows into one of the next level: sets the patrol to Merging, then
// pays. Clickable while the coins cover the price and a merge is possible.
#include "battle/level_screen_hooks.h"
#include "battle_ui/incremental_button_base.h"

namespace battle {
class PatrolManager;
}

namespace battle_ui {

class IFreeMergeOffer;

class MergeButton : public IncrementalButtonBase, public battle::IMergeButton {
 public:
  void Awake() override;
  void Start() override;
  void ClickFunc() override;
  void ButtonState() override;
  // Ignores onComplete: once shown, the free-merge offer re-checks itself.
  void SetOpenedPosition(bool isAnimate, float duration, engine::Ease ease,
                         std::function<void()> onComplete = nullptr) override;

 private:
  battle::PatrolManager* Patrol();
  engine::Ref<battle::PatrolManager> _patrolManager;
  engine::Ref<IFreeMergeOffer> _mergeRWButton;
  bool offerLookedUp_ = false;
};

}  // namespace battle_ui
