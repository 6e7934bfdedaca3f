/*
 * Checks the analytics services from the caller's side: events go in through the service calls,
 * then are read back from the log's file and its memory copy. The remaining tests cover when and
 * on which thread the callbacks of the dependency check and the social network run. Each test
 * builds its own TestEngine, and frames advance only where a test steps them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/test_support.h"
#include "engine/platform/analytics_log.h"
#include "engine/platform/attribution_service.h"
#include "engine/platform/game_analytics.h"
#include "engine/platform/mobile_analytics.h"
#include "engine/platform/social_network.h"

using namespace engine;
using namespace engine::platform;

namespace {

std::vector<std::string> FileLines(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

TEST(AnalyticsLog, EachRecordIsOneEscapedJsonObjectPerLine) {
  test::TestEngine e;
  // Three frames run first so that the frame number checked below is a known 3 and not the default
  // 0.
  e->RunFrames(3);
  GameAnalytics::Of(*e).AddDesignEvent("quote\"and\nnewline", "a=1;b={x};");
  MobileAnalytics::Of(*e).LogEvent("ad_impression", {{"ad_platform", std::string("Sim")}, {"value", 0.25}});
  AttributionService::Of(*e).TrackEvent("tok123");
  GameAnalytics::Of(*e).AddProgressionEvent(GameAnalytics::ProgressionStatus::Start, "3", "");

  std::vector<std::string> lines = FileLines(e->dataFolder() / AnalyticsLog::kFileName);
  ASSERT_EQ(lines.size(), 4u);
  for (const std::string& line : lines) {
    // With exceptions off, a broken line parses to a discarded value, which is no object, so the
    // assertion fails and prints the line.
    nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    ASSERT_TRUE(j.is_object()) << line;
    EXPECT_TRUE(j.contains("service") && j.contains("kind") && j.contains("frame")) << line;
  }
  nlohmann::json first = nlohmann::json::parse(lines[0]);
  // The event name holds a quote and a real line break. Getting it back whole from one line shows
  // that both were escaped.
  EXPECT_EQ(first["event"], "quote\"and\nnewline");
  EXPECT_EQ(first["frame"], 3);
  nlohmann::json second = nlohmann::json::parse(lines[1]);
  // Parameters are looked up by position, so the order given to LogEvent has to survive into the
  // file.
  EXPECT_EQ(second["parameters"][0]["name"], "ad_platform");
  EXPECT_EQ(second["parameters"][1]["value"], 0.25);
  EXPECT_EQ(nlohmann::json::parse(lines[3])["status"], "Start");

  // The same in memory, per service.
  EXPECT_EQ(AnalyticsLog::Of(*e).RecordsOf("attribution").size(), 1u);
  EXPECT_EQ(AnalyticsLog::Of(*e).RecordsOf("game_analytics", "design")[0].data["text"], "a=1;b={x};");
}

TEST(AnalyticsLog, AnUnwritableFileKeepsRecordsInMemoryAndSaysSo) {
  test::TestEngine e;
  std::filesystem::create_directory(e->dataFolder() / AnalyticsLog::kFileName);  // a folder in the way
  log::Capture capture;
  AttributionService::Of(*e).TrackEvent("a");
  AttributionService::Of(*e).TrackEvent("b");
  // The first event meets the failed open and the second skips the file; both must still be in
  // memory.
  EXPECT_EQ(AnalyticsLog::Of(*e).records().size(), 2u);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "analytics.jsonl"));
}

TEST(MobileAnalytics, TheDependencyCheckContinuesOnAWorkerThread) {
  test::TestEngine e;
  MobileAnalytics& m = MobileAnalytics::Of(*e);
  std::thread::id ranOn;
  std::string seen;
  m.dependencyStatus = "UnavailableOther";
  m.CheckAndFixDependenciesAsync([&](const std::string& status) {
    ranOn = std::this_thread::get_id();
    seen = status;
    m.SetAnalyticsCollectionEnabled(true);
  });
  // The callback writes ranOn and seen by reference from another thread, so the wait must come
  // before they are read or go out of scope.
  m.WaitForDependencyChecks();
  // A default thread id would pass this check too; it is the check on seen that proves the
  // callback ran.
  EXPECT_NE(ranOn, std::this_thread::get_id());
  EXPECT_EQ(seen, "UnavailableOther");
  EXPECT_TRUE(m.collectionEnabled());
  EXPECT_FALSE(m.hasDefaultInstance());
}

TEST(SocialNetwork, InitialisationCompletesOnTheMainThreadInALaterFrame) {
  test::TestEngine e;
  SocialNetwork& s = SocialNetwork::Of(*e);
  std::vector<bool> results;
  s.Init([&](bool ok) { results.push_back(ok); });
  // The callback must not run inside Init itself; the step below delivers it.
  EXPECT_TRUE(results.empty());
  e->Step();
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_TRUE(s.IsInitialized());

  e.Restart();
  // The service is fetched again after the restart, while results carries over, so the final list
  // is true from the first run and then false.
  SocialNetwork& failing = SocialNetwork::Of(*e);
  failing.initSucceeds = false;
  failing.Init([&](bool ok) { results.push_back(ok); });
  e->Step();
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
  EXPECT_FALSE(failing.IsInitialized());
}

// A long run records thousands of events: the memory copy keeps a window of the latest while
// the file keeps every one.
TEST(AnalyticsLog, TheMemoryCopyKeepsTheLatestRecordsAndTheFileKeepsAll) {
  test::TestEngine e;
  AnalyticsLog& log = AnalyticsLog::Of(*e);
  // Comes to 2563 records. The copy is cut to 512 at the 1024th and after every 512 more, last at
  // the 2560th, so it ends with 515: event_2048 to event_2562.
  const int n = static_cast<int>(5 * AnalyticsLog::kKeptInMemory + 3);
  for (int i = 0; i < n; ++i) {
    MobileAnalytics::Of(*e).LogEvent("event_" + std::to_string(i));
    e->Step();
  }
  const std::vector<AnalyticsRecord> kept = log.records();
  EXPECT_GE(kept.size(), AnalyticsLog::kKeptInMemory);
  EXPECT_LT(kept.size(), 2 * AnalyticsLog::kKeptInMemory);
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(kept.back().data["event"], "event_" + std::to_string(n - 1));
  // Back and front together show that the window has the expected span and ends at the newest
  // event.
  EXPECT_EQ(kept.front().data["event"], "event_" + std::to_string(n - static_cast<int>(kept.size())));
  EXPECT_EQ(FileLines(e->dataFolder() / AnalyticsLog::kFileName).size(), static_cast<std::size_t>(n));
}

}  // namespace
