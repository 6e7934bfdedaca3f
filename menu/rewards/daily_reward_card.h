#pragma once
// One card of the daily strip: four looks (claimed, active, cooldown, disabled), the reward's
// picture and caption, and the claim: a ticket when one is held, else a rewarded video.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/effects/haptic_type.h"
#include "framework/events/game_event_channels.h"

namespace menu {

class DisabledButtonClickAnimation;

class DailyRewardCard : public engine::Component {
 public:
  // ---- scene fields
  engine::Ref<engine::ui::Button> mainButton, disabledButton;
  engine::Ref<engine::ui::Text> cooldownTimerLabel;
  std::shared_ptr<framework::VoidEvent> OnAdWatched = std::make_shared<framework::VoidEvent>();
  engine::Ref<engine::GameObject> claimedObject, rewardedObject, cooldownObject, disabledObject;
  std::vector<engine::Ref<engine::GameObject>> gemObjectList, chestObjectList;
  std::vector<engine::Ref<engine::ui::Text>> infoLabelList;
  engine::Ref<engine::ui::Image> rewardImage, rewardedImage;
  std::string rewardSprite = "RewardIcon";  // the rewarded-video icon
  framework::HapticType hapticType = framework::HapticType::MediumImpact;

  // Refuses the press before anything is paid (a chest screen still busy with an opening).
  std::function<bool()> canClaim;

  DisabledButtonClickAnimation* LockDisabledAnimScript() const { return lockAnim_.Get(); }
  void SetLockDisabledAnimScript(DisabledButtonClickAnimation* a);
  int IndexRW() const { return index_; }
  void SetIndexRW(int i) { index_ = i; }
  engine::ui::Button* DisabledButton() const { return disabledButton.Get(); }

  void OpenReward();
  void PlayHaptic();
  void PlayAd();
  void SuccessfulAdResponse();

  void SetRewardState(bool claimed, bool rewarded, bool cooldown, bool disabled, bool mainButtonInteractable);
  void SwitchToClaimed() { SetRewardState(true, false, false, false, false); }
  void SwitchToActive() { SetRewardState(false, true, false, false, true); }
  void SwitchToCooldown() { SetRewardState(false, false, true, false, false); }
  void SwitchToDisabled() { SetRewardState(false, false, false, true, false); }
  void ActivateGemObjects();
  void ActivateChestObjects();
  void SetRewardInfoText(const std::string& text);
  void SetRewardSprite(const std::string& sprite);
  void SetCooldownTimerText(const std::string& text);
  void UpdateTicketImage();

  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Ref<DisabledButtonClickAnimation> lockAnim_;
  int index_ = 0;
  engine::ui::ListenerId lockListener_ = 0;
  engine::EventToken ticketToken_ = 0;
  bool started_ = false;
};

}  // namespace menu
