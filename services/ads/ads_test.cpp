// The advertising layer on the simulated network: rewarded videos, interstitials and the
// banner, with no fill, a close without reward and a display failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/platform/analytics_log.h"
#include "engine/storage/settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/message_sender.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/ads/add_ads.h"
#include "services/ads/banner_handler.h"
#include "services/ads/inter_handler.h"
#include "services/ads/rewarded_video_handler.h"
#include "services/ads/rw_config.h"
#include "services/ads/rw_manager.h"
#include "services/ads/rw_status_handler.h"
#include "services/ads/spinner_btn.h"
#include "services/ads/video_screen.h"
#include "services/analytics/attribution_event_manager.h"
#include "services/analytics/user_journey_reporter.h"
#include "services/testing/services_world.h"

namespace services {
namespace {

using engine::platform::AdFormat;
using engine::platform::AdOutcome;

// Builds the ad layer in a fresh simulated world but does not start it. Each test that needs the
// service calls w.Start() itself, so it can first change the network's fill, the video length or
// the stored settings.
class AdsTest : public ::testing::Test {
 protected:
  tests::ServicesWorld w;
  // Must stay declared after w: members initialise in declaration order, and this reference binds
  // to w's engine.
  engine::Engine& e = w.engine();
  RWManager* ads = nullptr;

  void SetUp() override {
    ads = &AddAds(w.managers());
    w.managers().AddComponent<AttributionEventManager>();
    w.managers().AddComponent<UserJourneyReporter>();
    AddToastBox();
  }

  // Gives MessageSender one holder to write into, so that the "not ready" message can be read back
  // from its label.
  void AddToastBox() {
    engine::GameObject& hub = w.managers().CreateChild("Toasts");
    auto* sender = hub.AddComponent<framework::MessageSender>();
    engine::GameObject& box = engine::ui::CreateUIObject(hub, "Box");
    engine::ui::CreateUIObject(box, "Label").AddComponent<engine::ui::Text>();
    // Starts hidden, so finding it active later shows that a message opened it.
    box.SetActive(false);
    sender->messageHolders = {box.GetComponent<engine::ui::RectTransform>()};
  }

  RWStatusHandler& status() { return *ads->rwStatusHandler(); }
  RewardedVideoHandler& rewarded() { return ads->rewardedVideoHandler(); }
  // Steps the engine until a video is available and returns false if that takes more than the
  // given frames; the tests count 60 frames as one second.
  bool UntilAvailable(int frames = 60) {
    return e.RunUntil([&] { return status().RwStatus() == RWStatus::Available; }, frames);
  }
  int Stored(const char* key) { return e.settings().GetInt(key, 0); }
  std::size_t Count(const std::string& type) {
    auto t = tests::ServicesWorld::BackendEventTypes();
    return static_cast<std::size_t>(std::count(t.begin(), t.end(), type));
  }
  // Tokens of the recorded attribution events, so a comparison with a one-element vector also
  // rules out duplicates.
  std::vector<std::string> AttributionTokens() {
    std::vector<std::string> out;
    for (const auto& r : engine::platform::AnalyticsLog::Of(e).RecordsOf("attribution", "event"))
      out.push_back(r.data["token"]);
    return out;
  }
};

TEST_F(AdsTest, ARewardedVideoPaysItsOwnSuccessOnceAndStaysWatchingUntilItsResult) {
  ASSERT_TRUE(w.Start());
  ASSERT_TRUE(UntilAvailable());
  int paid = 0, failed = 0;
  rewarded().OnSuccess([&] { ++paid; }).OnFail([&] { ++failed; });
  rewarded().ShowRewarded("revive-rw-claimed", "revive-rw-failed");
  // The status changes inside ShowRewarded itself, with no frame stepped in between.
  EXPECT_EQ(status().RwStatus(), RWStatus::Watching);

  // Ten polls later the video is still showing, so a second tap is refused outright.
  e.RunFrames(60);
  EXPECT_EQ(status().RwStatus(), RWStatus::Watching);
  int secondPaid = 0, secondFailed = 0;
  rewarded().OnSuccess([&] { ++secondPaid; }).OnFail([&] { ++secondFailed; });
  // This refused call still uses up the two actions just registered, and it sends no click event.
  rewarded().ShowRewarded("other-claimed", "other-failed");

  ASSERT_TRUE(e.RunUntil([&] { return paid > 0; }, 300));
  // Half a second more, so that a second payment or a late failure would show up in the counts
  // below.
  e.RunFrames(30);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(secondPaid + secondFailed, 0);
  EXPECT_EQ(Count("clicked_rw_revive-rw-claimed"), 1u);
  EXPECT_EQ(Count("revive-rw-claimed"), 1u);
  EXPECT_EQ(Count("revive-rw-failed"), 0u);
  EXPECT_EQ(Count("clicked_rw_other-claimed"), 0u);
  // One watched video moves the stored counter from 0 to 1, and that first step sends the
  // Rw_1_Success token.
  EXPECT_EQ(Stored(AttributionEventManager::RewardedWatchedPrefKey), 1);
  auto* attribution = AttributionEventManager::Instance();
  EXPECT_EQ(AttributionTokens(), std::vector<std::string>{*attribution->FindTokenByType(AttributionEventType::Rw_1_Success)});
  EXPECT_FALSE(rewarded().HasRequest());
  EXPECT_TRUE(UntilAvailable()) << "the next video loads after the result";
}

// While the video plays, a panel over everything says so and counts its seconds down; presses
// still go where they went.
TEST_F(AdsTest, APlayingVideoShowsAFullScreenPanelWithItsCountdown) {
  w.network().videoSeconds = 3;
  ASSERT_TRUE(w.Start());
  ASSERT_TRUE(UntilAvailable());
  auto* screen = w.managers().GetComponent<VideoScreen>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->panel(), nullptr) << "built with the first video";
  int paid = 0;
  rewarded().OnSuccess([&] { ++paid; });
  rewarded().ShowRewarded("revive-rw-claimed", "revive-rw-failed");
  e.Step();
  ASSERT_NE(screen->panel(), nullptr);
  EXPECT_TRUE(screen->panel()->activeInHierarchy());
  EXPECT_EQ(screen->countdown()->text(), "REWARD IN 3");
  // 75 frames are 1.25 seconds, which leaves about 1.75 of the 3; the panel shows that as 2.
  e.RunFrames(75);
  EXPECT_EQ(screen->countdown()->text(), "REWARD IN 2");
  auto* canvas = screen->panel()->GetComponentInParent<engine::ui::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_GT(canvas->sortingOrder(), 900) << "over every screen";
  EXPECT_FALSE(screen->panel()->GetComponent<engine::ui::Image>()->raycastTarget());
  ASSERT_TRUE(e.RunUntil([&] { return paid > 0; }, 300));
  // The reward can arrive before the panel has been updated, so one more frame is stepped before
  // checking that it is hidden.
  e.Step();
  EXPECT_FALSE(screen->panel()->activeInHierarchy()) << "gone with the video";
}

// The network shows the video but its reward and hiding never reach the game.
TEST_F(AdsTest, ALostRewardedResultFailsTheRequestAfterItsBoundAndFreesTheButtons) {
  w.network().videoSeconds = 1;
  ASSERT_TRUE(w.Start());
  ASSERT_TRUE(UntilAvailable());
  // With the handlers of both events removed, the video plays but no result comes back, which
  // leaves the time bound as the way out.
  w.network().rewardReceived.Clear();
  w.network().hidden.Clear();
  int paid = 0, failed = 0;
  rewarded().OnSuccess([&] { ++paid; }).OnFail([&] { ++failed; });
  rewarded().ShowRewarded("shop-rw-claimed", "shop-rw-failed");
  ASSERT_EQ(status().RwStatus(), RWStatus::Watching);
  const float bound = AdMediationManager::RewardedResultBound();
  EXPECT_FLOAT_EQ(bound, 1 + AdMediationManager::kRewardedResultMargin);
  // Stops half a second short of the bound; the 60 frames allowed further down then reach past it.
  e.RunFrames(static_cast<int>((bound - 0.5f) * 60));
  EXPECT_EQ(status().RwStatus(), RWStatus::Watching) << "still within the bound";
  EXPECT_EQ(failed, 0);
  ASSERT_TRUE(e.RunUntil([&] { return failed > 0; }, 60));
  EXPECT_EQ(paid, 0);
  EXPECT_FALSE(rewarded().HasRequest());
  EXPECT_EQ(Count("shop-rw-failed"), 1u);
  EXPECT_TRUE(UntilAvailable(120)) << "the next video loads and the buttons come back";
}

TEST_F(AdsTest, EveryEndingButARewardRunsTheFailureAction) {
  // Both endings run in the same world, so the event counts after the loop cover the two passes
  // together.
  for (AdOutcome outcome : {AdOutcome::CloseWithoutReward, AdOutcome::DisplayFailure}) {
    SCOPED_TRACE(outcome == AdOutcome::CloseWithoutReward ? "closed without reward" : "display failure");
    // The first pass starts the service; the second finds it already initialised.
    if (!Wexlo::IsInit()) {
      ASSERT_TRUE(w.Start());
    }
    // On the second pass this waits for the video that loads after the first pass's failure.
    ASSERT_TRUE(UntilAvailable());
    w.network().rewardedOutcome = outcome;
    int paid = 0, failed = 0;
    rewarded().OnSuccess([&] { ++paid; }).OnFail([&] { ++failed; });
    rewarded().ShowRewarded("chest-rw-claimed", "chest-rw-failed", "chest-rw-clicked");
    ASSERT_TRUE(e.RunUntil([&] { return failed > 0; }, 400));
    EXPECT_EQ(paid, 0);
    // Holds because the result callback sets Unavailable before it runs the failure action, and
    // the check comes before another video has loaded.
    EXPECT_EQ(status().RwStatus(), RWStatus::Unavailable);
    EXPECT_FALSE(rewarded().HasRequest());
  }
  // The third argument to ShowRewarded replaces the default "clicked_rw_" name; one click for each
  // of the two passes makes 2.
  EXPECT_EQ(Count("chest-rw-clicked"), 2u);
  EXPECT_EQ(Count("chest-rw-failed"), 2u);
  EXPECT_EQ(Count("chest-rw-claimed"), 0u);
  EXPECT_EQ(Stored(AttributionEventManager::RewardedWatchedPrefKey), 0);
}

TEST_F(AdsTest, WithNoVideoReadyTheFailureRunsAndNoStaleSuccessPaysALaterOffer) {
  // Set before Start, so that the very first load already finds nothing.
  w.network().fill = false;
  ASSERT_TRUE(w.Start());
  ASSERT_NE(status().RwStatus(), RWStatus::Available);

  int firstPaid = 0, firstFailed = 0;
  rewarded().OnSuccess([&] { ++firstPaid; }).OnFail([&] { ++firstFailed; });
  rewarded().ShowRewarded("daily-rw-claimed", "daily-rw-failed");
  // No frame is stepped between the call and this check: the failure action runs inside
  // ShowRewarded.
  EXPECT_EQ(firstFailed, 1) << "the button gets its failure back at once";
  EXPECT_EQ(Count("daily-rw-failed"), 1u);
  const auto& box = framework::MessageSender::Instance()->holders().at(0);
  ASSERT_TRUE(box.text);
  EXPECT_EQ(box.text->text(), RewardedVideoHandler::kAdNotReadyMessage);
  EXPECT_TRUE(box.rect->gameObject().activeSelf());

  // The network fills again; a later offer that registers only a failure is paid out, and
  // the first offer's success must not run.
  w.network().fill = true;
  // The next load waits for a retry delay of two seconds or more, for which the default 60 frames
  // can be too few.
  ASSERT_TRUE(UntilAvailable(400));
  int secondFailed = 0;
  // No success action is registered here. If the first offer's action were still held, this video
  // would raise firstPaid.
  rewarded().OnFail([&] { ++secondFailed; });
  rewarded().ShowRewarded("revive-rw-claimed", "revive-rw-failed");
  // Waits for the claim event, since this offer has no success action that could signal the
  // payment.
  ASSERT_TRUE(e.RunUntil([] { return tests::ServicesWorld::HasBackendEvent("revive-rw-claimed"); }, 400));
  EXPECT_EQ(firstPaid, 0);
  EXPECT_EQ(firstFailed, 1);
  EXPECT_EQ(secondFailed, 0);
}

TEST_F(AdsTest, InAdDebugModeTheRewardIsGrantedAtOnceWithoutAVideo) {
  ASSERT_TRUE(w.Start());
  // ShowRewarded tests this flag before it asks for a ready video, so the reward comes in the same
  // call and the network records no show.
  RWConfig::SetIsDebugAdsEnable(true);
  int paid = 0;
  rewarded().OnSuccess([&] { ++paid; });
  rewarded().ShowRewarded("ticket-rw-claimed", "ticket-rw-failed");
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(Count("ticket-rw-claimed"), 1u);
  EXPECT_EQ(w.network().CountCalls("show", AdFormat::Rewarded), 0);
  EXPECT_FALSE(rewarded().HasRequest());
}

TEST_F(AdsTest, FailedLoadsRetryAfterTwoFourAndEightSecondsAndASuccessResetsTheCount) {
  w.network().fill = false;
  ASSERT_TRUE(w.Start());
  // The fourth load comes after 2 + 4 + 8 = 14 seconds, or 840 frames, within the 1200 allowed.
  ASSERT_TRUE(e.RunUntil([&] { return w.network().CountCalls("load", AdFormat::Rewarded) >= 4; }, 60 * 20));
  std::vector<double> at;
  for (const auto& c : w.network().calls())
    if (c.what == "load" && c.format == AdFormat::Rewarded) at.push_back(c.realTime);
  ASSERT_GE(at.size(), 4u);
  EXPECT_NEAR(at[1] - at[0], 2, 0.05);
  EXPECT_NEAR(at[2] - at[1], 4, 0.05);
  EXPECT_NEAR(at[3] - at[2], 8, 0.05);
  auto* mediation = w.managers().GetComponent<AdMediationManager>();
  // Four loads have been requested, but just three failures are counted at this moment.
  EXPECT_EQ(mediation->rwRetryAttempt, 3);
  w.network().fill = true;
  // If the fourth load fails too, doubling gives a wait of 16 seconds, or 960 frames, so the limit
  // is again 1200.
  ASSERT_TRUE(UntilAvailable(60 * 20));
  EXPECT_EQ(mediation->rwRetryAttempt, 0);
  // Doubling alone would give 512 seconds for attempt 9; the expected 64 pins the upper limit.
  EXPECT_FLOAT_EQ(AdMediationManager::RetryDelay(9), 64);
}

TEST_F(AdsTest, AnInterstitialHoldsTimeAndItsClosePutsBackTheScaleThatWasThere) {
  ASSERT_TRUE(w.Start());
  ASSERT_TRUE(e.RunUntil([] { return AdMediationManager::IsInterstitialReady(); }, 30));
  // A scale other than 1, so that a close which simply put back normal speed would fail the test.
  e.SetGameTimeScale(0.5f);
  int displayed = 0, closed = 0;
  ads->interHandler().OnInterDisplayed = [&] { ++displayed; };
  ads->interHandler().OnInterClosed = [&] { ++closed; };
  ads->interHandler().ShowInterstitial();
  ASSERT_TRUE(e.RunUntil([&] { return displayed == 1; }, 10));
  // Game time stands still here, yet the close must still arrive, so the ad cannot depend on
  // scaled time.
  EXPECT_EQ(e.timeScale(), 0);
  ASSERT_TRUE(e.RunUntil([&] { return closed == 1; }, 400));
  EXPECT_FLOAT_EQ(e.timeScale(), 0.5f);
  EXPECT_EQ(Stored(AttributionEventManager::InterWatchedPrefKey), 1);
  EXPECT_EQ(AttributionTokens(),
            std::vector<std::string>{*AttributionEventManager::Instance()->FindTokenByType(AttributionEventType::Inter_1_Success)});
}

TEST_F(AdsTest, AnInterstitialThatIsNotShownClosesAtOnceAndCountsNothing) {
  ASSERT_TRUE(w.Start());
  int displayed = 0, closed = 0;
  ads->interHandler().OnInterDisplayed = [&] { ++displayed; };
  ads->interHandler().OnInterClosed = [&] { ++closed; };

  // A display failure counts as a close, and leaves the time scale alone.
  ASSERT_TRUE(e.RunUntil([] { return AdMediationManager::IsInterstitialReady(); }, 30));
  w.network().interstitialOutcome = AdOutcome::DisplayFailure;
  w.network().fill = false;  // so the reload after the failure finds nothing
  e.SetGameTimeScale(0.25f);
  ads->interHandler().ShowInterstitial();
  ASSERT_TRUE(e.RunUntil([&] { return closed == 1; }, 10));
  // A display failure raises the close without an opening, so the displayed callback has not run.
  EXPECT_EQ(displayed, 0);
  EXPECT_FLOAT_EQ(e.timeScale(), 0.25f);

  // None ready: opened and closed at once.
  e.RunFrames(5);
  ASSERT_FALSE(AdMediationManager::IsInterstitialReady());
  ads->interHandler().ShowInterstitial();
  // With none ready, ShowInterstitial raises both callbacks within the call: displayed goes from 0
  // to 1 and closed from 1 to 2.
  EXPECT_EQ(displayed, 1);
  EXPECT_EQ(closed, 2);
  // This time the ad pause was taken and released inside one call, which must leave the scale as
  // it was.
  EXPECT_FLOAT_EQ(e.timeScale(), 0.25f);

  EXPECT_EQ(Stored(AttributionEventManager::InterWatchedPrefKey), 0);
  EXPECT_TRUE(AttributionTokens().empty());
}

TEST_F(AdsTest, WithAdsSwitchedOffNoInterstitialOrBannerShows) {
  e.settings().SetInt(RWConfig::IsAdsEnableKey, 0);
  ASSERT_TRUE(w.Start());
  int closed = 0;
  ads->interHandler().OnInterClosed = [&] { ++closed; };
  ads->interHandler().ShowInterstitial();
  e.RunFrames(5);
  // With ads off, ShowInterstitial returns before either callback, unlike the case where no ad is
  // ready.
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(w.network().CountCalls("show", AdFormat::Interstitial), 0);

  BannerHandler& banner = *ads->bannerHandler();
  // The banner loads even with ads off; the setting blocks its display, not its loading.
  EXPECT_TRUE(banner.isBannerLoaded());
  banner.SetBannerActive(true);
  EXPECT_FALSE(w.network().bannerVisible(RWConfig::BannerUnitID()));

  e.settings().SetInt(RWConfig::IsAdsEnableKey, 1);
  // The setting is read on each call, so switching it back on needs no restart, just another
  // request to show.
  banner.SetBannerActive(true);
  EXPECT_TRUE(w.network().bannerVisible(RWConfig::BannerUnitID()));
  banner.SetBannerActive(false);
  EXPECT_FALSE(w.network().bannerVisible(RWConfig::BannerUnitID()));
}

TEST_F(AdsTest, TheServiceStartsOnlyAfterTheHandshakeWithTheKeyFromTheSettings) {
  // Without a key the service still starts (the simulated one needs none) and says which
  // setting is missing; the key itself never reaches a log line.
  engine::log::Capture capture;
  ASSERT_TRUE(w.Start());
  EXPECT_TRUE(RWManager::IsAdsSdkInitialized);
  EXPECT_FALSE(w.network().hasSdkKey());
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, RWConfig::kAppKeySetting));
  EXPECT_TRUE(RWConfig::IsWellFormedAppKey(std::string(86, 'a')));
  // Also 86 characters long, so it is the underscore that makes it fail, not the length.
  EXPECT_FALSE(RWConfig::IsWellFormedAppKey(std::string(85, 'a') + "_"));
}

TEST_F(AdsTest, ARewardedButtonSpinsUntilAVideoIsAvailable) {
  engine::GameObject& button = e.CreateObject("RewardButton");
  engine::GameObject& icon = button.CreateChild("AdIcon");
  engine::GameObject& spinner = button.CreateChild("Spinner");
  // Inactive while the two icons are assigned, so SpinnerBtn has both by the time the button
  // becomes active.
  button.SetActive(false);
  auto* spin = button.AddComponent<SpinnerBtn>();
  spin->adsIcon = &icon;
  spin->spinnerIcon = &spinner;
  button.SetActive(true);
  EXPECT_FALSE(spin->IsAdAvailable());
  EXPECT_FALSE(icon.activeSelf());
  EXPECT_TRUE(spinner.activeSelf());
  e.RunFrames(30);
  // The absolute value accepts a spin in either direction.
  EXPECT_GT(std::abs(spinner.transform().localEulerAngles().y), 1);

  ASSERT_TRUE(w.Start());
  ASSERT_TRUE(UntilAvailable());
  EXPECT_TRUE(spin->IsAdAvailable());
  EXPECT_TRUE(icon.activeSelf());
  EXPECT_FALSE(spinner.activeSelf());

  // Both icons are checked by their own active flag, so hiding the parent alone would not pass for
  // the available icon.
  button.SetActive(false);
  EXPECT_FALSE(icon.activeSelf());
  EXPECT_FALSE(spinner.activeSelf());
}

TEST_F(AdsTest, TheBannerCanvasIsMadeOnceAtTheBottomCentre) {
  BannerHandler& banner = *ads->bannerHandler();
  banner.CreateBannerCanvas();
  engine::GameObject* canvas = banner.bannerCanvas();
  ASSERT_NE(canvas, nullptr);
  // A second call must keep the first canvas; the pointer comparison below would catch a
  // replacement.
  banner.CreateBannerCanvas();
  EXPECT_EQ(banner.bannerCanvas(), canvas);
  EXPECT_EQ(canvas->name(), "BannerCanvas");
  EXPECT_EQ(canvas->GetComponent<engine::ui::Canvas>()->sortingOrder(), BannerHandler::kSortingOrder);
  auto* image = canvas->Find("BannerImage");
  ASSERT_NE(image, nullptr);
  auto* rect = image->GetComponent<engine::ui::RectTransform>();
  // A pivot at the middle of the lower edge makes the image grow upwards from its anchor.
  EXPECT_EQ(rect->pivot(), engine::Vector2(0.5f, 0));
  EXPECT_EQ(rect->sizeDelta(), engine::Vector2(3000, 250));
}

// Does not use the fixture, because the key has to be passed to the world's constructor.
TEST(AdsKey, TheKeyGoesToTheServiceAndIntoNoLogLine) {
  // 4 + 82 = 86 characters, the length accepted by the well-formed check in the earlier test.
  const std::string key = "k3y-" + std::string(82, 'Q');
  // Placed before the world is built, so lines logged during construction are searched for the key
  // as well.
  engine::log::Capture capture;
  tests::ServicesWorld w(true, {{RWConfig::kAppKeySetting, key}});
  AddAds(w.managers());
  ASSERT_TRUE(w.Start());
  EXPECT_TRUE(w.network().hasSdkKey());
  for (const auto& line : capture.Lines()) EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
  EXPECT_FALSE(capture.Contains(engine::LogLevel::Warning, RWConfig::kAppKeySetting));
}

}  // namespace
}  // namespace services
