#pragma once
// The daily reward strip: four cards claimed strictly in order (a ticket, else a rewarded
// video), a cooldown before each next card, a reward set that advances whenever the strip is
// renewed (each calendar day, or once a day by the refresh button after the last claim).
// Progress is stored through DailyRewardSaver at every claim and renewal, so a kill right
// after a claim loses nothing. Time is the server-corrected clock (WorldTimeApiHandler).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"
#include "engine/ui/button.h"
#include "framework/core/singleton.h"
#include "framework/events/game_event_channels.h"
#include "framework/saving/daily_reward_data.h"
#include "services/clock/device_clock.h"

namespace menu {

class DailyRewardCard;
class DailyRewardSO;
class DisabledButtonClickAnimation;

class DailyRewardManager : public framework::Singleton<DailyRewardManager> {
 public:
  enum class RewardType { GEM = 0, CHEST = 1 };
  using RewardData = framework::DailyRewardData;
  using RewardSlot = std::vector<std::shared_ptr<DailyRewardSO>>;

  static constexpr const char* kDefaultCooldownTimes = "5,60,300,600";
  static constexpr const char* prefKeyRefreshClaimed = "refresh_rewards_got_claimed";

  // ---- scene fields
  engine::Ref<engine::GameObject> dailyRewardHolder, dailyRewardMisc;
  engine::Ref<engine::ui::Button> refreshButton;
  RewardSlot rewardSlot0, rewardSlot1, rewardSlot2, rewardSlot3;
  // Builds one card object under the container (the card template).
  std::function<DailyRewardCard&(engine::GameObject& container)> rewardCardTemplate;
  engine::Ref<engine::GameObject> rewardCardContainer;
  std::shared_ptr<framework::VoidEvent> onFillbarLoad = std::make_shared<framework::VoidEvent>();
  std::shared_ptr<framework::VoidEvent> onFillbarPlay = std::make_shared<framework::VoidEvent>();
  std::shared_ptr<framework::VoidEvent> onLockRefresh = std::make_shared<framework::VoidEvent>();
  std::vector<engine::Ref<DisabledButtonClickAnimation>> lockDisabledAnimScriptList;

  // ---- state
  static int currentRewardCardIndex;  // next card to claim, 0..4 (4: all claimed)
  static int rewardCount;
  static engine::Vector3 DailyRewardGemPosition;
  std::vector<RewardSlot*> rewardSlotList;
  std::vector<engine::Ref<DailyRewardCard>> rewardCardList;
  // Built in, so a cooldown text that does not give four numbers leaves usable cooldowns.
  std::vector<int> rewardCooldownTimes{5, 60, 300, 600};
  int rewardSlotIndex = 0;
  services::DateTime currentTimerStartTime{};
  services::DateTime lastRefreshDate{};
  bool refreshClaimed = false;
  bool rewardProcessing = false;
  bool toggled = true;
  int minLevel = 1;
  std::string cooldownTimes;
  bool createdCards = false;

  // The server-corrected time (the device's local time without a time handler).
  static services::DateTime CurrentTime();

  bool CheckDailyRewardToggle() const;
  void ExtractCooldownTimes(const std::string& text);
  void LoadRewardData();
  void SaveRewardData();
  void CreateRewardCards();
  DailyRewardCard& CreateRewardCard(int index, const std::string& sprite, const std::string& caption, RewardType type);
  void RemoveRewardCards();
  void InitCards();
  void OnAdWatched();
  void PlayTimer();
  void OnCooldownOver();
  void RefreshRewards();
  void RefreshRewardsButtonResponse() { RefreshRewards(); }
  // The reward card i shows in the current set (null: an empty slot list).
  std::shared_ptr<DailyRewardSO> RewardOf(int cardIndex) const;
  bool IsShown() const { return shown_; }
  bool IsCountingDown() const { return static_cast<bool>(countdown_); }

  static std::string GetTimeString(int seconds);
  static std::string GetDisabledTimeString(int seconds);
  static RewardType TypeOf(const DailyRewardSO& reward);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationFocus(bool focus) override;
  ~DailyRewardManager() override;

 private:
  void StartCountdown(int seconds);
  void StopCountdown();
  void Renew(bool manual);
  engine::Routine Countdown(int seconds);
  engine::Routine DayCheck();
  int Cooldown(int index) const;

  bool shown_ = false;
  bool started_ = false;
  engine::RoutineHandle countdown_, dayCheck_;
  // Hands a channel's raises to a function for as long as the link lives.
  struct ChannelLink : framework::IGameEventListener<framework::Void> {
    std::shared_ptr<framework::VoidEvent> channel;
    std::function<void()> action;
    ChannelLink(std::shared_ptr<framework::VoidEvent> c, std::function<void()> a)
        : channel(std::move(c)), action(std::move(a)) {
      if (channel) channel->RegisterListener(this);
    }
    ~ChannelLink() override {
      if (channel) channel->UnregisterListener(this);
    }
    void OnEventRaised(const framework::Void&) override { action(); }
  };
  std::vector<std::unique_ptr<ChannelLink>> cardLinks_;
};

}  // namespace menu
