/*
 * Checks the world-time correction against a fake backend and a fixed device clock, so that the
 * expected times are exact instead of close. Handler tests share a fixture that starts at 10:00
 * UTC with a local zone three hours ahead, then feed time texts directly or pump the engine until
 * an answer has been applied. The tests at the end need no backend: they cover how the device
 * clock follows engine steps and how it parses instants.
 */
#include "services/clock/world_time_api_handler.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "services/clock/device_clock.h"
#include "services/testing/backend_run.h"

using namespace services;
using namespace std::chrono;

namespace {

DateTime At(int y, unsigned mo, unsigned d, int h, int mi, int s) {
  return DateTime(sys_days(year(y) / mo / d)) + hours(h) + minutes(mi) + seconds(s);
}
// The raw count is passed on as milliseconds, the unit SetFixed works in.
std::int64_t Ms(DateTime t) { return t.time_since_epoch().count(); }

class WorldTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::SetTerminal(engine::log::Terminal::Off);
    // UTC reads 10:00 and local time 13:00, so mixing up the two shows as a three-hour error.
    DeviceClock::SetFixed(Ms(At(2024, 5, 1, 10, 0, 0)), hours(3));
  }
  WorldTimeApiHandler& Handler() {
    engine::GameObject& o = run.e->CreateObject("clock");
    return *o.AddComponent<WorldTimeApiHandler>();
  }
  tests::BackendRun run;
};

TEST_F(WorldTimeTest, TakesTheFirstSixNumbersOfTheText) {
  WorldTimeApiHandler& h = Handler();
  EXPECT_EQ(h.CurrentTime(), DeviceClock::LocalNow());  // before any answer
  // Only 2024, 5, 1, 10, 20 and 30 are used; the fraction and the zone suffix have no effect.
  ASSERT_TRUE(h.ExtractTime("2024-05-01T10:20:30.123456+00:00"));
  EXPECT_EQ(h.focusTime(), At(2024, 5, 1, 10, 20, 30));
  // Despite its name, the stored device reading is UTC. Subtracting it from the local time leaves
  // the zone offset in the result: 10:20:30 + (13:00 - 10:00) = 13:20:30.
  EXPECT_EQ(h.focusLocalTime(), DeviceClock::UtcNow());
}

TEST_F(WorldTimeTest, CorrectsTheDeviceClocksErrorButKeepsItsZoneOffset) {
  const DateTime trueUtc = At(2024, 5, 1, 10, 0, 0);
  DeviceClock::SetFixed(Ms(trueUtc + hours(1)), hours(3));  // device clock one hour fast
  WorldTimeApiHandler& h = Handler();
  ASSERT_TRUE(h.ExtractTime("2024-05-01T10:00:00+00:00"));
  // The device believes it is 11:00 UTC and 14:00 local. The result is 10:00 + (14:00 - 11:00) =
  // 13:00, so the one-hour error cancels out and the three-hour offset stays.
  EXPECT_EQ(h.CurrentTime(), trueUtc + hours(3));
  DeviceClock::Advance(90'000);
  EXPECT_EQ(h.CurrentTime(), trueUtc + hours(3) + seconds(90));
}

TEST_F(WorldTimeTest, AnAnswerWithoutAValidDateLeavesTheClockAsItWas) {
  WorldTimeApiHandler& h = Handler();
  engine::log::Capture capture;
  // In order: no numbers at all (twice), too few numbers, month 13, 29 February outside a leap
  // year, hour 24, and a year too large for an int.
  for (const char* bad : {"", "not a time", "2024-05-01", "2024-13-01T10:20:30", "2023-02-29T00:00:00",
                          "2024-05-01T24:00:00", "99999999999-05-01T10:20:30"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(h.ExtractTime(bad));
    EXPECT_FALSE(h.HasServerTime());
    EXPECT_EQ(h.CurrentTime(), DeviceClock::LocalNow());
  }
  EXPECT_TRUE(capture.Contains("\"99999999999\" cannot be parsed to int!"));
  // A valid leap day sets a correction first, because a refused text must also preserve an earlier
  // answer and not just the uncorrected state.
  ASSERT_TRUE(h.ExtractTime("2024-02-29T23:59:59Z"));
  DateTime before = h.CurrentTime();
  EXPECT_FALSE(h.ExtractTime("2024-02-30T00:00:00Z"));
  EXPECT_EQ(h.CurrentTime(), before);
}

TEST_F(WorldTimeTest, AsksTheServiceAtStartAndOnEveryFocusGain) {
  WorldTimeApiHandler& h = Handler();
  // Nothing here calls GetWorldTimeData, so the first answer can only come from the handler's own
  // start. It arrives some frames later, hence the pumping.
  ASSERT_TRUE(tests::PumpUntil(*run.e, [&] { return h.HasServerTime(); }));
  EXPECT_EQ(h.focusTime(), At(2024, 5, 1, 10, 20, 30));
  EXPECT_EQ(run.server.Requests("/api/ip").at(0).method, "GET");

  run.server.SetAnswer("/api/ip", {200, R"({"utc_datetime":"2024-05-02T08:00:00+00:00"})"});
  // Focus has to be lost first, otherwise the next call would be no gain.
  run.e->SetFocus(false);
  run.e->SetFocus(true);
  ASSERT_TRUE(tests::PumpUntil(*run.e, [&] { return h.focusTime() == At(2024, 5, 2, 8, 0, 0); }));

  // A server error, a body that is not JSON, and a time given as a number instead of text.
  for (tests::FakeBackend::Answer bad : {tests::FakeBackend::Answer{500, ""}, {200, "<html>"}, {200, R"({"utc_datetime":7})"}}) {
    run.server.SetAnswer("/api/ip", bad);
    run.e->SetFocus(true);
    tests::Pump(*run.e, 3);
    EXPECT_EQ(h.focusTime(), At(2024, 5, 2, 8, 0, 0));
  }
}

TEST_F(WorldTimeTest, WithoutAnAddressTheDeviceClockIsUsed) {
  run.UseSettings({});
  DeviceClock::SetFixed(Ms(At(2024, 5, 1, 10, 0, 0)), hours(3));
  engine::log::Capture capture;
  WorldTimeApiHandler& h = Handler();
  tests::Pump(*run.e, 3);
  run.e->SetFocus(true);
  EXPECT_FALSE(h.HasServerTime());
  // 10:00 UTC plus the three-hour zone offset, with no correction applied.
  EXPECT_EQ(h.CurrentTime(), At(2024, 5, 1, 13, 0, 0));
  int lines = 0;
  // Counts the matching lines, since a repeated message has to fail the test as well as a missing
  // one.
  for (const auto& l : capture.Lines()) lines += l.text.find("no world-time address") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

}  // namespace

// Fixed-step runs: the calendar moves with the frames' real time, not with the machine's.
TEST(DeviceClockSteps, FollowsTheEnginesRealTimeAndKeepsItsLastReadingWithoutAnEngine) {
  engine::test::TestEngine t;
  DeviceClock::SetFixed(5'000'000, hours(2));
  // The calendar goes on from the reading fixed just above, with its offset, and from here only
  // engine steps move it.
  DeviceClock::FollowEngineSteps();
  DeviceClock::Advance(123);  // the settable clock is gone: no effect
  EXPECT_EQ(DeviceClock::UtcNowMs(), 5'000'000);
  t->Pause(engine::PauseReason::Popup);  // a paused game still moves the calendar
  for (int i = 0; i < 120; ++i) t->Step();
  // 120 steps add 2,000 ms, so one step is a sixtieth of a second. Cutting each step to 16 whole
  // milliseconds would give only 1,920, so the fractions have to be carried over.
  EXPECT_EQ(DeviceClock::UtcNowMs(), 5'002'000);
  EXPECT_EQ(DeviceClock::LocalOffset(), hours(2));
  t.engine.reset();
  EXPECT_EQ(DeviceClock::UtcNowMs(), 5'002'000);
}

// A seeded run: the same calendar whatever the machine's time and zone.
TEST(DeviceClockSteps, AGivenStartIsTheCalendarInUtcWhateverTheDevicesTime) {
  engine::test::TestEngine t;
  // One device time lies before the seeded start and one after it; neither it nor the zone of -7
  // hours may show in the result.
  for (std::int64_t device : {1'000'000'000'000LL, 1'900'000'000'000LL}) {
    DeviceClock::SetFixed(device, hours(-7));
    DeviceClock::FollowEngineSteps(DeviceClock::kSeededStartUtcMs);
    EXPECT_EQ(DeviceClock::UtcNowMs(), DeviceClock::kSeededStartUtcMs);
    EXPECT_EQ(DeviceClock::LocalOffset(), seconds(0));
  }
}

TEST(DeviceClockSteps, InstantsParseFromMillisecondsOrDateAndTime) {
  // The first three texts name the same instant; 14:30 at +02:30 is 12:00 UTC. The others must be
  // refused, among them 30 February and a number too long for 64 bits.
  struct Case {
    const char* text;
    std::optional<std::int64_t> ms;
  } cases[] = {
      {"1780315200000", DeviceClock::kSeededStartUtcMs},
      {"2026-06-01T12:00:00Z", DeviceClock::kSeededStartUtcMs},
      {"2026-06-01T14:30:00+02:30", DeviceClock::kSeededStartUtcMs},
      {"2026-02-30T12:00:00Z", std::nullopt},
      {"2026-06-01 12:00", std::nullopt},
      {"noon", std::nullopt},
      {"", std::nullopt},
      {"99999999999999999999999", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(DeviceClock::ParseInstant(c.text), c.ms) << c.text;
}
