/*
 * Drives the progression, frame-rate and error records through the public client calls and checks
 * what lands in the request queue. The fixture adds the backend without initialising it, so
 * ProcessQueues returns early and records stay queued for inspection. Time moves only through the
 * engine's step and run calls, which makes durations and sample counts predictable.
 */
#include "services/backend/progression_tracker.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/test_support.h"
#include "engine/storage/settings.h"
#include "services/backend/add_backend.h"
#include "services/backend/monitoring_system.h"
#include "services/backend/request_queue_system.h"
#include "services/backend/wexlo.h"
#include "services/backend/wexlo_base.h"

using namespace services;

namespace {

// Records queued so far, as (kind, body).
std::vector<std::pair<RequestType, nlohmann::json>> Queued() {
  std::vector<std::pair<RequestType, nlohmann::json>> out;
  for (const auto& r : RequestQueueSystem::requestQueue) out.emplace_back(r.requestType, nlohmann::json::parse(r.data));
  return out;
}

// Keeps queue order and leaves out other kinds, so monitoring records do not disturb the
// comparisons.
std::vector<std::string> ProgressionTypes() {
  std::vector<std::string> out;
  for (auto& [kind, j] : Queued())
    if (kind == RequestType::PROGRESSION) out.push_back(j["type"]);
  return out;
}

class ProgressionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::SetTerminal(engine::log::Terminal::Off);
    AddBackend(*e->activeScene(), {.initManually = true});
    e->Step();
  }
  engine::test::TestEngine e;
};

TEST_F(ProgressionTest, ASecondStartIsDroppedAndTheTryCountRisesOnce) {
  Wexlo::SendProgressionData(LevelEvent::Start, "3_level");
  Wexlo::SendProgressionData(LevelEvent::Start, "3_level");
  Wexlo::SendProgressionData(LevelEvent::Complete, "3_level");
  EXPECT_EQ(ProgressionTypes(), (std::vector<std::string>{"start", "complete"}));
  EXPECT_EQ(e->settings().GetInt("Wexlo_Player_Game_Level_3_level_Try_Count"), 1);
  auto q = Queued();
  // The start record already carries the raised count, so the first try is 1, not 0.
  EXPECT_EQ(q[0].second["level_try_count"], 1);
  EXPECT_EQ(q[0].second["level"], "3_level");
}

TEST_F(ProgressionTest, AnEndWithoutAStartIsDroppedAndSoIsTheNextEnd) {
  Wexlo::SendProgressionData(LevelEvent::Complete, "4_level");
  Wexlo::SendProgressionData(LevelEvent::Fail, "4_level");
  EXPECT_TRUE(ProgressionTypes().empty());
  // The two dropped ends must not block a proper start and end afterwards.
  Wexlo::SendProgressionData(LevelEvent::Start, "4_level");
  Wexlo::SendProgressionData(LevelEvent::Fail, "4_level");
  EXPECT_EQ(ProgressionTypes(), (std::vector<std::string>{"start", "fail"}));
}

TEST_F(ProgressionTest, PauseAndNoneAreLoggedNotThrown) {
  engine::log::Capture capture;
  Wexlo::SendProgressionData(LevelEvent::Start, "5_level");
  EXPECT_NO_THROW(Wexlo::SendProgressionData(LevelEvent::Pause, "5_level"));
  EXPECT_NO_THROW(Wexlo::SendProgressionData(LevelEvent::None, "5_level"));
  EXPECT_EQ(ProgressionTypes(), (std::vector<std::string>{"start"}));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "is not sent"));
}

TEST_F(ProgressionTest, OnlyANumericPlayerLevelIsRaisedAndAtMostOnceIn2Seconds) {
  ProgressionTracker::SetPlayerLevel("7");
  Wexlo::SendProgressionData(LevelEvent::Start, "7");
  Wexlo::SendProgressionData(LevelEvent::Complete, "7");
  EXPECT_EQ(ProgressionTracker::GetPlayerLevel(), "8");
  // The guard state is set by hand so that another Complete can be handled without a new Start;
  // that leaves the 2 s limit as the reason the level stays at 8.
  ProgressionTracker::LastPostedProgressionEvent = LevelEvent::None;
  ProgressionTracker::IsLevelPlaying = true;
  WexloBase::HandleProgressionData(LevelEvent::Complete, nullptr);  // same frame: within 2 s
  EXPECT_EQ(ProgressionTracker::GetPlayerLevel(), "8");
  e->RunSeconds(2.1f);
  ProgressionTracker::LastPostedProgressionEvent = LevelEvent::None;
  ProgressionTracker::IsLevelPlaying = true;
  WexloBase::HandleProgressionData(LevelEvent::Complete, nullptr);
  EXPECT_EQ(ProgressionTracker::GetPlayerLevel(), "9");

  // This start makes "7_level" the player level. The wait rules out the time limit, so the level
  // stays because its text is not a whole number.
  Wexlo::SendProgressionData(LevelEvent::Start, "7_level");
  e->RunSeconds(2.1f);
  Wexlo::SendProgressionData(LevelEvent::Complete, "7_level");
  EXPECT_EQ(ProgressionTracker::GetPlayerLevel(), "7_level");
}

TEST_F(ProgressionTest, LevelDurationIsGameTimeRoundedToOneDecimal) {
  // Moves the clock off zero, so the test also shows that the start time is subtracted: 73.46 - 10
  // = 63.46, rounded to 63.5.
  e->Step(10.0f);
  Wexlo::SendProgressionData(LevelEvent::Start, "2_level");
  e->Step(63.46f);
  Wexlo::SendProgressionData(LevelEvent::Complete, "2_level");
  auto q = Queued();  // the progression pair, then the 0.0 fps sample's low-rate report
  ASSERT_EQ(q.size(), 3u);
  EXPECT_EQ(q[1].second["type"], "complete");
  EXPECT_DOUBLE_EQ(q[1].second["level_duration"].get<double>(), 63.5);
  // The duration is back at 0 once the record has carried it away.
  EXPECT_EQ(ProgressionTracker::CurrentLevelDuration, 0);
}

TEST_F(ProgressionTest, ALowFrameRateIsReportedOncePerLevel) {
  auto lowFpsRecords = [] {
    int n = 0;
    // Adds 1 for a match and 0 otherwise; the kind is tested first, so "type" is read from
    // monitoring records only.
    for (auto& [kind, j] : Queued()) n += kind == RequestType::MONITORING && j["type"] == "low_avg_fps";
    return n;
  };
  // The length of the frame before the start decides the first sample: 1 / (1/25) = 25.0.
  e->Step(1.f / 25);
  Wexlo::SendProgressionData(LevelEvent::Start, "6_level");  // sample 25.0
  // The next sample needs game time strictly beyond start + 2, so the loop ends on the first frame
  // that qualifies.
  const double start = e->time().time;
  while (e->time().time <= start + 2.0) e->Step(1.f / 32);  // one more sample, 32.0
  Wexlo::SendProgressionData(LevelEvent::Fail, "6_level");
  ASSERT_EQ(lowFpsRecords(), 1);
  for (auto& [kind, j] : Queued()) {
    if (kind == RequestType::MONITORING) {
      // log_data is itself JSON text inside the record, hence the second parse. The average is
      // (25.0 + 32.0) / 2 = 28.5, under the limit of 30.
      EXPECT_DOUBLE_EQ(nlohmann::json::parse(j["log_data"].get<std::string>())["fps"].get<double>(), 28.5);
    }
  }
  EXPECT_EQ(e->settings().GetInt("low_avg_fps_6_level_reported"), 1);

  // 20 fps would be low enough to report again, so only the stored key keeps the count at 1.
  e->Step(1.f / 20);
  Wexlo::SendProgressionData(LevelEvent::Start, "6_level");
  Wexlo::SendProgressionData(LevelEvent::Fail, "6_level");
  EXPECT_EQ(lowFpsRecords(), 1);
  EXPECT_FALSE(MonitoringSystem::isRecordFPSOn);
}

TEST_F(ProgressionTest, AGoodFrameRateSendsNothingAndTimeScaleZeroTakesNoSamples) {
  Wexlo::SendProgressionData(LevelEvent::Start, "8_level");
  e->SetGameTimeScale(0);
  // Frames still pass at scale 0, but game time stands still and never reaches the next due time,
  // so the start sample remains the only one.
  e->RunFrames(600);
  EXPECT_EQ(MonitoringSystem::fpsRecords.size(), 1u);
  e->SetGameTimeScale(1);
  e->RunSeconds(4.5f);
  // Within 4.5 s samples fall due after 2 s and after 4 s, which with the start sample makes 3.
  EXPECT_EQ(MonitoringSystem::fpsRecords.size(), 3u);
  Wexlo::SendProgressionData(LevelEvent::Complete, "8_level");
  for (auto& [kind, j] : Queued()) EXPECT_NE(kind, RequestType::MONITORING);
}

TEST_F(ProgressionTest, EachErrorLineIsReportedOncePerMessageAndPlayerLevel) {
  auto errorRecords = [] {
    std::vector<std::string> out;
    for (auto& [kind, j] : Queued())
      if (kind == RequestType::MONITORING && j["type"] == "error")
        out.push_back(nlohmann::json::parse(j["log_data"].get<std::string>())["log_string"]);
    return out;
  };
  ProgressionTracker::SetPlayerLevel("3_level");
  engine::log::Error("boom");
  engine::log::Error("boom");
  engine::log::Warning("only a warning");
  e->Step();  // lines are turned into records on the main thread
  EXPECT_EQ(errorRecords(), (std::vector<std::string>{"boom"}));
  // The player level is part of the stored key, so the same message counts as new here.
  ProgressionTracker::SetPlayerLevel("4_level");
  engine::log::Error("boom");
  e->Step();
  EXPECT_EQ(errorRecords(), (std::vector<std::string>{"boom", "boom"}));
  EXPECT_EQ(e->settings().GetInt("error_boom_3_level_reported"), 1);
}

TEST_F(ProgressionTest, SendingNeedsAClientAndWarnsBeforeTheHandshake) {
  engine::log::Capture capture;
  Wexlo::SendCustomEvent("menu", CustomData());
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Wexlo SDK isn't init!"));
  // The missing handshake only causes a warning; the event is queued all the same.
  ASSERT_EQ(Queued().size(), 1u);
  EXPECT_EQ(Queued()[0].second["custom_data"], "");

  e->Destroy(&Wexlo::Instance()->gameObject());
  e->Step();
  Wexlo::SendCustomEvent("menu", "x");
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Wexlo Prefab Missing!"));
  // Without a client the event is dropped with an error, so the count stays at the one queued
  // earlier.
  EXPECT_EQ(Queued().size(), 1u);
}

}  // namespace
