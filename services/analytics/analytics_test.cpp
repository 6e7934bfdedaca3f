// The analytics facade, the trackers and the first scene's hand-over.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/platform/analytics_log.h"
#include "engine/platform/mobile_analytics.h"
#include "engine/storage/settings.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/flow/level_reports.h"
#include "framework/ui/prompt_reports.h"
#include "framework/saving/player_pref_keys.h"
#include "services/ads/add_ads.h"
#include "services/ads/rewarded_video_handler.h"
#include "services/ads/rw_manager.h"
#include "services/ads/rw_status_handler.h"
#include "services/analytics/add_analytics.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_sdk_starter.h"
#include "services/analytics/attribution_event_manager.h"
#include "services/analytics/impression_tracker.h"
#include "services/testing/services_world.h"

namespace services {
namespace {

using engine::platform::AnalyticsLog;
using engine::platform::AnalyticsRecord;

// Collects one text field from each record in log order. A record without the field adds "", so
// the result keeps one entry per record; a field that holds something other than text makes
// value() throw.
std::vector<std::string> Field(const std::vector<AnalyticsRecord>& records, const char* name) {
  std::vector<std::string> out;
  for (const auto& r : records) out.push_back(r.data.value(name, ""));
  return out;
}

// Five successes reach only the counts 1 and 5 of the level table, so counts 2 to 4 must leave no
// trace in either service.
TEST(Attribution, LevelMilestonesAreTrackedAndMirroredAndAMissingTokenStillCounts) {
  tests::ServicesWorld w;
  auto* a = w.managers().AddComponent<AttributionEventManager>();
  ASSERT_TRUE(w.Start());
  // Both tokens come from the asset that Awake loads when no table is set, so that asset needs a
  // non-empty token for each of these two types.
  const std::string level1 = *a->FindTokenByType(AttributionEventType::Level_1_Success);
  const std::string level5 = *a->FindTokenByType(AttributionEventType::Level_5_Success);
  for (int i = 0; i < 5; ++i) a->LevelSuccessAttributionEvent();
  AnalyticsLog& log = AnalyticsLog::Of(w.engine());
  // Whole lists are compared, which checks the order and rules out extra or repeated events.
  EXPECT_EQ(Field(log.RecordsOf("attribution", "event"), "token"), (std::vector<std::string>{level1, level5}));
  EXPECT_EQ(Field(log.RecordsOf("mobile_analytics", "event"), "event"),
            (std::vector<std::string>{"level_1_success", "level_5_success"}));
  EXPECT_TRUE(tests::ServicesWorld::HasBackendEvent("level_5_success"));

  // A table without the stage milestone: nothing tracked, the counter still moves.
  a->attributionTokenDataHolder = std::make_shared<AttributionTokenDataHolder>();
  // The None entry carries a token on purpose: the lookup must refuse None before it searches the
  // table.
  a->attributionTokenDataHolder->dataList = {{AttributionEventType::Inter_5_Success, "i5"},
                                             {AttributionEventType::None, "never"}};
  // Stage 3 is a milestone, but this table has no token for it, so neither the tracking call nor
  // its mirrors happen.
  a->StageCompletedAttributionEvent(3);
  a->InterWatchedAttributionEvent();
  EXPECT_EQ(w.engine().settings().GetInt(AttributionEventManager::InterWatchedPrefKey, 0), 1);
  // The two records are those of levels 1 and 5; the first interstitial added none.
  EXPECT_EQ(log.RecordsOf("attribution", "event").size(), 2u);
  EXPECT_FALSE(a->FindTokenByType(AttributionEventType::None));
  // Four more calls take the stored counter from 1 to 5, the one interstitial milestone that has a
  // token here.
  for (int i = 0; i < 4; ++i) a->InterWatchedAttributionEvent();
  EXPECT_EQ(Field(log.RecordsOf("attribution", "event"), "token").back(), "i5");
  EXPECT_EQ(Field(log.RecordsOf("mobile_analytics", "event"), "event").back(), "inter_5_success");
}

// The facade's methods are static, so no AnalyticsManager component is added; what is checked is
// which call reaches which service.
TEST(AnalyticsFacade, RecordsGoToTheBackendAndTheGameAnalyticsService) {
  tests::ServicesWorld w;
  framework::ILevelReports::Connect(&LevelReports());
  framework::IPromptReports::Connect(&PromptReports());
  ASSERT_TRUE(w.Start());
  AnalyticsLog& log = AnalyticsLog::Of(w.engine());

  // The journey record carries the current level as its custom data, hence the "4" expected below.
  framework::PlayerPrefKeys::SetCurrentLevel(4);
  AnalyticsManager::LogJourneyEvent("002", "completed", 12.5);
  AnalyticsManager::CustomEventWithoutLevel("ticket-revive-claimed");
  AnalyticsManager::CustomEvent("boss", 7);
  ImpressionTracker::LogSimpleEvents("offer", {{"id", "gems_1"}, {"price", "2"}});
  auto events = tests::ServicesWorld::BackendEvents();
  // Four calls give three backend records, because LogSimpleEvents sends to the game-analytics
  // service alone.
  ASSERT_EQ(events.size(), 3u);
  // Journey number and type are joined without a separator: "002" and "completed" give
  // "002completed".
  EXPECT_EQ(events[0].type, "002completed");
  EXPECT_EQ(events[0].customData, "4");
  EXPECT_EQ(events[1].type, "ticket-revive-claimed");
  EXPECT_EQ(events[1].customData, "");
  EXPECT_EQ(events[2].customData, "7");
  auto design = log.RecordsOf("game_analytics", "design");
  // Only the event without a level and the simple event leave design records; the journey and
  // "boss" do not.
  ASSERT_EQ(design.size(), 2u);
  EXPECT_EQ(design[0].data["event"], "ticket-revive-claimed");
  EXPECT_FALSE(design[0].data.contains("text"));
  EXPECT_EQ(design[1].data["text"], "id=gems_1;price=2;");

  // The level life cycle reaches the facade through the level reports.
  framework::LevelManager::StartLevel();
  auto progression = log.RecordsOf("game_analytics", "progression");
  ASSERT_EQ(progression.size(), 1u);
  EXPECT_EQ(progression[0].data["status"], "Start");
  bool startRecord = false;
  // The parse runs with exceptions off, so text that is not JSON yields a discarded value instead
  // of throwing. The request type is tested before a field is read, since value() throws on
  // anything but an object.
  for (const auto& r : RequestQueueSystem::requestQueue) {
    nlohmann::json j = nlohmann::json::parse(r.data, nullptr, false);
    if (r.requestType == WexloRequest::RequestType::PROGRESSION && j.value("type", "") == "start")
      startRecord = j.value("level", "").ends_with("_level");
  }
  EXPECT_TRUE(startRecord);
}

// Follows one rewarded video from the ad network's paid event through the tracker, which must turn
// it into two mobile events, one attribution record and one ad event.
TEST(ImpressionTracker, APaidImpressionGoesToTheThreeServices) {
  tests::ServicesWorld w;
  AddAds(w.managers());
  w.managers().AddComponent<ImpressionTracker>();
  ASSERT_TRUE(w.Start());
  RWManager& ads = *RWManager::Instance();
  // An ad can be shown only once one is available, so frames are run until the status says so.
  ASSERT_TRUE(w.engine().RunUntil([&] { return ads.rwStatusHandler()->RwStatus() == RWStatus::Available; }, 30));
  ads.rewardedVideoHandler().ShowRewarded("a", "b");
  w.engine().RunFrames(3);

  AnalyticsLog& log = AnalyticsLog::Of(w.engine());
  auto mobile = log.RecordsOf("mobile_analytics", "event");
  // One impression is logged under two names, with the same parameters.
  ASSERT_EQ(Field(mobile, "event"), (std::vector<std::string>{"ad_impression", "custom_ad_impression"}));
  std::vector<std::string> names;
  // Parameters are recorded as a list, so their order is checked too; positions 3 and 5 read below
  // are the format and the currency.
  for (const auto& p : mobile[0].data["parameters"]) names.push_back(p["name"]);
  EXPECT_EQ(names, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value",
                                             "currency", "precision"}));
  EXPECT_EQ(mobile[0].data["parameters"][3]["value"], "rewarded");
  EXPECT_EQ(mobile[0].data["parameters"][5]["value"], "USD");
  auto revenue = log.RecordsOf("attribution", "ad_revenue");
  ASSERT_EQ(revenue.size(), 1u);
  EXPECT_EQ(revenue[0].data["currency"], "USD");
  auto ad = log.RecordsOf("game_analytics", "ad");
  ASSERT_EQ(ad.size(), 1u);
  EXPECT_EQ(ad[0].data["adType"], "RewardedVideo");
}

TEST(AnalyticsSdkStarter, TheFirstStaysASecondGoesAndAFailedCheckIsLogged) {
  tests::ServicesWorld w(false);
  auto* first = w.managers().AddComponent<AnalyticsSdkStarter>();
  // The second starter gets an object of its own because a later instance destroys the whole
  // object it sits on; on the managers' object it would take the first one with it.
  engine::GameObject& other = w.engine().CreateObject("Other");
  other.AddComponent<AnalyticsSdkStarter>();
  w.engine().RunFrames(2);
  EXPECT_EQ(AnalyticsSdkStarter::Instance(), first);
  EXPECT_EQ(w.engine().Find("Other"), nullptr);
  auto& mobile = engine::platform::MobileAnalytics::Of(w.engine());
  // The check's continuation may run on a worker thread, so the flags can be read only after this
  // wait.
  mobile.WaitForDependencyChecks();
  EXPECT_TRUE(mobile.collectionEnabled());
  EXPECT_TRUE(mobile.hasDefaultInstance());

  engine::log::Capture capture;
  // The status has to change before the third starter is added, since Awake launches the check. A
  // duplicate serves here because Awake runs the check even when it has just given up its own
  // object.
  mobile.dependencyStatus = "UnavailableMissing";
  engine::GameObject& third = w.engine().CreateObject("Third");
  third.AddComponent<AnalyticsSdkStarter>();
  mobile.WaitForDependencyChecks();
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "UnavailableMissing"));
}

// ---------------------------------------------------------------- the hand-over

class HandOverTest : public ::testing::Test {
 protected:
  // Must stay declared before the engine reference, which is initialised from it; members are
  // initialised in declaration order.
  tests::ServicesWorld w{false};
  engine::Engine& e = w.engine();
  Wexlo* wexlo = nullptr;
  AnalyticsManager* analytics = nullptr;

  // Sets up the first scene with a handshake that waits for Init(). Without registered targets,
  // the scene chosen at the hand-over cannot be loaded.
  void Build(bool startFtueFromInGame, bool registerTargets = true) {
    if (registerTargets)
      for (const char* name : {"B_MainMenu", "B_LevelScene_FTUE", "B_LevelScene_2"})
        e.RegisterScene(name, [name](engine::Scene& s) { s.CreateObject(std::string(name) + " root"); });
    BackendOptions o;
    o.initManually = true;  // the test decides when the handshake ends
    wexlo = services::AddBackend(*e.activeScene(), o).GetComponent<Wexlo>();
    w.managers().AddComponent<framework::GameManager>();
    analytics = &AddAnalytics(w.managers(), {startFtueFromInGame});
  }
  std::string Active() const { return e.activeScene() ? e.activeScene()->name() : ""; }
  // Game seconds at the hand-over.
  double HandOverTime() {
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. After a timeout the time returned is simply the current one.
    EXPECT_TRUE(e.RunUntil([&] { return analytics->handedOver(); }, 60 * 30));
    return e.time().time;
  }
  // Within the few frames the routine's own steps take.
  static void ExpectAbout(double actual, double expected) {
    // The lower slack absorbs rounding in summed frame times, the upper one is four frames at 60 a
    // second: for 2.0 the range is 1.999 to about 2.067.
    EXPECT_GE(actual, expected - 0.001);
    EXPECT_LE(actual, expected + 4.0 / 60);
  }
};

// The handshake ends at 0.5 s, before the two-second minimum, so the minimum decides the moment.
TEST_F(HandOverTest, AnEarlyHandshakeLeavesAtTwoSecondsALateOneWhenItEnds) {
  Build(false);
  e.RunFrames(30);  // 0.5 s
  wexlo->Init();
  ExpectAbout(HandOverTime(), 2.0);
  EXPECT_TRUE(tests::ServicesWorld::HasBackendEvent("001begin")) << "the journeys start at the hand-over";
  EXPECT_TRUE(e.RunUntil([&] { return Active() == "B_MainMenu"; }, 30));
}

// Ten seconds lie beyond the minimum and far below the 999-second timeout, so only the end of the
// handshake can release the routine.
TEST_F(HandOverTest, ALateHandshakeIsWaitedFor) {
  Build(false);
  e.RunFrames(600);  // 10 s
  EXPECT_FALSE(analytics->handedOver());
  wexlo->Init();
  ExpectAbout(HandOverTime(), 10.0);
}

// Two runs of 300 frames make 10 s of real time during which game time stands still. The handshake
// ends in between, so afterwards only the two-second minimum is left: 2 s of game time, 12 s
// unscaled.
TEST_F(HandOverTest, NoGameTimeRunsWhileTheGameIsHeld) {
  Build(false);
  e.Pause(engine::PauseReason::OfflinePrompt);
  e.RunFrames(300);
  wexlo->Init();
  e.RunFrames(300);
  EXPECT_FALSE(analytics->handedOver());
  e.Resume(engine::PauseReason::OfflinePrompt);
  ExpectAbout(HandOverTime(), 2.0);  // game time
  EXPECT_GE(e.time().unscaledTime, 12.0);
}

// The tutorial scene needs both an unfinished tutorial and the setting; changing either one leads
// to the menu.
TEST(HandOverDestinations, TheTutorialStateAndTheSettingChooseTheScene) {
  struct Case {
    bool tutorialOver;
    bool startFtueFromInGame;
    const char* scene;
  };
  for (const Case& c : {Case{false, true, "B_LevelScene_FTUE"}, Case{false, false, "B_MainMenu"},
                        Case{true, true, "B_MainMenu"}}) {
    SCOPED_TRACE(c.scene);
    tests::ServicesWorld w(false);
    engine::Engine& e = w.engine();
    for (const char* name : {"B_MainMenu", "B_LevelScene_FTUE", "B_LevelScene_2"})
      e.RegisterScene(name, [](engine::Scene& s) { s.CreateObject("root"); });
    // With default options the handshake is not held back for a call of Init(), unlike in Build.
    services::AddBackend(*e.activeScene());
    // The tutorial flag and the level are stored before the analytics component exists, so the
    // hand-over finds them in place.
    if (c.tutorialOver) e.settings().SetInt(framework::PlayerPrefKeys::FTUEFinishedKey(framework::FTUEType::InGame), 1);
    framework::PlayerPrefKeys::SetCurrentLevel(3);  // the game list: the menu, where levels start
    w.managers().AddComponent<framework::GameManager>();
    AddAnalytics(w.managers(), {c.startFtueFromInGame});
    ASSERT_TRUE(e.RunUntil([&] { return e.activeScene() && e.activeScene()->name() == c.scene; }, 60 * 4));
  }
}

// An unfinished tutorial with the setting on picks the tutorial scene, which Build has not
// registered.
TEST_F(HandOverTest, ASceneNotInTheBuildIsReportedAndTheFirstSceneStays) {
  Build(true, false);
  engine::log::Capture capture;
  wexlo->Init();
  // Called to run up to the hand-over, its time is of no interest. The flag turns true even though
  // the load then fails.
  HandOverTime();
  e.RunFrames(10);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "B_LevelScene_FTUE"));
  EXPECT_NE(Active(), "B_LevelScene_FTUE");
}

// No backend is added, which shows that these services start without waiting for a handshake.
TEST(AnalyticsManager, StartsTheSocialAndGameAnalyticsServices) {
  tests::ServicesWorld w(false);
  AddAnalytics(w.managers());
  w.engine().RunFrames(2);
  AnalyticsLog& log = AnalyticsLog::Of(w.engine());
  EXPECT_EQ(log.RecordsOf("social", "init").size(), 1u);
  EXPECT_EQ(log.RecordsOf("social", "activate_app").size(), 1u);
  EXPECT_EQ(log.RecordsOf("game_analytics", "initialize").size(), 1u);
  // The managers' object has to be in the persistent scene to survive leaving the first one.
  EXPECT_EQ(w.managers().scene(), &w.engine().persistentScene());
}

}  // namespace
}  // namespace services
