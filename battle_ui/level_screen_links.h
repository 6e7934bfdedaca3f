#pragma once
// The level screen's calls to other parts of the game. Parts of the level screen that are not
// in this build yet are small interfaces that the later part implements, found among the
// level screen's children; the run's services (analytics, ads) are one interface that scenes/
// connects where the first scene installs them. With nothing there the call is skipped, so
// the level plays on its own.
#include <string>

#include "engine/core/event.h"

namespace engine::ui {
class Button;
}

namespace framework {
class IPanel;
}

namespace battle_ui {

struct RewardChoiceSO;

// The run's services, as the level screen uses them. A fresh engine starts unconnected:
// connect after the Engine is constructed.
class ILevelScreenServices {
 public:
  virtual ~ILevelScreenServices() = default;
  // The level-quit analytics record, with the played level as text.
  virtual void LogLevelQuitFailEvent(const std::string& level) = 0;
  // The ad layer's banner on or off.
  virtual void SetBannerShown(bool shown) = 0;

  static ILevelScreenServices* Connected();  // null: nothing sent, no banner
  static void Connect(ILevelScreenServices* services);
};

// The level-up offer popup (a panel of the scheduler). Without one in the level screen a
// level-up shows its cue and opens nothing.
class ILevelUpPanel {
 public:
  virtual ~ILevelUpPanel() = default;
  virtual framework::IPanel& Panel() = 0;
};

// A level-end gem button: pays its gems (ticket, video or free), then raises OnButtonClicked.
class IGemEarnButton {
 public:
  virtual ~IGemEarnButton() = default;
  virtual engine::Event<>& OnButtonClicked() = 0;
  // Paid with a ticket or a rewarded video (those take the end panel's analytics tags).
  virtual bool IsRewarded() const = 0;
  virtual void SetRewardTags(const std::string& claimTag, const std::string& failTag) = 0;
  virtual engine::ui::Button* B() = 0;
};

// The free-merge offer under the merge button: re-checks whether it may show.
class IFreeMergeOffer {
 public:
  virtual ~IFreeMergeOffer() = default;
  virtual void InitReward() = 0;
};

// The merge reward popup that the merge prompt opens.
class IMergeRewardPanel {
 public:
  virtual ~IMergeRewardPanel() = default;
  virtual framework::IPanel& Panel() = 0;
  virtual RewardChoiceSO* RewardChoiceSo() = 0;  // null: the prompt never opens it
};

}  // namespace battle_ui
