// Reward buttons on the level screen: the payment by ticket, video or nothing, the offers
// that appear at wave starts under their rules, the free add and merge offers, the merge
// reward popup and the level-end gems.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/patrol_manager.h"
#include "battle/patrol_movement.h"
#include "battle/spawn_manager.h"
#include "battle/spawn_timer.h"
#include "battle/stats_counters.h"
#include "battle_ui/add_button.h"
#include "battle_ui/free_offer_buttons.h"
#include "battle_ui/gem_earn_button.h"
#include "battle_ui/level_screen_builder.h"
#include "battle_ui/reward_panel.h"
#include "battle_ui/rewarded_video.h"
#include "battle_ui/speed_multiply_button.h"
#include "battle_ui/testing/offer_level.h"
#include "framework/economy/game_economy.h"
#include "framework/economy/ticket_manager.h"
#include "framework/saving/current_level_saver.h"
#include "framework/ui/panel_manager.h"

namespace battle_ui {
namespace {

using engine::platform::AdOutcome;
using framework::TicketManager;
using testing::FindDeep;
using testing::OfferLevel;

// A rule that every situation passes.
RewardChoice OpenRule(const std::string& key) { return {key, 0, 0, 0, 100, 1e9f}; }

// The test sets up each way differently: Free through isRewarded, Ticket through the ticket count,
// the closed and failed videos through the network's outcome, and NotReady through the level's
// constructor argument.
enum class Pay { Free, Ticket, VideoReward, VideoClosed, VideoFailed, NotReady };

struct PaymentCase {
  const char* name;
  Pay pay;
  bool granted;
  // Compared as a whole list, so a missing, extra or misplaced event fails the case.
  std::vector<std::string> events;  // the offer's events, in order
};

// The "clicked_rw_" event carries the claim tag and is expected for every video request, even when
// no video is ready; the second event tells how it ended. A ticket sends one event of its own and
// a free press none.
const PaymentCase kPayments[] = {
    {"free", Pay::Free, true, {}},
    {"ticket", Pay::Ticket, true, {"ticket_rewarded-double_speed-claimed"}},
    {"video reward", Pay::VideoReward, true,
     {"clicked_rw_rewarded-double_speed-claimed", "rewarded-double_speed-claimed"}},
    {"video closed early", Pay::VideoClosed, false,
     {"clicked_rw_rewarded-double_speed-claimed", "rewarded-double_speed-fail"}},
    {"video display failure", Pay::VideoFailed, false,
     {"clicked_rw_rewarded-double_speed-claimed", "rewarded-double_speed-fail"}},
    {"no video ready", Pay::NotReady, false,
     {"clicked_rw_rewarded-double_speed-claimed", "rewarded-double_speed-fail"}},
};

// Matches the fragment anywhere in the event and keeps the order of sending, so "double_speed"
// finds the click, claim, fail and ticket events alike.
std::vector<std::string> EventsWith(OfferLevel& o, const std::string& fragment) {
  std::vector<std::string> out;
  for (auto& e : o.Events())
    if (e.find(fragment) != std::string::npos) out.push_back(e);
  return out;
}

// Runs each row in a fresh level, so tickets, events and the offer's state do not carry over from
// one way of paying to the next.
TEST(RewardButtonPayment, EachWayOfPayingGrantsOrNotWithItsOwnEvents) {
  for (const PaymentCase& c : kPayments) {
    SCOPED_TRACE(c.name);
    OfferLevel o(c.pay != Pay::NotReady);
    o.level.Start();
    if (c.pay == Pay::VideoClosed) o.Network().rewardedOutcome = AdOutcome::CloseWithoutReward;
    if (c.pay == Pay::VideoFailed) o.Network().rewardedOutcome = AdOutcome::DisplayFailure;
    // A held ticket would be used before any video, so the video cases must start with none.
    TicketManager::SetTicketCount(c.pay == Pay::Ticket ? 1 : 0);
    auto* speed = FindDeep(*o.level.uiRoot, kSpeedOfferName)->GetComponent<SpeedMultiplyButton>();
    speed->isRewarded = c.pay != Pay::Free;
    // The scene's own rule could refuse the offer; this one lets the direct InitReward call below
    // show it without waiting for a wave start.
    speed->rewardChoiceSo->RewardChoice = OpenRule("double_speed");
    speed->InitReward();
    o.E().RunSeconds(0.6f);  // slid in
    ASSERT_TRUE(speed->CanClick());
    EXPECT_NEAR(speed->appearingButtonPanel->GetComponent<engine::ui::RectTransform>()->anchoredPosition().x, 0, 1e-3);

    // Goes through the input path, so the panel's wiring to the button is tested along with the
    // payment.
    o.level.In().ClickObject(*speed->appearingButtonPanel);
    // Lets the press take effect first; otherwise the wait below could stop on the CanClick() that
    // was true before it.
    o.E().Step();
    // Ends on a grant or on a failed payment, whichever comes first, so rows with and without a
    // video share one wait.
    o.E().RunUntil([&] { return speed->IsStarted || speed->CanClick(); }, 900);
    EXPECT_EQ(speed->IsStarted, c.granted);
    EXPECT_EQ(EventsWith(o, "double_speed"), c.events);
    if (c.granted) {
      EXPECT_FALSE(speed->CanClick());
      // The ticket row goes from 1 to 0; the other granted rows started at 0 and must not have
      // changed it.
      EXPECT_EQ(TicketManager::TicketCount(), 0);
    } else {
      EXPECT_TRUE(speed->CanClick()) << "a failed payment leaves the offer pressable";
    }
  }
}

// Follows one free press through the whole effect: doubled speed, a second press that is ignored,
// the return to normal speed, and the slide to the hidden position.
TEST(RewardButtonPayment, DoubleSpeedRunsItsEffectIgnoresPressesAndSlidesOutAtTheEnd) {
  OfferLevel o;
  o.level.Start();
  auto* speed = FindDeep(*o.level.uiRoot, kSpeedOfferName)->GetComponent<SpeedMultiplyButton>();
  auto* movement = o.E().FindObjectOfType<battle::PatrolMovement>();
  const float normal = movement->TotalSpeed();
  speed->isRewarded = false;
  speed->rewardChoiceSo->RewardChoice = OpenRule("double_speed");
  speed->InitReward();
  o.E().RunSeconds(0.6f);
  speed->ClickFunc();
  ASSERT_TRUE(speed->IsStarted);
  EXPECT_TRUE(speed->radialHolder->activeSelf());
  EXPECT_FALSE(speed->rewardImage->activeSelf());
  // The offer's timer is reused: after the press it holds the length of the effect instead of the
  // time left to press.
  EXPECT_FLOAT_EQ(speed->timer.Timer, speed->EffectDuration);
  o.E().RunSeconds(5);
  // Compared by size, so the direction of the patrol does not matter.
  EXPECT_NEAR(std::abs(movement->TotalSpeed()), 2 * std::abs(normal), 1e-3);
  speed->ClickFunc();  // during the effect: nothing
  EXPECT_TRUE(speed->IsStarted);
  // 5 + 11 = 16 s since the press, which is past the end of the effect; the slide out gets its own
  // time below.
  o.E().RunSeconds(11);
  EXPECT_FALSE(speed->IsStarted);
  EXPECT_NEAR(std::abs(movement->TotalSpeed()), std::abs(normal), 1e-3);
  o.E().RunSeconds(0.6f);
  EXPECT_FALSE(speed->appearingButtonPanel->activeSelf());
  EXPECT_NEAR(speed->appearingButtonPanel->GetComponent<engine::ui::RectTransform>()->anchoredPosition().x,
              -SpeedMultiplyButton::kHiddenOffset, 1e-3);
}

// The offers that slide in take a press from the moment they show; a second press pays nothing.
TEST(RewardButtonPayment, APressDuringTheSlideInPaysOnceAndTheEffectKeepsItsOwnLength) {
  enum class Offer { DoubleSpeed, FreeFellow };
  struct Case {
    const char* name;
    Offer offer;
    const char* ticketEvent;
  };
  for (const Case& c : {Case{"double speed", Offer::DoubleSpeed, "ticket_rewarded-double_speed-claimed"},
                        Case{"free fellow", Offer::FreeFellow, "ticket_rewarded_fellow-incremental-claimed"}}) {
    SCOPED_TRACE(c.name);
    OfferLevel o;
    o.level.Start();
    // Two tickets, so a second payment would be possible and would show: one press leaves 1, a
    // double payment 0.
    TicketManager::SetTicketCount(2);
    auto* speed = FindDeep(*o.level.uiRoot, kSpeedOfferName)->GetComponent<SpeedMultiplyButton>();
    auto* fellow = FindDeep(*o.level.uiRoot, kFreeAddOfferName)->GetComponent<AddFellowFreeRewardButton>();
    // The two buttons are different classes, so one branch is cast to the shared base to give the
    // conditional a common type.
    AppearingRewardButton* offer = c.offer == Offer::DoubleSpeed ? static_cast<AppearingRewardButton*>(speed) : fellow;
    offer->isRewarded = true;
    const std::size_t riders = o.level.Patrol().GuardianList.size();
    if (c.offer == Offer::DoubleSpeed) {
      speed->EffectDuration = 30;  // longer than the offer's own countdown
      speed->rewardChoiceSo->RewardChoice = OpenRule("double_speed");
      speed->InitReward();
    } else {
      // One coin short of the price makes the free fellow offer show itself; it needs no
      // InitReward call.
      framework::GameEconomy::SetInGameMoney(o.level.Screen().AddButton()->CurrentPrice() - 1);
    }
    // Well inside the 0.5 s slide, so the panel is visible but not yet pressable by CanClick().
    o.E().RunSeconds(0.2f);
    ASSERT_TRUE(offer->appearingButtonPanel->activeSelf());
    ASSERT_FALSE(offer->CanClick()) << "still sliding in";

    // Each press gets its own step, so the second one meets whatever state the first has left.
    for (int press = 0; press < 2; ++press) {
      ASSERT_TRUE(o.level.In().ClickObject(*offer->appearingButtonPanel));
      o.E().Step();
    }
    EXPECT_EQ(TicketManager::TicketCount(), 1) << "one payment";
    EXPECT_EQ(EventsWith(o, "ticket_"), std::vector<std::string>{c.ticketEvent});
    o.E().RunSeconds(3);
    if (c.offer == Offer::DoubleSpeed) {
      EXPECT_TRUE(speed->IsStarted);
      // 30 s less the 3 s just run. Had the end of the slide restarted the offer's own countdown,
      // the timer would be back near that shorter time.
      EXPECT_NEAR(speed->timer.Timer, 27, 0.1f) << "the slide's end leaves the effect's countdown alone";
    } else {
      // Exactly one more rider: two would mean that the second press also granted.
      EXPECT_EQ(o.level.Patrol().GuardianList.size(), riders + 1);
      EXPECT_FALSE(fellow->appearingButtonPanel->activeSelf()) << "slid out after the press";
    }
  }
}

// Raises the wave-start event by hand and sets the wave count itself, so the rule check and the
// counter can be followed one wave at a time.
TEST(AppearingOffer, AWaveStartChecksTheRuleThenCountsAndAnUnpressedOfferTimesOut) {
  OfferLevel o;
  o.level.Start();
  auto* speed = FindDeep(*o.level.uiRoot, kSpeedOfferName)->GetComponent<SpeedMultiplyButton>();
  RewardChoiceSO& rule = *speed->rewardChoiceSo;
  rule.RewardChoice = {"double_speed", 1, 0, 2, 100, 1e9f};
  battle::StatsCounters::SetWaveCount(0);
  battle::SpawnTimer::OnTimeStarted.Raise();  // the first wave: too early
  EXPECT_FALSE(speed->appearingButtonPanel->activeSelf());
  // A refused check does not reset the count; the wave start is still counted.
  EXPECT_EQ(rule.NotAppearedCount, 10000);
  battle::StatsCounters::SetWaveCount(1);
  battle::SpawnTimer::OnTimeStarted.Raise();
  EXPECT_TRUE(speed->appearingButtonPanel->activeSelf());
  // The pass leaves the count at 0 and IncreaseAppearance then makes it 1. In the opposite order
  // the reset would come last and leave 0.
  EXPECT_EQ(rule.NotAppearedCount, 1) << "checked first, then counted";
  battle::SpawnTimer::OnTimeStarted.Raise();  // the cooldown of 2 is not over
  // No new appearance reset the count, so it simply goes from 1 to 2.
  EXPECT_EQ(rule.NotAppearedCount, 2);

  // Unpressed, the offer counts its 15 s of game time down and slides away.
  o.E().RunSeconds(14);
  EXPECT_TRUE(speed->appearingButtonPanel->activeSelf());
  // 14 + 2 = 16 s is past the 15 s countdown. The offer stops taking presses as it starts to
  // slide, and its panel is hidden only after the slide.
  o.E().RunSeconds(2);
  EXPECT_FALSE(speed->CanClick());
  o.E().RunSeconds(0.6f);
  EXPECT_FALSE(speed->appearingButtonPanel->activeSelf());
}

// This offer follows the coins instead of a wave start: short of the price it opens, at or above
// it closes, and a later change of the coins can open it again after a timeout.
TEST(FreeOffers, TheAddOfferShowsWhileTheCoinsCannotPayAndCountsItsFullTimeAgain) {
  OfferLevel o;
  o.level.Start();
  auto* offer = FindDeep(*o.level.uiRoot, kFreeAddOfferName)->GetComponent<AddFellowFreeRewardButton>();
  auto* add = o.level.Screen().AddButton();
  ASSERT_TRUE(offer && add);
  framework::GameEconomy::SetInGameMoney(add->CurrentPrice() - 1);
  o.E().RunSeconds(0.6f);
  EXPECT_TRUE(offer->IsOpened());
  EXPECT_NEAR(offer->appearingButtonPanel->transform().localPosition().y, 0, 1e-3);
  // Enough coins take the offer away again without a press and long before its countdown ends.
  framework::GameEconomy::SetInGameMoney(add->CurrentPrice() + 10);
  o.E().RunSeconds(0.6f);
  EXPECT_FALSE(offer->IsOpened());
  EXPECT_FALSE(offer->appearingButtonPanel->activeSelf());

  framework::GameEconomy::SetInGameMoney(0);
  o.E().RunSeconds(0.6f);
  ASSERT_TRUE(offer->IsOpened());
  o.E().RunSeconds(offer->timer.CountdownTime + 1);  // timed out
  EXPECT_FALSE(offer->IsOpened());
  // Still too few coins, but the change from 0 to 1 is enough to bring back the offer that timed
  // out.
  framework::GameEconomy::SetInGameMoney(1);  // shown again: the whole countdown again
  o.E().RunSeconds(0.6f);
  ASSERT_TRUE(offer->IsOpened());
  // The full time starts when the 0.5 s slide ends, so about 0.1 s of the 0.6 s run has been
  // counted, within the 0.2 s allowed.
  EXPECT_GT(offer->timer.Timer, offer->timer.CountdownTime - 0.2f);

  // Free press: a fellow is added and the offer slides out whatever happens.
  offer->isRewarded = false;
  const std::size_t riders = o.level.Patrol().GuardianList.size();
  offer->ClickFunc();
  EXPECT_FALSE(offer->CanClick());
  // Leaves time for the fellow to arrive; the rider count is compared with the one taken just
  // before the press.
  o.E().RunSeconds(3);
  EXPECT_EQ(o.level.Patrol().GuardianList.size(), riders + 1);
}

TEST(LevelEndGems, TheAmountIsTheShareOfTheWavesReachedWhenThePanelShows) {
  OfferLevel o;
  o.level.Start();
  // A spawner that only tells the level's wave count (it came after the level start).
  auto* spawner = o.E().activeScene()->CreateObject("Spawner").AddComponent<battle::SpawnManager>();
  spawner->WaveStatsSO = std::make_shared<battle::WaveList>();
  // Ten empty waves are enough, since only their number enters the gem share.
  spawner->WaveStatsSO->Waves.resize(10);
  auto* button = FindDeep(*o.level.uiRoot, kFailGemName)->GetComponent<GemEarnButton>();
  button->gemCountSO->Value = 400;
  battle::StatsCounters::SetWaveCount(5);
  // Taken before the level is lost, so the last check measures only what the button pays.
  const int gems = framework::GameEconomy::PlayerMoney();
  o.level.Manager().FailGame();
  o.E().RunSeconds(2.5f);
  // Wave count 5 gives 5 + 1 = 6 and ten waves give 10 + 1 = 11; 400 x 6 / 11 is 218.18, and the
  // fraction is dropped.
  EXPECT_EQ(button->gemCount, 218);  // 400 x 6 / 11
  o.level.Click(kFailGemName);
  EXPECT_EQ(framework::GameEconomy::PlayerMoney(), gems + 218);
}

TEST(MergeRewardPopup, TheRefusalShowsASecondAfterTheAppearAndSendsTheLevelsFailTag) {
  OfferLevel o;
  o.level.Start();
  auto& popup = *FindDeep(*o.level.uiRoot, "MergeRewardPanel")->GetComponent<RewardPanel>();
  // Levels count from 0 here: a MergingLevel of 1 is shown as "LEVEL 2" and sent as "level2".
  o.level.Patrol().MergingLevel = 1;
  framework::PanelManager::RequestQueue(&popup, nullptr, 0.5f);
  engine::GameObject& exit = *FindDeep(*o.level.uiRoot, kMergeRewardExitName);
  EXPECT_FALSE(exit.activeSelf());
  // The 0.5 s appear plus one second puts the exit at about 1.5 s, so the checks at 1.1 s and 2.1
  // s lie on either side of it.
  o.E().RunSeconds(1.1f);
  EXPECT_FALSE(exit.activeSelf());
  o.E().RunSeconds(1);
  EXPECT_TRUE(exit.activeSelf());
  EXPECT_EQ(popup.levelText->text(), "LEVEL 2");
  o.level.Click(kMergeRewardExitName);
  EXPECT_EQ(EventsWith(o, "refused_"), std::vector<std::string>{"refused_rewarded_prompt-fellow-level2_failed"});
  o.E().RunSeconds(0.2f);
  EXPECT_FALSE(framework::PanelManager::CurrentPanel());
}

// Calls Exit while the popup is still appearing, which separates the two steps: the refusal event
// goes out regardless, while closing depends on the popup taking presses.
TEST(MergeRewardPopup, TheRefusalIsSentFirstAndTheBaseExitClosesOnlyAPressablePopup) {
  OfferLevel o;
  o.level.Start();
  auto& popup = *FindDeep(*o.level.uiRoot, "MergeRewardPanel")->GetComponent<RewardPanel>();
  o.level.Patrol().MergingLevel = 1;
  framework::PanelManager::RequestQueue(&popup, nullptr, 0.5f);
  o.E().RunSeconds(0.5f);
  ASSERT_FALSE(popup.CanClick()) << "still popping in";
  popup.Exit();
  EXPECT_EQ(EventsWith(o, "refused_"), std::vector<std::string>{"refused_rewarded_prompt-fellow-level2_failed"});
  o.E().RunSeconds(0.2f);
  auto& current = framework::PanelManager::CurrentPanel();
  // The popup must still be the current panel after 0.2 s, the same wait that sees it gone in the
  // test above.
  EXPECT_TRUE(current && current->Panel.Get() == &popup) << "the base exit waits for the popup to take presses";
}

}  // namespace
}  // namespace battle_ui

namespace battle_ui {
namespace {

TEST(RewardedVideoRequest, ARequestWhileAnotherVideoShowsFailsAtOnce) {
  testing::OfferLevel o;
  o.level.Start();
  // Keeps the first video on screen while the second request is made.
  o.Network().videoSeconds = 5;
  int firstPaid = 0, secondFailed = 0, secondPaid = 0;
  RewardedVideo::Show([&] { ++firstPaid; }, nullptr, "first-claimed", "first-failed");
  ASSERT_TRUE(RewardedVideo::IsWatching());
  RewardedVideo::Show([&] { ++secondPaid; }, [&] { ++secondFailed; }, "second-claimed", "second-failed");
  // Checked without running a single step, so the failure must arrive inside the Show call.
  // Callers therefore have to set their own state before they call it.
  EXPECT_EQ(secondFailed, 1) << "an offer waiting for its video must hear at once that none comes";
  o.E().RunUntil([&] { return firstPaid > 0; }, 600);
  // The refused request must not disturb the first video, which still pays exactly once; its
  // reward must not reach the second caller either.
  EXPECT_EQ(firstPaid, 1);
  EXPECT_EQ(secondPaid, 0);
}

}  // namespace
}  // namespace battle_ui
