#pragma once
// The revive offer: on a death with a life left, play slows to a stop over a second of real
// time while the fellows fall and the camp collapses; then a popup counts down on real time.
// A ticket or a rewarded video revives (health, fellows and camp restored, the field's enemies
// killed, one life fewer); a refusal or the countdown's end loses the level.
//
// The countdown keeps running while a rewarded video for the revive is shown; a video that ends
// after the countdown ran out (or after a refusal) revives nothing.
#include <string>

#include "battle/level_screen_hooks.h"
#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"
#include "shared_ui/game_panel.h"

namespace battle {
class Player;
}

namespace battle_ui {

class InGameUIManager;

class ReviveUI : public shared_ui::GamePanel, public battle::IReviveOffer {
 public:
  static constexpr float kPanelDuration = 0.5f;
  static constexpr float kFailDisappear = 0.2f;

  // ---- scene fields
  float countDownTime = 5;      // from "revive-rw_timer" when the panel starts
  float slowDownDuration = 1;   // real seconds to bring time to a stop
  engine::Ref<engine::ui::Text> countDownText;
  engine::Ref<engine::ui::Text> waveCountText;
  engine::Ref<engine::ui::Image> countDownImage;
  engine::Ref<engine::ui::Button> AdButton;
  engine::Ref<engine::ui::Image> rewardIcon;
  std::string DefaultRwSprite;

  float timer = 0;
  engine::Event<> OnTimeEnded;

  bool VideoInFlight() const { return videoInFlight_; }

  // ---- battle::IReviveOffer
  void InitReviving() override;
  void CollapseMap() override;
  void FixMap();
  // The revive button; ignored unless the panel takes presses.
  void CheckForReviveClick();
  // The refusal (exit buttons), whether or not the panel takes presses.
  void Exit() override;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ResetCountdown();
  void ShowCountdown();
  void Revive();
  void FailGame();
  void SetRewardIcon();

  bool videoInFlight_ = false;
  engine::Ref<battle::Player> player_;
  engine::Ref<InGameUIManager> uiManager_;
  engine::Ref<engine::ui::Button> adListened_;
  engine::ui::ListenerId adListener_ = 0;
  engine::EventToken ticketToken_ = 0, endedToken_ = 0;
  bool subscribed_ = false;
};

}  // namespace battle_ui
