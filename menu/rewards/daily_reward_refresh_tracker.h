#pragma once
// The daily strip's refresh button: once a day, after every card is claimed, a ticket or a
// rewarded video renews the strip at once. Its text counts down to the local midnight.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/events/game_event_channels.h"

namespace menu {

class DailyRewardRefreshTracker : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> dailyRefreshTimerLabel;
  engine::Ref<engine::ui::Button> refreshButton;
  engine::Ref<engine::ui::Image> rewardImage;
  std::string rewardSprite = "RewardIcon";
  std::shared_ptr<framework::VoidEvent> onDailyRewardRefresh = std::make_shared<framework::VoidEvent>();

  // "RESETS IN: ..." for a local time of day h:m:s.
  static std::string RestText(int h, int m, int s);

  void OnRefreshClicked();
  void PlayAd();
  void SuccessfulAd();
  void UpdateDailyRefreshTimer();
  void UpdateTicketImage();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine TimerRoutine();
  engine::ui::ListenerId clickListener_ = 0;
  engine::EventToken ticketToken_ = 0;
};

}  // namespace menu
