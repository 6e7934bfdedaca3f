// User journeys on real time: the store-review hook and the interstitials are released at
// the times the journeys give, and only at a break.
#include "services/analytics/user_journey_reporter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/storage/settings.h"
#include "framework/saving/player_pref_keys.h"
#include "services/ads/add_ads.h"
#include "services/ads/rewarded_video_handler.h"
#include "services/ads/rw_manager.h"
#include "services/ads/rw_status_handler.h"
#include "services/analytics/attribution_event_manager.h"
#include "services/analytics/user_journey_timings.h"
#include "services/testing/services_world.h"

namespace services {
namespace {

using engine::platform::AdFormat;
using engine::platform::AdOutcome;

// Each test gets its own world with the ads, the attribution manager and the reporter added before
// the start. The reporter is set up only in Begin, so a test can first change the timings and
// choose the stored report. Seconds are turned into frames at 60 to the second.
class JourneyTest : public ::testing::Test {
 protected:
  tests::ServicesWorld w;
  engine::Engine& e = w.engine();
  UserJourneyReporter* journeys = nullptr;

  void SetUp() override {
    AddAds(w.managers());
    w.managers().AddComponent<AttributionEventManager>();
    journeys = w.managers().AddComponent<UserJourneyReporter>();
  }

  // Starts the world, stores `report` as the last journey report, then sets the journeys up
  // with the game held by a popup: everything below runs on real time.
  void Begin(const std::string& report = {}) {
    ASSERT_TRUE(w.Start());
    if (!report.empty()) UserJourneyReporter::SetUserJourneyLatestReport(report);
    e.Pause(engine::PauseReason::Popup);
    journeys->Setup();
    // Taken after Setup, which logs any begin event itself, so Since counts from the start of the
    // journey.
    start_ = e.time().unscaledTime;
  }

  double Since() const { return e.time().unscaledTime - start_; }

  // Real seconds since Begin at which the backend event appears, or nullopt.
  std::optional<double> Await(const std::string& type, double maxSeconds) {
    // The extra frame gives even a tiny limit some room: 0.1 s allows 7 frames and 4 s allows 241.
    const bool ok = e.RunUntil([&] { return tests::ServicesWorld::HasBackendEvent(type); },
                               static_cast<int>(maxSeconds * 60) + 1);
    if (!ok) return std::nullopt;
    return Since();
  }
  // The cast drops a part of a frame; 5.5 s is exactly 330 frames.
  void RunSeconds(double s) { e.RunFrames(static_cast<int>(s * 60)); }

  double start_ = 0;
};

TEST_F(JourneyTest, AFreshInstallReviewsAfterTheFirstJourneyAtTheNextBreak) {
  // The begin event is expected to carry this level as its custom data.
  framework::PlayerPrefKeys::SetCurrentLevel(3);
  engine::log::Capture capture;
  Begin();
  ASSERT_TRUE(tests::ServicesWorld::HasBackendEvent("001begin"));
  EXPECT_EQ(tests::ServicesWorld::BackendEvents().back().customData, "3");
  EXPECT_EQ(UserJourneyReporter::UserJourneyLatestReport(), "Journey_1_Started");

  // A break before the time is up releases nothing.
  RunSeconds(30);
  // Only 30 of the 60 s have passed, so IsDue is false and the call leaves canInterShow unset.
  journeys->TryShowInter();
  RunSeconds(40);  // 70 s: due, but no break yet
  EXPECT_TRUE(journeys->IsDue());
  EXPECT_FALSE(tests::ServicesWorld::HasBackendEvent("001completed"));

  const double breakAt = Since();
  journeys->TryShowInter();
  std::optional<double> completed = Await("001completed", 2);
  ASSERT_TRUE(completed);
  // The timer looks at the break flag once a second, so completion may come up to a second after
  // the break, plus a few frames.
  EXPECT_LE(*completed - breakAt, 1.05);
  EXPECT_EQ(UserJourneyReporter::UserJourneyLatestReport(), "Journey_1_Completed");

  std::optional<double> next = Await("002begin", 4);
  ASSERT_TRUE(next);
  // The gap is kStoreReviewPause, which runs on real time and so passes although the popup holds
  // the game.
  EXPECT_NEAR(*next - *completed, 2, 0.1);
  EXPECT_TRUE(capture.Contains("Store Review Requested"));
  EXPECT_EQ(UserJourneyReporter::JourneyLevel, 2);
  EXPECT_EQ(UserJourneyReporter::UserJourneyLatestReport(), "Journey_2_Started");
}

TEST_F(JourneyTest, TheSecondJourneyEndsWithTheFirstInterstitialWhoseCloseBeginsTheThird) {
  // Setup reads the completed journey 1, raises the level to 2 and reports that begin at once.
  Begin("Journey_1_Completed");
  ASSERT_TRUE(tests::ServicesWorld::HasBackendEvent("002begin"));
  // The limit of 62 s leaves room for the 60 s duration and the one-second steps of the count.
  ASSERT_TRUE(e.RunUntil([&] { return journeys->IsDue(); }, 62 * 60));
  EXPECT_NEAR(Since(), 60, 1.1);
  EXPECT_EQ(w.network().CountCalls("show", AdFormat::Interstitial), 0);
  journeys->TryShowInter();
  ASSERT_TRUE(Await("002completed", 2));
  ASSERT_TRUE(e.RunUntil([&] { return w.network().CountCalls("show", AdFormat::Interstitial) == 1; }, 10));
  const double shownAt = Since();
  EXPECT_FALSE(tests::ServicesWorld::HasBackendEvent("003begin")) << "the next journey waits for the close";
  std::optional<double> next = Await("003begin", 5);
  ASSERT_TRUE(next);
  // The third journey is expected only when the video has played out, videoSeconds after it was
  // shown.
  EXPECT_NEAR(*next - shownAt, w.network().videoSeconds, 0.1);
  EXPECT_EQ(e.timeScale(), 0) << "the ad's close leaves the popup under it paused";
  EXPECT_EQ(e.settings().GetInt(AttributionEventManager::InterWatchedPrefKey, 0), 1);
}

TEST_F(JourneyTest, AnInterstitialThatFailsToDisplayStillBeginsTheNextJourney) {
  // With a single entry each journey from 3 on lasts 5 s. It has to be set before Begin, because
  // the timer takes its duration when Setup starts it.
  UserJourneyTimings::SetRegularInterTimerDuration({5});
  Begin("Journey_2_Completed");
  w.network().interstitialOutcome = AdOutcome::DisplayFailure;
  w.network().fill = false;  // the loaded one fails to display; nothing loads after it
  ASSERT_TRUE(tests::ServicesWorld::HasBackendEvent("003begin"));
  ASSERT_TRUE(e.RunUntil([&] { return journeys->IsDue(); }, 7 * 60));
  journeys->TryShowInter();
  ASSERT_TRUE(Await("003completed", 2));
  ASSERT_TRUE(Await("004begin", 1));
  // The failed display still counts as a show call, but the next check expects no watched
  // interstitial.
  EXPECT_EQ(w.network().CountCalls("show", AdFormat::Interstitial), 1);
  EXPECT_EQ(e.settings().GetInt(AttributionEventManager::InterWatchedPrefKey, 0), 0);

  // No interstitial loaded at all: the next journey begins at once.
  ASSERT_TRUE(e.RunUntil([&] { return journeys->IsDue(); }, 7 * 60));
  journeys->TryShowInter();
  ASSERT_TRUE(Await("004completed", 2));
  // Just 7 frames are allowed, too few for a video to play, so the begin cannot be waiting for a
  // close.
  ASSERT_TRUE(Await("005begin", 0.1));
  EXPECT_EQ(e.settings().GetInt(AttributionEventManager::InterWatchedPrefKey, 0), 0);
}

TEST(Journeys, AStoredReportResumesOrAdvancesTheJourney) {
  struct Case {
    const char* report;
    int journey;
    const char* beginEvent;  // null: resumed without one
  };
  for (const Case& c : {Case{"Journey_4_Completed", 5, "005begin"}, Case{"Journey_4_Started", 4, nullptr},
                        Case{"Journey_x_Started", 1, nullptr}}) {
    SCOPED_TRACE(c.report);
    // Setup works once per reporter and only warns after that, so each case builds a new world and
    // reporter.
    tests::ServicesWorld fresh;
    AddAds(fresh.managers());
    auto* reporter = fresh.managers().AddComponent<UserJourneyReporter>();
    ASSERT_TRUE(fresh.Start());
    // In the last case x is no number, so the level falls back to 1, yet the _Started part still
    // makes Setup resume without a begin event.
    UserJourneyReporter::SetUserJourneyLatestReport(c.report);
    reporter->Setup();
    EXPECT_EQ(UserJourneyReporter::JourneyLevel, c.journey);
    EXPECT_TRUE(reporter->isCorRunning);
    const auto events = tests::ServicesWorld::BackendEventTypes();
    if (c.beginEvent)
      EXPECT_EQ(events, std::vector<std::string>{c.beginEvent});
    else
      EXPECT_TRUE(events.empty());
  }
}

TEST_F(JourneyTest, APaidVideoPushesTheNextInterstitialBack) {
  // Journey 3 of 90 s with a 60 s delay: a reward at 80 s sets the count to 30.
  Begin("Journey_2_Completed");
  // The extra half second puts the check between two steps of the count, so it reads a whole 80.
  RunSeconds(80.5);
  EXPECT_FLOAT_EQ(journeys->elapsedTime, 80);
  journeys->ResetTimer();
  EXPECT_FLOAT_EQ(journeys->elapsedTime, 30);
  EXPECT_TRUE(journeys->isCorRunning);

  // Journey 1 stays due; journey 2 starts over.
  UserJourneyReporter::JourneyLevel = 1;
  journeys->elapsedTime = 70;
  journeys->ResetTimer();
  EXPECT_FLOAT_EQ(journeys->elapsedTime, 60);
  UserJourneyReporter::JourneyLevel = 2;
  journeys->elapsedTime = 45;
  journeys->ResetTimer();
  EXPECT_FLOAT_EQ(journeys->elapsedTime, 0);
}

TEST_F(JourneyTest, LaterJourneysReadTheirListEntryClampedToTheLast) {
  UserJourneyTimings::SetRegularInterTimerDuration({30, 40, 50});
  UserJourneyTimings::SetRegularInterDelay({10, 20, 25});
  // Journeys 1 and 2 have their own values and must not be touched by the lists set above.
  EXPECT_EQ(UserJourneyReporter::GetJourneyDuration(1), 60);
  EXPECT_EQ(UserJourneyReporter::GetJourneyDelay(2), 60);
  EXPECT_EQ(UserJourneyReporter::GetJourneyDuration(3), 30);
  // Journey 5 reads index 2, the last entry; journey 7 would read index 4 and is held at 2.
  EXPECT_EQ(UserJourneyReporter::GetJourneyDuration(5), 50);
  EXPECT_EQ(UserJourneyReporter::GetJourneyDuration(7), 50);
  EXPECT_EQ(UserJourneyReporter::GetJourneyDelay(7), 25);
}

TEST_F(JourneyTest, AVideoThatEndsWithoutARewardRestartsTheStoppedTimer) {
  Begin();
  RWManager& ads = *RWManager::Instance();
  ASSERT_TRUE(e.RunUntil([&] { return ads.rwStatusHandler()->RwStatus() == RWStatus::Available; }, 30));
  RunSeconds(10.5);
  w.network().rewardedOutcome = AdOutcome::CloseWithoutReward;
  ads.rewardedVideoHandler().ShowRewarded("x-claimed", "x-failed");
  ASSERT_TRUE(e.RunUntil([&] { return !journeys->isCorRunning; }, 10)) << "the opening stops the timer";
  ASSERT_TRUE(e.RunUntil([] { return tests::ServicesWorld::HasBackendEvent("x-failed"); }, 400));
  EXPECT_TRUE(journeys->isCorRunning);
  // The limit of journey 1 is 60, so a reset would leave a count of 10 alone too; what matters is
  // that the time of the video was not added.
  EXPECT_FLOAT_EQ(journeys->elapsedTime, 10);
}

TEST_F(JourneyTest, FocusLossPausesTheTimerAndFocusGainGoesOnFromTheSameCount) {
  Begin();
  // Five steps are counted, and the half second under way is lost when the focus goes.
  RunSeconds(5.5);
  e.SetFocus(false);
  RunSeconds(20);
  EXPECT_FALSE(journeys->isCorRunning);
  EXPECT_FLOAT_EQ(journeys->elapsedTime, 5);
  e.SetFocus(true);
  // Focus gain starts a fresh one-second wait, so 3.5 s add three steps: 5 + 3 = 8. The 20 s
  // without focus add nothing.
  RunSeconds(3.5);
  EXPECT_FLOAT_EQ(journeys->elapsedTime, 8);
}

}  // namespace
}  // namespace services
