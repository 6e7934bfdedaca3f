/*
 * Drives the simulated ad network through a test engine and checks which callbacks arrive, in what
 * order and after how many frames. Listen turns each callback into a short line of text, so a
 * whole scenario is compared as one list. Steps of the engine deliver what earlier calls posted,
 * which is why the tests step between a load and the show that depends on it. The last test covers
 * the settings read from config.json.
 */
#include "engine/platform/ad_network.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/test_support.h"
#include "engine/storage/data_folder.h"

using namespace engine;
using namespace engine::platform;

namespace {

// Everything the network told the game, in order, with the frame it arrived in.
struct Heard {
  // Filled in step with frames: the entry at an index there belongs to the line at the same index.
  std::vector<std::string> lines;
  std::vector<std::int64_t> frames;
};

void Listen(Engine& e, AdNetwork& n, Heard& h) {
  // Each handler gets its own copy of add, but all copies refer to the same h and e, which must
  // therefore stay alive while callbacks can arrive.
  auto add = [&e, &h](std::string s) {
    h.lines.push_back(std::move(s));
    h.frames.push_back(e.time().frameCount);
  };
  n.sdkInitialized.Subscribe([add] { add("init"); });
  n.loaded.Subscribe([add](AdFormat f, const std::string&, const AdInfo&) { add(std::string("loaded ") + AdFormatName(f)); });
  n.loadFailed.Subscribe([add](AdFormat f, const std::string&, const AdError& err) {
    add(std::string("loadFailed ") + AdFormatName(f) + " " + std::to_string(err.code));
  });
  n.displayed.Subscribe([add](AdFormat f, const std::string&, const AdInfo&) { add(std::string("displayed ") + AdFormatName(f)); });
  n.displayFailed.Subscribe([add](AdFormat f, const std::string&, const AdError&, const AdInfo&) {
    add(std::string("displayFailed ") + AdFormatName(f));
  });
  n.rewardReceived.Subscribe([add](const std::string&, const AdReward&, const AdInfo&) { add("reward"); });
  n.hidden.Subscribe([add](AdFormat f, const std::string&, const AdInfo&) { add(std::string("hidden ") + AdFormatName(f)); });
  n.revenuePaid.Subscribe([add](AdFormat f, const std::string&, const AdInfo& i) {
    add(std::string("revenue ") + AdFormatName(f) + " " + i.networkName);
  });
}

TEST(AdNetwork, CallbacksArriveOnLaterFramesAndAVideoEndsAfterItsRealSeconds) {
  test::TestEngine e;
  AdNetwork& n = AdNetwork::Of(*e);
  n.videoSeconds = 2;
  Heard h;
  Listen(*e, n, h);

  n.Initialize();
  n.LoadAd(AdFormat::Rewarded, "rw");
  EXPECT_TRUE(h.lines.empty()) << "nothing is delivered inside the call";
  // Readiness is set by the posted callback, so it too waits for the next step.
  EXPECT_FALSE(n.IsReady(AdFormat::Rewarded, "rw"));
  e->Step();
  EXPECT_EQ(h.lines, (std::vector<std::string>{"init", "loaded rewarded"}));
  ASSERT_TRUE(n.IsReady(AdFormat::Rewarded, "rw"));

  // Scaled time now stands still; an ad timed by it would never end and the wait below would run
  // out.
  e->SetGameTimeScale(0);  // the video runs on real time
  n.Show(AdFormat::Rewarded, "rw", "revive");
  EXPECT_FALSE(n.IsReady(AdFormat::Rewarded, "rw")) << "a loaded ad shows once";
  const std::int64_t shownAt = e->time().frameCount;
  EXPECT_TRUE(n.showing());
  EXPECT_EQ(n.showingFormat(), AdFormat::Rewarded);
  EXPECT_NEAR(n.showingSecondsLeft(), 2, 1e-6);
  // 60 frames at 60 a second use up one of the two seconds.
  e->RunFrames(60);
  EXPECT_NEAR(n.showingSecondsLeft(), 1, 0.02) << "a second of real time later";
  // Six lines are the two already heard plus displayed, revenue, reward and hidden; 600 frames
  // bound the wait if one is missing.
  e->RunUntil([&] { return h.lines.size() >= 6; }, 600);
  EXPECT_EQ(n.showingSecondsLeft(), 0);
  // An ASSERT, not an EXPECT: frames[4], the frame of the reward, is read below and must exist.
  ASSERT_EQ(h.lines, (std::vector<std::string>{"init", "loaded rewarded", "displayed rewarded",
                                               "revenue rewarded SimNetwork", "reward", "hidden rewarded"}));
  // 2 s at 60 frames a second, give or take the frame that posts and the one that delivers.
  EXPECT_NEAR(static_cast<double>(h.frames[4] - shownAt), 121, 2);
}

TEST(AdNetwork, NoFillCloseWithoutRewardAndDisplayFailure) {
  test::TestEngine e;
  AdNetwork& n = AdNetwork::Of(*e);
  n.videoSeconds = 0.5f;
  Heard h;
  Listen(*e, n, h);

  n.fill = false;
  n.LoadAd(AdFormat::Interstitial, "it");
  // Refused at the call because the unit is not ready. Both failures are then queued, and the
  // single step delivers them in the order of the calls.
  n.Show(AdFormat::Interstitial, "it");  // nothing loaded
  e->Step();
  EXPECT_EQ(h.lines, (std::vector<std::string>{"loadFailed interstitial 204", "displayFailed interstitial"}));

  // Only lines is cleared, so from here on its indices no longer match those of frames.
  h.lines.clear();
  n.fill = true;
  n.rewardedOutcome = AdOutcome::CloseWithoutReward;
  n.LoadAd(AdFormat::Rewarded, "rw");
  e->Step();
  n.Show(AdFormat::Rewarded, "rw");
  // 40 frames are about 0.67 s, enough for the 0.5 s video to end and its hidden callback to
  // arrive.
  e->RunFrames(40);
  EXPECT_EQ(h.lines, (std::vector<std::string>{"loaded rewarded", "displayed rewarded", "revenue rewarded SimNetwork",
                                               "hidden rewarded"}));

  h.lines.clear();
  n.rewardedOutcome = AdOutcome::DisplayFailure;
  // The previous show used up the loaded ad, so the unit needs a new load before it can reach the
  // display failure.
  n.LoadAd(AdFormat::Rewarded, "rw");
  e->Step();
  n.Show(AdFormat::Rewarded, "rw");
  // Runs past the video's length, so a stray reward or hidden callback would turn up in the list.
  e->RunFrames(40);
  EXPECT_EQ(h.lines, (std::vector<std::string>{"loaded rewarded", "displayFailed rewarded"}));
  // Counts requests, not successes: the close and the display failure make two, and the
  // interstitial show has another format.
  EXPECT_EQ(n.CountCalls("show", AdFormat::Rewarded), 2);
}

TEST(AdNetwork, BannerShowsOnceLoadedAndKeepsItsBackground) {
  test::TestEngine e;
  AdNetwork& n = AdNetwork::Of(*e);
  Heard h;
  Listen(*e, n, h);
  n.CreateBanner("bn", "bottom_center");
  n.SetBannerBackgroundColor("bn", Color(1, 1, 1, 1));
  // The load has to be delivered first, as showing pays revenue only for a loaded banner.
  e->Step();
  n.ShowBanner("bn");
  n.ShowBanner("bn");  // already showing: no second impression
  e->Step();
  EXPECT_TRUE(n.bannerVisible("bn"));
  EXPECT_EQ(h.lines, (std::vector<std::string>{"loaded banner", "revenue banner SimNetwork"}));
  n.HideBanner("bn");
  // Visibility changes inside the call, so no step is needed.
  EXPECT_FALSE(n.bannerVisible("bn"));
  EXPECT_EQ(n.bannerBackground("bn"), Color(1, 1, 1, 1));
}

TEST(AdNetwork, SettingsFromTheConfigurationAndBadValuesKeepTheDefaults) {
  test::TestEngine e;
  WriteFileAtomic(e.folder.path() / "config.json",
                  R"({"CAMP_PATROL_ADS_FILL":"off","CAMP_PATROL_ADS_OUTCOME":"close","CAMP_PATROL_ADS_VIDEO_SECONDS":"1.5"})");
  // Settings are read when Of first makes the network, so the file is written and the engine
  // restarted before that call.
  e.Restart();
  AdNetwork& n = AdNetwork::Of(*e);
  EXPECT_FALSE(n.fill);
  EXPECT_EQ(n.rewardedOutcome, AdOutcome::CloseWithoutReward);
  EXPECT_FLOAT_EQ(n.videoSeconds, 1.5f);

  // Two words that match no accepted value, and a number that parses but lies below 0.
  WriteFileAtomic(e.folder.path() / "config.json",
                  R"({"CAMP_PATROL_ADS_FILL":"maybe","CAMP_PATROL_ADS_OUTCOME":"explode","CAMP_PATROL_ADS_VIDEO_SECONDS":"-4"})");
  e.Restart();
  // Must exist before Of is called, since the warnings are logged while the settings are read.
  log::Capture capture;
  AdNetwork& d = AdNetwork::Of(*e);
  // Also shows that the network is a new one: the earlier network had fill turned off.
  EXPECT_TRUE(d.fill);
  EXPECT_EQ(d.rewardedOutcome, AdOutcome::Reward);
  EXPECT_FLOAT_EQ(d.videoSeconds, 3);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "CAMP_PATROL_ADS_VIDEO_SECONDS"));
}

}  // namespace
