// The daily reward strip in the menu scene, on a clock the test sets: claims by ticket and by
// video (on the simulated ad network),
// cooldowns, the day change, the manual refresh, the slot modulo, and a
// claim that survives a killed process.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/test_support.h"
#include "engine/platform/ad_network.h"
#include "engine/storage/settings.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "framework/economy/game_economy.h"
#include "framework/economy/ticket_manager.h"
#include "framework/effects/haptic_manager.h"
#include "framework/flow/game_manager.h"
#include "framework/saving/daily_reward_saver.h"
#include "framework/saving/player_pref_keys.h"
#include "framework/saving/weapon_blueprint_saver.h"
#include "menu/effects/disabled_button_click_animation.h"
#include "menu/guidance/main_menu_guidance.h"
#include "menu/rewards/daily_reward_card.h"
#include "menu/rewards/daily_reward_chest_opening_ui.h"
#include "menu/rewards/daily_reward_fill_bar.h"
#include "menu/rewards/daily_reward_manager.h"
#include "menu/rewards/daily_reward_refresh_tracker.h"
#include "menu/rewards/daily_reward_so.h"
#include "menu/rewards/daily_rewards.h"
#include "menu/shop/shop_prompt_manager.h"
#include "scenes/main_menu_scene.h"
#include "scenes/scenes.h"
#include "scenes/testing/daily_strip.h"
#include "services/ads/add_ads.h"
#include "services/ads/rewarded_video_handler.h"
#include "services/ads/rw_manager.h"
#include "services/ads/rw_status.h"
#include "services/ads/rw_status_handler.h"
#include "services/backend/wexlo.h"
#include "services/clock/device_clock.h"
#include "services/remote/remote_config_manager.h"
#include "services/testing/services_world.h"
#include "shared_ui/chests/chest_builder.h"
#include "shared_ui/chests/chest_button.h"
#include "shared_ui/chests/chest_sequence_manager.h"

namespace menu {
namespace {

using scenes::testing::DailyStripTest;
using scenes::testing::DailyStripVideoTest;
using scenes::testing::kHourMs;
using scenes::testing::kNoon;
using scenes::testing::Look;
using scenes::testing::LookOf;
using services::DeviceClock;
using Strip = DailyRewardManager;

// With nothing stored, the strip starts on card 0 and takes the present clock reading as both the
// start of its timer and the date of its last refresh. The refresh belongs to the time after the
// last claim, so it has to be hidden here.
TEST_F(DailyStripTest, AFreshInstallShowsCardZeroActiveAndNoRefresh) {
  OpenMenu();
  EXPECT_EQ(Looks(), (std::vector<Look>{Look::Active, Look::Disabled, Look::Disabled, Look::Disabled}));
  EXPECT_FALSE(RefreshShown());
  // Exact equality works because the device clock is fixed by the test and moves only when the
  // test advances it.
  EXPECT_EQ(Manager()->currentTimerStartTime, DeviceClock::LocalNow());
  EXPECT_EQ(Manager()->lastRefreshDate, DeviceClock::LocalNow());
}

TEST_F(DailyStripTest, AGemClaimPaysAtOnceAndCardOneWaitsItsCooldown) {
  OpenMenu();
  // Payouts are checked as a difference from this balance, so the test does not depend on what a
  // new player starts with.
  const int gems = framework::GameEconomy::PlayerMoney();
  ClaimWithTicket(0);
  // Zero tickets left shows that the claim spent the one it was made with.
  EXPECT_EQ(framework::TicketManager::TicketCount(), 0);
  EXPECT_EQ(framework::GameEconomy::PlayerMoney(), gems + 50) << "the gems come before the icons";
  EXPECT_EQ(Looks(), (std::vector<Look>{Look::Claimed, Look::Cooldown, Look::Disabled, Look::Disabled}));
  EXPECT_EQ(Card(1).cooldownTimerLabel->text(), "00:59") << "the countdown shows at once";
  EXPECT_EQ(framework::DailyRewardSaver::Load().CurrentRewardIndex, 1) << "stored at the claim";
  // The device clock and the engine's running time are moved separately. The clock decides how
  // much of the cooldown has passed, and the run gives the strip the frames in which it notices.
  // At 59 s one second is left, so card 1 still waits; the next step brings the total to 60.5 s
  // and opens it.
  DeviceClock::Advance(59'000);
  e->RunSeconds(59.f);
  EXPECT_EQ(LookOf(Card(1)), Look::Cooldown);
  DeviceClock::Advance(1'500);
  e->RunSeconds(1.5f);
  EXPECT_EQ(LookOf(Card(1)), Look::Active) << "60 s after the claim";
}

TEST_F(DailyStripTest, AChestClaimCreditsItsCardsAtOnceAndItsEndStartsTheCooldown) {
  UseSet(0);  // card 1 of set 0 is a common chest
  OpenMenu();
  ClaimWithTicket(0);
  // Passes card 1's 60 s cooldown, with a second more of engine time so that the strip has surely
  // looked at the clock again.
  DeviceClock::Advance(60'000);
  e->RunSeconds(61.f);
  ASSERT_EQ(LookOf(Card(1)), Look::Active);
  ClaimWithTicket(1);
  auto* opener = DailyRewardChestOpeningUI::Find();
  ASSERT_TRUE(opener && opener->IsOpening());
  shared_ui::ChestButton* chest = opener->CurrentChest.Get();
  ASSERT_NE(chest, nullptr);
  // Without this check an empty chest would let the loop below pass without comparing anything.
  ASSERT_FALSE(chest->RewardCards.empty());
  // At least, not equal: the stored count is a total per weapon, so two cards for the same weapon,
  // or blueprints owned before, make it larger than one card's count.
  for (const shared_ui::RewardCard& c : chest->RewardCards)
    EXPECT_GE(framework::WeaponBlueprintSaver::Load(c.WeaponStoreData->weaponName), c.Count) << "credited at the draw";
  EXPECT_FALSE(Manager()->IsCountingDown()) << "the cooldown waits for the chest";

  // The ticket is there so that a missing ticket cannot be the reason for the refusal; only the
  // open chest can be. OpenReward is called directly, which also leaves the button's own state out
  // of the question.
  framework::TicketManager::EarnTicket(1);
  Card(2).OpenReward();
  EXPECT_EQ(framework::TicketManager::TicketCount(), 1) << "no claim is charged while a chest opens";
  // The claim has already moved the index from card 1 to card 2. Only the start of card 2's
  // cooldown is held back until the chest has ended.
  EXPECT_EQ(Strip::currentRewardCardIndex, 2);

  OpenChestThrough();
  EXPECT_TRUE(Manager()->IsCountingDown());
  EXPECT_EQ(LookOf(Card(2)), Look::Cooldown);
  EXPECT_FALSE(e->Find(kMenuChestScreenName)) << "the chest screen hides again";
}

TEST_F(DailyStripTest, TheFillBarFillsToTheNextCardAndItsLockJumpsOff) {
  OpenMenu();
  auto* bar = e->activeScene() ? e->FindObjectOfType<DailyRewardFillBar>() : nullptr;
  ASSERT_NE(bar, nullptr);
  EXPECT_FLOAT_EQ(bar->fillbar->fillAmount(), 0.f);
  // Card 0 has no lock, so the lock list begins with card 1: entry 0 is card 1's lock and entry 1
  // is card 2's.
  ASSERT_TRUE(bar->lockTransformList[0]->activeSelf());
  ClaimWithTicket(0);
  // Long enough for the fill and the lock's jump to end; the checks below are for the resting
  // state, not for a moment of the animation.
  e->RunSeconds(2.f);
  // One claimed card of four fills a quarter of the bar.
  EXPECT_FLOAT_EQ(bar->fillbar->fillAmount(), 0.25f);
  EXPECT_TRUE(bar->claimCheckMarkTransformList[0]->activeSelf());
  EXPECT_FALSE(bar->lockTransformList[0]->activeSelf()) << "the lock of card 1 jumped off";
  EXPECT_TRUE(bar->lockTransformList[1]->activeSelf());
}

TEST_F(DailyStripTest, ReopeningDuringACooldownCountsAbsoluteSecondsSinceItsStart) {
  framework::DailyRewardData d;
  d.CurrentRewardIndex = 2;  // cooldown 300 s
  // The stored timer start lies ten seconds after now: ten seconds count as passed.
  d.DateYear = 2026, d.DateMonth = 3, d.DateDay = 10, d.TimeHour = 12, d.TimeMinute = 0, d.TimeSecond = 10;
  // The refresh date is the same day as the clock, so opening the menu does not count as a day
  // change, which would replace the set and lose the stored index.
  d.RefreshDateYear = 2026, d.RefreshDateMonth = 3, d.RefreshDateDay = 10;
  framework::DailyRewardSaver::Save(d);
  OpenMenu();
  EXPECT_EQ(Looks(), (std::vector<Look>{Look::Claimed, Look::Claimed, Look::Cooldown, Look::Disabled}));
  // The ten seconds between start and now leave 290 of the 300 s, and the label shows the second
  // below that, as the 60 s cooldown reads 00:59 at once. A signed difference would leave 310 s,
  // over five minutes. Only the first four characters are compared, so anything from 04:40 to
  // 04:49 passes.
  EXPECT_EQ(Card(2).cooldownTimerLabel->text().substr(0, 4), "04:4") << Card(2).cooldownTimerLabel->text();
}

TEST_F(DailyStripTest, TheLastClaimShowsTheRefreshWhichRenewsOnceADay) {
  framework::DailyRewardData d;
  d.CurrentRewardIndex = 3;
  d.RewardSlotIndex = 1;  // card 3 of set 1: an epic chest
  // The timer started an hour before the clock's noon, so the last card's cooldown is over and the
  // card opens as active.
  d.DateYear = 2026, d.DateMonth = 3, d.DateDay = 10, d.TimeHour = 11;
  d.RefreshDateYear = 2026, d.RefreshDateMonth = 3, d.RefreshDateDay = 10;
  framework::DailyRewardSaver::Save(d);
  OpenMenu();
  ASSERT_EQ(LookOf(Card(3)), Look::Active);
  ClaimWithTicket(3);
  OpenChestThrough();
  EXPECT_TRUE(RefreshShown());
  // After the last card there is no next one to wait for, so the end of this chest starts no
  // cooldown, unlike the end of a chest on an earlier card.
  EXPECT_FALSE(Manager()->IsCountingDown());

  framework::TicketManager::EarnTicket(1);
  Press(Manager()->refreshButton->gameObject());
  e->Step();
  EXPECT_EQ(Manager()->rewardSlotIndex, 2);
  EXPECT_EQ(Strip::currentRewardCardIndex, 0);
  EXPECT_EQ(Looks(), (std::vector<Look>{Look::Active, Look::Disabled, Look::Disabled, Look::Disabled}));
  EXPECT_FALSE(RefreshShown());
  EXPECT_FALSE(Manager()->rewardProcessing) << "the old set's claim is over";
  // The stored flag marks the day's manual refresh as used. It outlives the set, and the day
  // change puts it back to 0.
  EXPECT_EQ(e->settings().GetInt(Strip::prefKeyRefreshClaimed), 1);
  const framework::DailyRewardData stored = framework::DailyRewardSaver::Load();
  EXPECT_EQ(stored.RewardSlotIndex, 2);
  EXPECT_EQ(stored.DateYear, 2026) << "the renewed set's dates are stored";
  EXPECT_EQ(stored.RefreshDateDay, 10);

  // Claim the whole new set: the refresh stays hidden for the rest of the day.
  for (int i = 0; i < 4; ++i) {
    // Ten minutes are longer than the cooldown of any card in this set, as the check for an active
    // card in each round confirms.
    DeviceClock::Advance(600'000);
    e->RunSeconds(1.f);
    // Sets the cards up again from the moved clock, so that the look checked next is the present
    // one.
    Manager()->InitCards();
    ASSERT_EQ(LookOf(Card(i)), Look::Active) << i;
    ClaimWithTicket(i);
    // Only chest rewards occupy the opener. A gem card is finished at the claim and has no chest
    // to click through.
    if (DailyRewardChestOpeningUI::Find()->IsOpening()) OpenChestThrough();
  }
  // The fourth claim is the point where the refresh showed for the set before; now the used flag
  // keeps it hidden.
  EXPECT_FALSE(RefreshShown()) << "one manual refresh a day";
}

TEST_F(DailyStripTest, ADayChangeRenewsWithinASecondAndFreesTheRefresh) {
  OpenMenu();
  ClaimWithTicket(0);
  // The flag is set twice, in the settings and in the running manager, because writing the setting
  // alone would not change the copy that the manager already holds.
  e->settings().SetInt(Strip::prefKeyRefreshClaimed, 1);
  Manager()->refreshClaimed = true;
  DeviceClock::Advance(12 * kHourMs);  // past midnight
  // Just over a second of engine time, since the strip is expected to notice the new date within
  // one second and not only when the menu opens.
  e->RunSeconds(1.1f);
  EXPECT_EQ(Manager()->rewardSlotIndex, 1);
  EXPECT_EQ(Looks(), (std::vector<Look>{Look::Active, Look::Disabled, Look::Disabled, Look::Disabled}));
  EXPECT_FALSE(Manager()->refreshClaimed);
  // The default of 9 tells a stored 0 from a missing key: if the key had merely been deleted, this
  // would read 9.
  EXPECT_EQ(e->settings().GetInt(Strip::prefKeyRefreshClaimed, 9), 0);
  EXPECT_EQ(framework::DailyRewardSaver::Load().RefreshDateDay, 11);
  // Card 1's cooldown was running from the claim before midnight. The new set starts at card 0, so
  // that countdown must be dropped with the old set.
  EXPECT_FALSE(Manager()->IsCountingDown());
}

TEST_F(DailyStripTest, EachCardShowsItsSlotEntryByTheSetModuloItsLength) {
  UseSet(7);
  OpenMenu();
  // The outer index is the card and the inner one the set. Each card wraps by the length of its
  // own list, so lists of different lengths repeat at different sets.
  auto slots = DefaultDailyRewardSlots();
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(Card(i).infoLabelList[0]->text(), slots[i][7 % slots[i].size()]->rewardInfoText) << i;
  // Guards the worked number of the next check: 7 % 3 = 1 holds only while card 0's list has three
  // entries.
  EXPECT_EQ(slots[0].size(), 3u);
  EXPECT_EQ(Manager()->RewardOf(0)->rewardInfoText, slots[0][1]->rewardInfoText) << "set 7 of three entries: entry 1";
}

TEST_F(DailyStripTest, ALockedCardShakesItsLockBackToItsStartingRotation) {
  OpenMenu();
  // As with the fill bar, entry 0 belongs to card 1, the first card that can be locked.
  auto* lock = Manager()->lockDisabledAnimScriptList[0].Get();
  ASSERT_NE(lock, nullptr);
  const engine::Vector3 start = lock->transform().eulerAngles();
  // The presses come 0.1 s apart, while the shake before is still running. An animation that took
  // its starting rotation anew at each press would pick up a tilted one and leave the lock askew
  // at the end.
  for (int n = 0; n < 3; ++n) {
    Press(Card(1).disabledButton->gameObject());
    e->RunSeconds(0.1f);
  }
  EXPECT_NE(lock->transform().eulerAngles().z, start.z) << "shaking";
  e->RunSeconds(1.f);
  // Compared exactly: the shake has to end on the starting angle itself, not merely near it.
  EXPECT_EQ(lock->transform().eulerAngles().z, start.z);
}

TEST_F(DailyStripVideoTest, AWatchedVideoClaimsTheCardAndStoresTheClaim) {
  const int gems = framework::GameEconomy::PlayerMoney();
  ASSERT_TRUE(VideoReady());
  Press(Card(0).mainButton->gameObject());
  EXPECT_FALSE(Card(0).mainButton->interactable()) << "no second request while the video shows";
  EXPECT_EQ(framework::GameEconomy::PlayerMoney(), gems) << "nothing before the reward";
  // The reward comes only when the simulated video has run its length; the extra second leaves
  // time for the claim that follows it.
  e->RunSeconds(Network().videoSeconds + 1.f);
  EXPECT_EQ(framework::GameEconomy::PlayerMoney(), gems + 50);
  EXPECT_EQ(Looks(), (std::vector<Look>{Look::Claimed, Look::Cooldown, Look::Disabled, Look::Disabled}));
  EXPECT_EQ(framework::DailyRewardSaver::Load().CurrentRewardIndex, 1);
  EXPECT_TRUE(tests::ServicesWorld::HasBackendEvent("rewarded_daily-(0)_claimed"));
}

TEST_F(DailyStripVideoTest, AVideoChestClaimCreditsTheChestsCardsAndItsEndStartsTheCooldown) {
  UseSet(0);  // card 1 of set 0 is a common chest
  // This fixture already has the menu open, so changing the set needs the cards to be set up
  // again. The ticket tests choose their set before opening the menu and do without this.
  e->RunSeconds(1.f);
  Manager()->InitCards();
  ASSERT_TRUE(VideoReady());
  ClaimByVideo(0);
  DeviceClock::Advance(60'000);
  e->RunSeconds(61.f);
  ASSERT_EQ(LookOf(Card(1)), Look::Active);
  // Each claim uses up a video, so the next one has to be ready before the card is pressed again.
  ASSERT_TRUE(VideoReady());
  ClaimByVideo(1);
  auto* opener = DailyRewardChestOpeningUI::Find();
  ASSERT_TRUE(opener && opener->IsOpening());
  ASSERT_NE(opener->CurrentChest.Get(), nullptr);
  for (const shared_ui::RewardCard& c : opener->CurrentChest->RewardCards)
    EXPECT_GE(framework::WeaponBlueprintSaver::Load(c.WeaponStoreData->weaponName), c.Count) << "credited at the draw";
  OpenChestThrough();
  EXPECT_EQ(LookOf(Card(2)), Look::Cooldown);
}

// A store chest took the chest screen while the card's video played: the card keeps its claim
// and opens its chest once pressed again after that opening.
TEST_F(DailyStripVideoTest, AVideoChestClaimEndingWhileAnotherChestOpensKeepsTheCard) {
  UseSet(0);  // card 1 of set 0 is a common chest
  e->RunSeconds(1.f);
  Manager()->InitCards();
  ASSERT_TRUE(VideoReady());
  ClaimByVideo(0);
  DeviceClock::Advance(60'000);
  e->RunSeconds(61.f);
  ASSERT_EQ(LookOf(Card(1)), Look::Active);
  ASSERT_TRUE(VideoReady());
  // A bare press, not ClaimByVideo, because the test needs to act while the video is still
  // playing.
  Press(Card(1).mainButton->gameObject());
  auto* opener = DailyRewardChestOpeningUI::Find();
  ASSERT_NE(opener, nullptr);
  // The store's chest now holds the opener, so the card's reward arrives when no chest can be
  // opened for it.
  ASSERT_TRUE(opener->StartDailyReward(battle::Rarity::Rare, DailyChestSource::Store));
  e->RunSeconds(Network().videoSeconds + 1.f);
  // Neither the running index nor the stored one may move. Had the claim gone through here, card 1
  // would be passed without its chest.
  EXPECT_EQ(Strip::currentRewardCardIndex, 1);
  EXPECT_EQ(framework::DailyRewardSaver::Load().CurrentRewardIndex, 1);
  EXPECT_EQ(LookOf(Card(1)), Look::Active);
  EXPECT_TRUE(Card(1).mainButton->interactable());

  OpenChestThrough();  // the store's chest
  ASSERT_TRUE(VideoReady());
  // A second video is watched for the same card. The opener is free this time, so the index moves
  // on and the card's own chest opens.
  ClaimByVideo(1);
  EXPECT_EQ(Strip::currentRewardCardIndex, 2);
  ASSERT_TRUE(opener->IsOpening()) << "the card's own chest";
  OpenChestThrough();
  EXPECT_EQ(LookOf(Card(2)), Look::Cooldown);
}

// A video that does not pay (closed early or failed to show) claims nothing and leaves the
// card ready for another press.
TEST_F(DailyStripVideoTest, AVideoThatDoesNotPayLeavesTheCardActiveAndPressable) {
  using engine::platform::AdOutcome;
  // The name goes into the trace, so a failing check tells which of the two outcomes it belongs
  // to.
  struct Case {
    const char* name;
    AdOutcome outcome;
  };
  const int gems = framework::GameEconomy::PlayerMoney();
  for (const Case& c : {Case{"closed", AdOutcome::CloseWithoutReward}, Case{"display failure", AdOutcome::DisplayFailure}}) {
    SCOPED_TRACE(c.name);
    Network().rewardedOutcome = c.outcome;
    ASSERT_TRUE(VideoReady());
    ClaimByVideo(0);
    EXPECT_EQ(framework::GameEconomy::PlayerMoney(), gems);
    EXPECT_EQ(LookOf(Card(0)), Look::Active);
    EXPECT_TRUE(Card(0).mainButton->interactable()) << "pressable again";
    // The running index, the stored index and the processing flag are each checked, because a
    // leftover in one of them could spoil the next press or the next start.
    EXPECT_EQ(Strip::currentRewardCardIndex, 0);
    EXPECT_EQ(framework::DailyRewardSaver::Load().CurrentRewardIndex, 0);
    EXPECT_FALSE(Manager()->rewardProcessing);
  }
  EXPECT_TRUE(tests::ServicesWorld::HasBackendEvent("rewarded_daily-(0)_failed"));

  // A video that pays, and the same card is claimed.
  Network().rewardedOutcome = AdOutcome::Reward;
  // A paid claim right after the two failures shows that neither of them left the card or the ad
  // layer stuck.
  ASSERT_TRUE(VideoReady());
  ClaimByVideo(0);
  EXPECT_EQ(framework::GameEconomy::PlayerMoney(), gems + 50);
  EXPECT_EQ(LookOf(Card(0)), Look::Claimed);
}

// No video to show: the player is told, and the card is neither claimed nor locked.
class DailyStripNoFillTest : public DailyStripVideoTest {
 public:
  // googletest runs the constructor before SetUp, so the network already has nothing to offer when
  // the fixture's setup runs.
  DailyStripNoFillTest() { Network().fill = false; }
};

TEST_F(DailyStripNoFillTest, APressWithNoVideoClaimsNothingAndTheCardStaysPressable) {
  const int gems = framework::GameEconomy::PlayerMoney();
  e->RunSeconds(2.f);
  ASSERT_NE(ads->rwStatusHandler()->RwStatus(), services::RWStatus::Available);
  Press(Card(0).mainButton->gameObject());
  bool told = false;
  // The toasts rotate through three boxes, Message0 to Message2, and an earlier message may have
  // used the first, so all three are searched.
  for (int i = 0; i < 3; ++i)
    if (engine::GameObject* box = e->Find("Message" + std::to_string(i)))
      if (auto* text = box->GetComponentInChildren<engine::ui::Text>())
        told = told || text->text() == services::RewardedVideoHandler::kAdNotReadyMessage;
  EXPECT_TRUE(told) << "the player hears that no video is ready";
  // Waits as long as a video would have taken, so that a claim arriving late would still be caught
  // by the checks below.
  e->RunSeconds(Network().videoSeconds + 1.f);
  EXPECT_EQ(framework::GameEconomy::PlayerMoney(), gems);
  EXPECT_EQ(LookOf(Card(0)), Look::Active);
  EXPECT_TRUE(Card(0).mainButton->interactable());
  EXPECT_EQ(framework::DailyRewardSaver::Load().CurrentRewardIndex, 0);
}

// A child process claims card 0 and is killed at once; the data folder keeps the claim.
TEST_F(DailyStripTest, AKillRightAfterAClaimLosesNothing) {
  UseSet(1);  // card 0 of set 1: 100 gems
  // Read before the child starts. The child's claim changes only its own memory and the shared
  // data folder, so this value stays the balance before the claim.
  const int gems = framework::GameEconomy::PlayerMoney();
  const int status = engine::test::RunInKilledChild([&] {
    OpenMenu();
    ClaimWithTicket(0);
    // No frame runs between the claim and the kill, so whatever the claim stores must be written
    // by the time it returns; a save put off to a later frame or to the exit would be lost.
    engine::test::KillNow();
  });
  // Makes sure that the child died by the kill, not by an early exit that would leave the claim
  // untested.
  ASSERT_TRUE(engine::test::KilledOutright(status)) << status;
  // The parent's engine dates from before the claim; the restart makes it read what the child left
  // in the data folder.
  e.Restart();
  DeviceClock::SetFixed(kNoon);  // a fresh engine starts from the device clock
  AddManagers();
  EXPECT_EQ(framework::DailyRewardSaver::Load().CurrentRewardIndex, 1);
  EXPECT_EQ(framework::GameEconomy::PlayerMoney(), gems + 100);
  OpenMenu();
  EXPECT_EQ(Looks(), (std::vector<Look>{Look::Claimed, Look::Cooldown, Look::Disabled, Look::Disabled}));
}

}  // namespace
}  // namespace menu
