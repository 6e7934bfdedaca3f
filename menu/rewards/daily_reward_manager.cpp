/*
 * Start decides from the remote values whether the strip appears, loads the stored progress and
 * lets InitCards set the look of the cards from currentRewardCardIndex. A claim then runs in two
 * steps: OnAdWatched advances the index, saves and pays out, and PlayTimer later starts the
 * visible cooldown, with rewardProcessing joining the two. DayCheck polls for a new date and, like
 * RefreshRewards, goes through Renew, which rebuilds the strip. Cooldowns are measured from
 * currentTimerStartTime and not from counted ticks, so a page that was hidden can pick them up
 * again.
 */
#include "menu/rewards/daily_reward_manager.h"

#include <chrono>
#include <cstdlib>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/storage/settings.h"
#include "framework/core/qv_debug.h"
#include "framework/saving/daily_reward_saver.h"
#include "framework/saving/last_unlocked_map_index_saver.h"
#include "framework/saving/save_group.h"
#include "framework/saving/stored_values.h"
#include "menu/effects/disabled_button_click_animation.h"
#include "menu/remote_values.h"
#include "menu/rewards/daily_reward_card.h"
#include "menu/rewards/daily_reward_so.h"
#include "services/ads/banner_handler.h"
#include "services/ads/rw_manager.h"
#include "services/clock/world_time_api_handler.h"

namespace menu {

using namespace std::chrono;
using engine::TimeStream;

int DailyRewardManager::currentRewardCardIndex = 0;
int DailyRewardManager::rewardCount = 0;
engine::Vector3 DailyRewardManager::DailyRewardGemPosition{};

namespace {

year_month_day Ymd(services::DateTime t) { return year_month_day{floor<days>(t)}; }

bool SameDay(services::DateTime a, services::DateTime b) { return Ymd(a) == Ymd(b); }

// A stored date and time; nullopt when the numbers make no valid date.
std::optional<services::DateTime> MakeDate(int y, int mo, int d, int h, int mi, int s) {
  year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // ymd.ok() turns down dates such as 30 February. The lower bounds are tested as well because
  // month and day are built from unsigned values, where a negative number would wrap round.
  if (!ymd.ok() || mo < 1 || d < 1 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
  return services::DateTime(sys_days{ymd}) + hours{h} + minutes{mi} + seconds{s};
}

}  // namespace

DailyRewardManager::~DailyRewardManager() = default;

services::DateTime DailyRewardManager::CurrentTime() {
  if (services::WorldTimeApiHandler* h = services::WorldTimeApiHandler::Instance()) return h->CurrentTime();
  return services::DeviceClock::LocalNow();
}

// minLevel counts from 1 and the stored map index from 0: minLevel 5 needs a stored index of at
// least 4.
bool DailyRewardManager::CheckDailyRewardToggle() const {
  return toggled && framework::LastUnlockedMapIndexSaver::Load() >= minLevel - 1;
}

void DailyRewardManager::Awake() {
  // DailyRewardGemSO::RewardPlayer uses this as the start point of its gem animation.
  if (dailyRewardHolder) DailyRewardGemPosition = dailyRewardHolder->transform().position();
}

void DailyRewardManager::Start() {
  const menu::MainMenuRemoteValues& remote = menu::RemoteValues::MainMenuRemoteValues();
  // An empty cooldown text stands for missing remote data, so the toggle and the level fall back
  // to built-in values along with the cooldowns.
  if (!remote.dailyRewardCooldownTimes.empty()) {
    cooldownTimes = remote.dailyRewardCooldownTimes;
    toggled = remote.dailyRewardToggle;
    minLevel = remote.dailyRewardMinLevel;
  } else {
    framework::QVDebug::Log("ERR (REMOTE): Failed to get daily reward cooldown data from remote! String is null", "red");
    toggled = true;
    cooldownTimes = kDefaultCooldownTimes;
    minLevel = 1;
  }
  // shown_ is still false on this way out, so OnApplicationFocus and OnDisable do nothing later
  // on.
  if (!CheckDailyRewardToggle()) {
    if (dailyRewardHolder) dailyRewardHolder->SetActive(false);
    if (dailyRewardMisc) dailyRewardMisc->SetActive(false);
    return;
  }
  shown_ = true;
  started_ = true;
  ExtractCooldownTimes(cooldownTimes);
  // Both lists must be ready before InitCards: RewardOf reads rewardSlotList, and
  // CreateRewardCards writes into rewardCardList by index and needs its four places.
  rewardSlotList = {&rewardSlot0, &rewardSlot1, &rewardSlot2, &rewardSlot3};
  rewardCardList.assign(4, {});
  LoadRewardData();
  refreshClaimed = engine().settings().GetInt(prefKeyRefreshClaimed, 0) == 1;
  InitCards();
  if (services::RWManager* ads = services::RWManager::Instance())
    if (services::BannerHandler* banner = ads->bannerHandler()) banner->SetBannerActive(false);
  dayCheck_ = StartRoutine(DayCheck());
  onFillbarLoad->Raise();
}

// Hiding the page ends the routines; coming back resumes them from the stored timer start.
void DailyRewardManager::OnEnable() {
  // The first enabling comes before Start, when no progress is loaded yet, so it is passed over.
  if (started_) OnApplicationFocus(true);
}

void DailyRewardManager::OnDisable() {
  if (shown_) SaveRewardData();
}

void DailyRewardManager::OnApplicationFocus(bool focus) {
  if (!shown_) return;
  if (!focus) {
    StopCountdown();
    StopRoutine(dayCheck_);
    return;
  }
  // InitCards stops a running countdown and works out the rest from the timer start, so time spent
  // away counts towards the cooldown.
  InitCards();
  StopRoutine(dayCheck_);
  dayCheck_ = StartRoutine(DayCheck());
}

// Takes each run of digits as one number and everything else as a separator, so a minus sign is
// lost. The list in use is replaced only when exactly four numbers come out.
void DailyRewardManager::ExtractCooldownTimes(const std::string& text) {
  std::vector<int> numbers;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] < '0' || text[i] > '9') {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
    const std::string run = text.substr(i, j - i);
    long long v = 0;
    // Ten digits are enough for the largest 32-bit int, 2147483647, and keep stoll within its
    // range. 9999999999 passes here but fails the next test.
    bool fits = run.size() <= 10;
    if (fits) {
      v = std::stoll(run);
      fits = v <= std::numeric_limits<int>::max();
    }
    if (!fits) {
      engine::log::Error("ERR: Given time value \"" + run + "\" cannot be parsed to int!");
      // The 0 still takes its place in the list, so the other cooldowns do not shift. InitCards
      // then finds no time left to wait and makes that card active.
      v = 0;
    }
    numbers.push_back(static_cast<int>(v));
    i = j;
  }
  if (numbers.size() == 4) {
    rewardCooldownTimes = numbers;
  } else {
    // The cooldowns in use stay (the built-in ones unless a good text came before).
    engine::log::Warning("Daily reward cooldown text \"" + text + "\" does not give four numbers; cooldowns kept");
  }
}

int DailyRewardManager::Cooldown(int index) const {
  if (index < 0 || index >= static_cast<int>(rewardCooldownTimes.size())) return 0;
  return rewardCooldownTimes[index];
}

void DailyRewardManager::LoadRewardData() {
  const RewardData d = framework::DailyRewardSaver::Load();
  currentRewardCardIndex = d.CurrentRewardIndex;
  rewardSlotIndex = d.RewardSlotIndex;
  // 4 is a valid index: it means that all four cards are claimed.
  if (currentRewardCardIndex < 0 || currentRewardCardIndex > 4) {
    engine::log::Warning("Daily reward: stored card index " + std::to_string(currentRewardCardIndex) + " out of range; 0 used");
    currentRewardCardIndex = 0;
  }
  if (rewardSlotIndex < 0) {
    engine::log::Warning("Daily reward: stored reward set " + std::to_string(rewardSlotIndex) + " negative; 0 used");
    rewardSlotIndex = 0;
  }
  const services::DateTime now = CurrentTime();
  if (d.DateYear != 0) {
    auto start = MakeDate(d.DateYear, d.DateMonth, d.DateDay, d.TimeHour, d.TimeMinute, d.TimeSecond);
    auto refresh = MakeDate(d.RefreshDateYear, d.RefreshDateMonth, d.RefreshDateDay, 0, 0, 0);
    if (!start || !refresh) {
      engine::log::Warning("Daily reward: stored dates are no valid dates; the current time used");
      // The stored card index is kept, its cooldown starts over in full, and DayCheck sees no new
      // day.
      currentTimerStartTime = lastRefreshDate = now;
      return;
    }
    currentTimerStartTime = *start;
    // Only the date of the refresh is stored. Adding today's time of day does not affect DayCheck,
    // since SameDay compares dates alone: yesterday's date still leads to a renewal.
    lastRefreshDate = *refresh + (now - floor<days>(now));
  } else {
    currentTimerStartTime = lastRefreshDate = now;
  }
}

// Writes the timer start to the second and the refresh as a bare date. Index, set and both times
// go out as one record, so they must all be up to date before the call.
void DailyRewardManager::SaveRewardData() {
  RewardData d;
  d.CurrentRewardIndex = currentRewardCardIndex;
  d.RewardSlotIndex = rewardSlotIndex;
  const year_month_day s = Ymd(currentTimerStartTime);
  const hh_mm_ss<milliseconds> t{currentTimerStartTime - floor<days>(currentTimerStartTime)};
  d.DateYear = static_cast<int>(s.year());
  d.DateMonth = static_cast<int>(static_cast<unsigned>(s.month()));
  d.DateDay = static_cast<int>(static_cast<unsigned>(s.day()));
  d.TimeHour = static_cast<int>(t.hours().count());
  d.TimeMinute = static_cast<int>(t.minutes().count());
  d.TimeSecond = static_cast<int>(t.seconds().count());
  const year_month_day r = Ymd(lastRefreshDate);
  d.RefreshDateYear = static_cast<int>(r.year());
  d.RefreshDateMonth = static_cast<int>(static_cast<unsigned>(r.month()));
  d.RefreshDateDay = static_cast<int>(static_cast<unsigned>(r.day()));
  framework::DailyRewardSaver::Save(d);
}

std::shared_ptr<DailyRewardSO> DailyRewardManager::RewardOf(int cardIndex) const {
  if (cardIndex < 0 || cardIndex >= static_cast<int>(rewardSlotList.size())) return nullptr;
  const RewardSlot* slot = rewardSlotList[cardIndex];
  if (!slot || slot->empty()) return nullptr;
  // The modulo lets the set index keep growing while each slot repeats at its own length: at index
  // 5, a slot of three rewards gives its third (5 % 3 = 2) and a slot of two its second. The index
  // must not be negative, as the cast would make it a huge number; LoadRewardData sees to that.
  return (*slot)[static_cast<std::size_t>(rewardSlotIndex) % slot->size()];
}

DailyRewardManager::RewardType DailyRewardManager::TypeOf(const DailyRewardSO& reward) {
  return dynamic_cast<const DailyRewardChestSO*>(&reward) ? RewardType::CHEST : RewardType::GEM;
}

void DailyRewardManager::CreateRewardCards() {
  cardLinks_.clear();
  for (int i = 0; i < static_cast<int>(rewardSlotList.size()); ++i) {
    std::shared_ptr<DailyRewardSO> reward = RewardOf(i);
    if (!reward) {
      engine::log::Error("Daily reward: slot list " + std::to_string(i) + " is empty; no card");
      // The place in rewardCardList stays null, which is why the other methods test a card before
      // they use it.
      continue;
    }
    DailyRewardCard& card = CreateRewardCard(i, reward->rewardIcon, reward->rewardInfoText, TypeOf(*reward));
    rewardCardList[i] = engine::Ref<DailyRewardCard>(&card);
    // The cards all lead to the same OnAdWatched, which goes by currentRewardCardIndex and not by
    // the card that raised the event.
    cardLinks_.push_back(std::make_unique<ChannelLink>(card.OnAdWatched, [this] { OnAdWatched(); }));
  }
  createdCards = true;
}

DailyRewardCard& DailyRewardManager::CreateRewardCard(int index, const std::string& sprite, const std::string& caption,
                                                      RewardType type) {
  engine::GameObject& container = rewardCardContainer ? *rewardCardContainer : gameObject();
  DailyRewardCard& card = rewardCardTemplate(container);
  card.SetIndexRW(index);
  card.SetRewardSprite(sprite);
  card.SetRewardInfoText(caption);
  if (type == RewardType::CHEST) card.ActivateChestObjects();
  else card.ActivateGemObjects();
  // Card 0 gets no lock script, so the one for card 1 sits at place 0 and the one for card 3 at
  // place 2.
  if (index >= 1 && index <= static_cast<int>(lockDisabledAnimScriptList.size()))
    card.SetLockDisabledAnimScript(lockDisabledAnimScriptList[index - 1].Get());
  return card;
}

// The links go first, so a card about to be destroyed can no longer start a claim. With
// createdCards false, the next InitCards builds new cards.
void DailyRewardManager::RemoveRewardCards() {
  cardLinks_.clear();
  for (auto& c : rewardCardList)
    if (DailyRewardCard* card = c.Get()) engine().Destroy(&card->gameObject());
  rewardCardList.assign(rewardSlotList.size(), {});
  createdCards = false;
}

// Derives each card's look from the index and the timer start alone, so it can be called again
// whenever the strip has to match the state. Cards are built only if none exist.
void DailyRewardManager::InitCards() {
  if (!createdCards) CreateRewardCards();
  rewardCount = static_cast<int>(rewardCardList.size());
  const int c = currentRewardCardIndex;
  StopCountdown();
  for (int i = 0; i < rewardCount; ++i) {
    DailyRewardCard* card = rewardCardList[i].Get();
    if (!card) continue;
    if (i < c) {
      card->SwitchToClaimed();
    } else if (i > c) {
      card->SwitchToDisabled();
    } else if (c == 0) {
      // The first card has no earlier claim to wait for, so it is open at once, whatever the first
      // cooldown number says.
      card->SwitchToActive();
    } else {
      const long long e = std::llabs(duration_cast<seconds>(CurrentTime() - currentTimerStartTime).count());
      // With the built-in cooldowns and c = 2 the wait is 300 seconds: 120 seconds after the claim
      // the card counts down the remaining 180, and from 300 on it is active.
      if (e < Cooldown(c)) {
        card->SwitchToCooldown();
        StartCountdown(static_cast<int>(Cooldown(c) - e));
      } else {
        card->SwitchToActive();
      }
    }
  }
  if (refreshButton) refreshButton->gameObject().SetActive(c >= rewardCount && !refreshClaimed);
}

// Claims the current card. The order matters: the reward is checked before any state changes, then
// the index and the timer start move, the record is saved, and the reward plays last.
void DailyRewardManager::OnAdWatched() {
  const int claimed = currentRewardCardIndex;
  if (claimed < 0 || claimed >= rewardCount) return;  // nothing left to claim
  std::shared_ptr<DailyRewardSO> reward = RewardOf(claimed);
  if (reward && !reward->CanReward()) {
    // Another chest opened while the video played: the card stays claimable.
    engine::log::Warning("Daily reward: card " + std::to_string(claimed) +
                         "'s reward cannot be given now; the card stays claimable");
    if (DailyRewardCard* card = rewardCardList[claimed].Get()) card->SwitchToActive();
    return;
  }
  // The claim and its reward go to the store together.
  framework::SaveGroup claim;
  // Arms PlayTimer, which does nothing without a waiting claim.
  rewardProcessing = true;
  if (DailyRewardCard* card = rewardCardList[claimed].Get()) card->SwitchToClaimed();
  ++currentRewardCardIndex;
  if (currentRewardCardIndex < rewardCount) {
    if (refreshButton) refreshButton->gameObject().SetActive(false);
    if (DailyRewardCard* next = rewardCardList[currentRewardCardIndex].Get()) next->SwitchToCooldown();
    // The wait counts from the claim, although the visible countdown starts only with PlayTimer.
    // If the page is left in between, InitCards works from this time.
    currentTimerStartTime = CurrentTime();
  } else if (!refreshClaimed && refreshButton) {
    refreshButton->gameObject().SetActive(true);
  }
  // Stored before the reward plays, so a kill during its presentation keeps the claim.
  SaveRewardData();
  if (reward) reward->RewardPlayer();
}

// Starts the countdown for the card after the one just claimed. Clearing rewardProcessing keeps a
// second call from restarting it. After the last claim only the fill bar event is raised, as no
// card is left to wait for.
void DailyRewardManager::PlayTimer() {
  if (!rewardProcessing) return;
  onFillbarPlay->Raise();
  if (currentRewardCardIndex >= rewardCount) return;
  rewardProcessing = false;
  framework::QVDebug::Log("Current Index (" + std::to_string(currentRewardCardIndex) + ") - Cooldown Time (" +
                              std::to_string(Cooldown(currentRewardCardIndex)) + ")",
                          "red");
  StartCountdown(Cooldown(currentRewardCardIndex));
}

void DailyRewardManager::StartCountdown(int secondsLeft) {
  StopCountdown();  // one countdown at a time
  countdown_ = StartRoutine(Countdown(secondsLeft));
}

void DailyRewardManager::StopCountdown() { StopRoutine(countdown_); }

engine::Routine DailyRewardManager::Countdown(int n) {
  // The number drops before it is shown: a wait of 5 starts at 00:04 and ends with one second of
  // 00:00, five waits in all. A start of 0 goes straight to OnCooldownOver.
  while (n > 0) {
    --n;
    const int c = currentRewardCardIndex;
    if (c >= 0 && c < static_cast<int>(rewardCardList.size()))
      if (DailyRewardCard* card = rewardCardList[c].Get()) card->SetCooldownTimerText(GetTimeString(n));
    // The menu's own seconds: real time.
    co_await engine::WaitSeconds(1.f, TimeStream::Real);
  }
  OnCooldownOver();
}

void DailyRewardManager::OnCooldownOver() {
  const int c = currentRewardCardIndex;
  if (c >= 0 && c < static_cast<int>(rewardCardList.size()))
    if (DailyRewardCard* card = rewardCardList[c].Get()) card->SwitchToActive();
}

engine::Routine DailyRewardManager::DayCheck() {
  for (;;) {
    const services::DateTime now = CurrentTime();
    if (!SameDay(lastRefreshDate, now)) {
      framework::SaveGroup renewal;
      // Both fields are set before Renew, because Renew saves the date and its InitCards reads
      // refreshClaimed to decide on the refresh button.
      lastRefreshDate = now;
      refreshClaimed = false;
      engine().settings().SetInt(prefKeyRefreshClaimed, 0);
      Renew(false);
    }
    co_await engine::WaitSeconds(1.f, TimeStream::Real);
  }
}

void DailyRewardManager::RefreshRewards() { Renew(true); }

// Moves the strip to the next reward set, for a new day or for the refresh button. Only the manual
// way marks the refresh as used, which keeps the button hidden until DayCheck clears the mark.
void DailyRewardManager::Renew(bool manual) {
  // The new set is one record: a kill leaves the old set or the new one, never a mix.
  framework::SaveGroup renewal;
  if (manual) {
    refreshClaimed = true;
    engine().settings().SetInt(prefKeyRefreshClaimed, 1);
  }
  StopCountdown();
  // A claim still presenting belongs to the old set; its end must not start a cooldown here.
  rewardProcessing = false;
  rewardSlotIndex = framework::SaturatingAdd(rewardSlotIndex, 1);
  SaveRewardData();
  framework::DailyRewardSaver::ResetData();
  // Brings the fields in line with what ResetData left in the store, through the same range checks
  // as at the start.
  LoadRewardData();
  // The new set's dates, so a restart keeps this day's set.
  SaveRewardData();
  // InitCards keeps existing cards, so the old ones must go first or they would still show the
  // previous set's rewards.
  RemoveRewardCards();
  InitCards();
  onLockRefresh->Raise();
}

// Minutes are not split into hours, so 3600 gives 60:00. Below 600 the minutes have one digit and
// get a leading zero.
std::string DailyRewardManager::GetTimeString(int secondsLeft) {
  const int m = secondsLeft / 60;
  const int s = secondsLeft % 60;
  std::string out = (secondsLeft < 600 ? "0" : "") + std::to_string(m) + ":";
  out += (s <= 9 ? "0" : "") + std::to_string(s);
  return out;
}

// Seconds up to 90, then whole minutes rounded down: 91 gives 1 min and 599 gives 9 min.
std::string DailyRewardManager::GetDisabledTimeString(int secondsLeft) {
  if (secondsLeft <= 90) return std::to_string(secondsLeft) + " sec";
  return std::to_string(secondsLeft / 60) + " min";
}

}  // namespace menu
