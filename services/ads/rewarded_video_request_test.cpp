// The buttons' one way to a rewarded video: exactly one of its actions runs for every request,
// on the simulated network with the engine stepped frame by frame.
#include "services/ads/rewarded_video_request.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/ad_network.h"
#include "services/ads/add_ads.h"
#include "services/ads/rewarded_video_handler.h"
#include "services/ads/rw_manager.h"
#include "services/ads/rw_status_handler.h"
#include "services/testing/services_world.h"

namespace services {
namespace {

using engine::platform::AdOutcome;

// The sum of the two tells a waiting test that its request has ended, whichever way it went.
struct Counts {
  int paid = 0;
  int failed = 0;
};

// Asks for a video whose actions count into `c`.
void Request(Counts& c, const std::string& name) {
  // The click tag keeps its default, so the name "second" gives the click event
  // "clicked_rw_second-claimed".
  RequestRewardedVideo([&c] { ++c.paid; }, [&c] { ++c.failed; }, name + "-claimed", name + "-failed");
}

// Members are initialised in the order they are declared: e and ads are both taken from w, so w
// must stay first. The ad manager is thus added before the world is started.
struct AdsWorld {
  tests::ServicesWorld w;
  engine::Engine& e = w.engine();
  RWManager* ads = &AddAds(w.managers());

  // False when the world does not start or when the status has not become Available within the
  // bound of 400.
  bool StartUntilAvailable() {
    return w.Start() && e.RunUntil([this] { return ads->rwStatusHandler()->RwStatus() == RWStatus::Available; }, 400);
  }
};

TEST(RewardedVideoRequestFlow, ARewardRunsOnlyTheSuccessAndEveryOtherEndingOnlyTheFailure) {
  struct Row {
    const char* what;
    bool fill;
    AdOutcome outcome;
    bool paid;
  };
  // The last row keeps the Reward outcome on purpose: its failure can then come only from the
  // missing video, not from how a video ended.
  for (const Row& row : {Row{"rewarded", true, AdOutcome::Reward, true},
                         Row{"closed without reward", true, AdOutcome::CloseWithoutReward, false},
                         Row{"display failure", true, AdOutcome::DisplayFailure, false},
                         Row{"no video ready", false, AdOutcome::Reward, false}}) {
    SCOPED_TRACE(row.what);
    AdsWorld a;
    // Both network settings are made before the start, so the whole run goes by them.
    a.w.network().fill = row.fill;
    a.w.network().rewardedOutcome = row.outcome;
    // Without a fill there is no video to wait for, so that row checks only that the world starts.
    if (row.fill) {
      ASSERT_TRUE(a.StartUntilAvailable());
    } else {
      ASSERT_TRUE(a.w.Start());
    }
    Counts c;
    Request(c, "offer");
    ASSERT_TRUE(a.e.RunUntil([&] { return c.paid + c.failed > 0; }, 600));
    // The wait above ends at the first action; these 60 frames give a second one the time to show
    // up in the counts.
    a.e.RunFrames(60);
    EXPECT_EQ(c.paid, row.paid ? 1 : 0);
    EXPECT_EQ(c.failed, row.paid ? 0 : 1);
    EXPECT_FALSE(IsRewardedVideoShowing());
    EXPECT_FALSE(a.ads->rewardedVideoHandler().HasRequest());
    EXPECT_TRUE(tests::ServicesWorld::HasBackendEvent(row.paid ? "offer-claimed" : "offer-failed"));
    EXPECT_FALSE(tests::ServicesWorld::HasBackendEvent(row.paid ? "offer-failed" : "offer-claimed"));
  }
}

TEST(RewardedVideoRequestFlow, ARequestWhileAVideoShowsFailsAtOnceAndTheShowingVideoKeepsItsActions) {
  AdsWorld a;
  // Keeps the first video on screen past the 30 frames run below, which the assertion after them
  // confirms.
  a.w.network().videoSeconds = 2;
  ASSERT_TRUE(a.StartUntilAvailable());
  Counts first, second;
  Request(first, "first");
  a.e.RunFrames(30);
  ASSERT_TRUE(IsRewardedVideoShowing());

  // The capture must begin before the second request, because the warning is written inside that
  // call.
  engine::log::Capture capture;
  Request(second, "second");
  EXPECT_EQ(second.failed, 1) << "the second button hears at once that no video comes";
  EXPECT_EQ(second.paid, 0);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "second-claimed"));
  EXPECT_FALSE(tests::ServicesWorld::HasBackendEvent("clicked_rw_second-claimed")) << "it never asked the network";

  // A refused request must not replace the actions of the running one: the first still gets its
  // reward, and the second stays at its one failure.
  ASSERT_TRUE(a.e.RunUntil([&] { return first.paid > 0; }, 600));
  a.e.RunFrames(60);
  EXPECT_EQ(first.paid, 1);
  EXPECT_EQ(first.failed, 0);
  EXPECT_EQ(second.paid, 0);
  EXPECT_EQ(second.failed, 1);

  // Once the video has ended, the next request is shown and paid as usual.
  ASSERT_TRUE(a.e.RunUntil([&] { return a.ads->rwStatusHandler()->RwStatus() == RWStatus::Available; }, 400));
  Counts third;
  Request(third, "third");
  EXPECT_TRUE(IsRewardedVideoShowing());
  ASSERT_TRUE(a.e.RunUntil([&] { return third.paid > 0; }, 600));
  EXPECT_EQ(third.failed, 0);
  EXPECT_EQ(first.paid, 1);
}

TEST(RewardedVideoRequestFlow, AnOwnersActionsRunOnlyWhileItLives) {
  // Four runs: each outcome once with the owner alive and once with it destroyed.
  for (AdOutcome outcome : {AdOutcome::Reward, AdOutcome::CloseWithoutReward}) {
    for (bool destroyed : {false, true}) {
      SCOPED_TRACE(std::string(outcome == AdOutcome::Reward ? "rewarded" : "closed") +
                   (destroyed ? ", owner destroyed" : ", owner alive"));
      AdsWorld a;
      a.w.network().rewardedOutcome = outcome;
      ASSERT_TRUE(a.StartUntilAvailable());
      engine::GameObject& card = a.e.CreateObject("Card");
      Counts c;
      RequestRewardedVideo(card, [&c] { ++c.paid; }, [&c] { ++c.failed; }, "card-claimed", "card-failed");
      ASSERT_TRUE(IsRewardedVideoShowing());
      // The owner goes after the request was accepted and before the video ends, so the check has
      // to happen when the action is called, not when it is handed over.
      if (destroyed) a.e.Destroy(&card);
      // Waits on the handler and not on the counts, which stay at 0 for a destroyed owner and
      // would never end the wait.
      ASSERT_TRUE(a.e.RunUntil([&] { return !a.ads->rewardedVideoHandler().HasRequest(); }, 600));
      a.e.RunFrames(10);
      const bool rewarded = outcome == AdOutcome::Reward;
      // With the owner destroyed both counts must be 0; with it alive, a reward gives 1 paid and 0
      // failed, and an early close the reverse.
      EXPECT_EQ(c.paid, !destroyed && rewarded ? 1 : 0);
      EXPECT_EQ(c.failed, !destroyed && !rewarded ? 1 : 0);
      EXPECT_TRUE(tests::ServicesWorld::HasBackendEvent(rewarded ? "card-claimed" : "card-failed"))
          << "the video's own result is still counted";
    }
  }
}

TEST(RewardedVideoRequestFlow, WithNoAdManagerTheRequestFailsAtOnce) {
  // A bare world without AddAds, so the request finds no manager.
  tests::ServicesWorld w;
  ASSERT_TRUE(w.Start());
  engine::log::Capture capture;
  Counts c;
  Request(c, "offer");
  // No frame has run since the request: the failure action was called inside it.
  EXPECT_EQ(c.failed, 1);
  EXPECT_EQ(c.paid, 0);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "no ad manager"));
  EXPECT_FALSE(IsRewardedVideoShowing());
  w.engine().RunFrames(60);
  EXPECT_EQ(c.failed, 1);
  EXPECT_EQ(c.paid, 0);
}

}  // namespace
}  // namespace services
