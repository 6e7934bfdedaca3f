/*
 * Checks the client's building blocks below the handshake: signing, the custom JSON text, language
 * codes, request kinds, record contents, the queue envelope and base address clean-up. Most cases
 * call one helper and compare exact text, because the backend reads that text as it stands. The
 * WexloRecordTest cases share a fixture with a test engine and a fixed clock, and there the order
 * of calls matters: making a record draws from counters that later records go on from. Records
 * made before both handshake answers are set keep their defaults.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/test_support.h"
#include "engine/storage/settings.h"
#include "services/backend/backend_records.h"
#include "services/backend/request_queue_system.h"
#include "services/backend/wexlo_base.h"
#include "services/backend/wexlo_request.h"
#include "services/backend/wexlo_settings.h"
#include "services/backend/wexlo_utilities.h"
#include "services/clock/device_clock.h"
#include "services/testing/fake_backend.h"

using namespace services;

namespace {

// Builds a key from byte values, which keeps the 1 to 25 key readable. Each int is narrowed to a
// char, so values must fit in one byte.
std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

// RFC 4231 through the record signer (data first, key second), checked against the test
// server's own HMAC too, so the backend and the client agree byte for byte.
TEST(WexloSigningTest, SignsWithHmacSha256AsTheRfc4231VectorsSay) {
  // At 131 bytes this key is longer than SHA-256's 64-byte block, so HMAC must hash it first; the
  // last two cases depend on that branch.
  const std::string key131(131, '\xaa');
  struct Case {
    std::string key, data, hex;
  };
  const Case cases[] = {
      {std::string(20, '\x0b'), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
      {"Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
      {std::string(20, '\xaa'), std::string(50, '\xdd'),
       "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
      {Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}),
       std::string(50, '\xcd'), "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
      {std::string(20, '\x0c'), "Test With Truncation", "a3b6167473100ee06e0c796c2955552b"},
      {key131, "Test Using Larger Than Block-Size Key - Hash Key First",
       "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
      {key131,
       "This is a test using a larger than block-size key and a larger than block-size data. The key needs to be "
       "hashed before being used by the HMAC algorithm.",
       "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
  };
  for (const Case& c : cases) {
    // A full signature is 64 hex digits, but the truncation vector lists just 32. Comparing the
    // prefix of the expected length lets one loop serve both kinds, while the size check still
    // demands the full digest.
    std::string got = WexloUtilities::SignString(c.data, c.key);
    ASSERT_EQ(got.size(), 64u);
    EXPECT_EQ(got.substr(0, c.hex.size()), c.hex);
    // The server helper takes the key first, the reverse of SignString. Both are strings, so
    // swapped arguments would still compile and give another digest.
    EXPECT_EQ(got, tests::FakeBackend::Sign(c.key, c.data));
  }
}

// An empty body must still be signed, equal input must give an equal signature, and one changed
// digit must change it.
TEST(WexloSigningTest, EmptyBodyAndRepeatsAreStable) {
  EXPECT_EQ(WexloUtilities::SignString("", "k"), tests::FakeBackend::Sign("k", ""));
  EXPECT_EQ(WexloUtilities::SignString(R"({"a":1})", "k"), WexloUtilities::SignString(R"({"a":1})", "k"));
  EXPECT_NE(WexloUtilities::SignString(R"({"a":1})", "k"), WexloUtilities::SignString(R"({"a":2})", "k"));
}

// Pins the exact text: each value becomes a quoted string, true becomes "True", pairs keep the
// order they were added in, a space follows each colon and none follows a comma.
TEST(CustomJsonTest, KeepsTheBackendsTextFormAndOrder) {
  CustomData d;
  d.AddObject("level", 3).AddObject("ratio", 0.5).AddObject("on", true).AddObject("grade", 'A').AddObject("name", "axe");
  EXPECT_EQ(WexloUtilities::BuildCustomJson(d), R"({"level": "3","ratio": "0.5","on": "True","grade": "A","name": "axe"})");
  EXPECT_EQ(WexloUtilities::BuildCustomJson(CustomData()), "{}");
}

TEST(CustomJsonTest, EscapesKeysAndValuesSoTheTextStaysJson) {
  CustomData d;
  // The bytes ff fe can't occur in UTF-8. The test asks that the text still parses and the key
  // survives, and leaves open what the value turns into.
  d.AddObject("say \"hi\"", "a \"quoted\" \\ value\nnext line").AddObject("bad", std::string("\xff\xfe"));
  std::string text = WexloUtilities::BuildCustomJson(d);
  // With exceptions off, broken text gives a discarded value, so the assertion below fails and
  // prints the text instead of the test ending in a throw.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  ASSERT_TRUE(j.is_object()) << text;
  EXPECT_EQ(j["say \"hi\""], "a \"quoted\" \\ value\nnext line");
  EXPECT_TRUE(j.contains("bad"));
}

// Adding the same key twice must not throw: the second value is dropped, the first stays and an
// error line is logged.
TEST(CustomJsonTest, ADuplicateKeyIsLoggedAndKeepsTheFirstValue) {
  engine::log::SetTerminal(engine::log::Terminal::Off);
  engine::log::Capture capture;
  CustomData d;
  EXPECT_NO_THROW(d.AddObject("k", 1).AddObject("k", 2));
  EXPECT_EQ(WexloUtilities::BuildCustomJson(d), R"({"k": "1"})");
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "added twice"));
}

TEST(WexloUtilitiesTest, LanguageCodesFollowTheTableAndOutOfRangeIsLogged) {
  engine::log::SetTerminal(engine::log::Terminal::Off);
  // These codes are fixed by the client's own table. Hebrew and Indonesian give the older IW and
  // IN where ISO 639-1 now has HE and ID, so refilling the table from a current list would fail
  // here.
  EXPECT_EQ(WexloUtilities::GetISOCODE(SystemLanguage::Belarusian), "BY");
  EXPECT_EQ(WexloUtilities::GetISOCODE(SystemLanguage::Hebrew), "IW");
  EXPECT_EQ(WexloUtilities::GetISOCODE(SystemLanguage::Indonesian), "IN");
  EXPECT_EQ(WexloUtilities::GetISOCODE(SystemLanguage::SerboCroatian), "SH");
  EXPECT_EQ(WexloUtilities::GetISOCODE(SystemLanguage::ChineseTraditional), "ZH");
  EXPECT_EQ(WexloUtilities::GetISOCODE(SystemLanguage::Vietnamese), "VI");
  EXPECT_EQ(WexloUtilities::GetISOCODE(SystemLanguage::Unknown), "EN");
  // The capture starts after the valid lookups, so just the two out-of-range values, one above and
  // one below the table, can supply the expected error line.
  engine::log::Capture capture;
  EXPECT_EQ(WexloUtilities::GetISOCODE(43), "EN");
  EXPECT_EQ(WexloUtilities::GetISOCODE(-1), "EN");
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "out of range"));
}

TEST(WexloRequestTest, KindsMapToPathsAndNames) {
  engine::test::TestEngine e;  // no backend address: every address is empty
  EXPECT_EQ(WexloRequest::GetRequestUrl(RequestType::EVENT), "");
  EXPECT_STREQ(WexloRequest::GetRequestPath(RequestType::SESSION), "/prod/data/session");
  // Value 8 is TEST, which has no path, and 12 matches no kind; both must give an empty text
  // rather than null, as callers build a string from it.
  EXPECT_STREQ(WexloRequest::GetRequestPath(static_cast<RequestType>(8)), "");
  EXPECT_STREQ(WexloRequest::GetRequestPath(static_cast<RequestType>(12)), "");
  EXPECT_EQ(WexloRequest::GetTypeWithName("event"), RequestType::EVENT);
  EXPECT_EQ(WexloRequest::GetTypeWithName("Transaction"), RequestType::TRANSACTION);
  // TEST is a real kind, yet its name falls back to OPEN just as an unknown name does.
  EXPECT_EQ(WexloRequest::GetTypeWithName("test"), RequestType::OPEN);
  EXPECT_EQ(WexloRequest::GetTypeWithName("nonsense"), RequestType::OPEN);
  EXPECT_EQ(WexloUtilities::ToLowerString(RequestType::MONITORING), "monitoring");
}

// Holds the engine and a fixed clock for the record tests. gtest builds a new fixture object for
// each test, and the engine member exists before SetUp sets the time and the three-hour offset.
class WexloRecordTest : public ::testing::Test {
 protected:
  void SetUp() override { DeviceClock::SetFixed(1'700'000'000'000, std::chrono::hours(3)); }
  engine::test::TestEngine e;
};

TEST_F(WexloRecordTest, CountersStartAtOneAndZeroAndAdvancePerRecordAndSession) {
  SessionData first = SessionData::CreateSessionData();  // the session takes order 1
  EXPECT_EQ(first.order, 1);
  EXPECT_EQ(first.session_num, 0);
  EventData ev = EventData::CreateEventData();
  EXPECT_EQ(ev.order, 3);  // 2 went to the current session made on first use
  EXPECT_EQ(WexloBase::CurrentSession().session_num, 1);
  // This session also takes order 4, which is why the record made after the restart gets 5. The
  // default-constructed BaseData in between stays at 0 and draws no number.
  EXPECT_EQ(SessionData::CreateSessionData().session_num, 2);
  e.Restart();
  EXPECT_EQ(BaseData().order, 0);
  BaseData b;
  b.CreateBaseData(5);
  EXPECT_EQ(b.order, 5);  // stored across runs
}

TEST_F(WexloRecordTest, RecordsBeforeTheAnswersAndTheBridgeCarryDefaults) {
  BaseData user;
  // Reading the current session here creates it, and as the first of the run it has number 0, the
  // session_num expected below.
  user.CreateBaseData(WexloBase::CurrentSession().start_time);
  EXPECT_EQ(user.user_id, "");
  EXPECT_EQ(user.user_tag, "NO_TAG");
  EXPECT_EQ(user.idfa, "");
  EXPECT_EQ(user.build_no, "");
  EXPECT_EQ(user.session_num, 0);
  EXPECT_EQ(user.platform, "android");
  EXPECT_EQ(user.api, "v2");
  EXPECT_EQ(user.sdk_version, "v0.1.1");
  EXPECT_EQ(user.consent_status, "NotDetermined");
  EXPECT_EQ(user.creation_date, 1'700'000'000'000);
  EXPECT_EQ(user.timezone_offset, "03:00:00");
  // A record that is constructed but not created keeps "-1"; creation replaced it with the empty
  // text seen above.
  EXPECT_EQ(BaseData().build_no, "-1");
}

TEST_F(WexloRecordTest, AnswersFillEveryRecordMadeAfterBoth) {
  UserResponse u;
  u.user_id = "u-1";
  u.country_code = "TR";
  InitResponse i;
  i.ab_test_id = "ab";
  i.user_tag = "whales";
  i.is_debug = true;
  // The answers are set one at a time with a record made in between. That record stays without a
  // user id although the user answer already holds one.
  WexloBase::SetUserAnswer(u);
  BaseData onlyUser;
  onlyUser.CreateBaseData(1);
  EXPECT_EQ(onlyUser.user_id, "");  // both answers are needed
  WexloBase::SetInitAnswer(i);
  EventData ev = EventData::CreateEventData();
  EXPECT_EQ(ev.user_id, "u-1");
  EXPECT_EQ(ev.country_code, "TR");
  EXPECT_EQ(ev.user_tag, "whales");
  EXPECT_TRUE(ev.is_debug);
}

TEST_F(WexloRecordTest, TimezoneOffsetReadsAsATimeSpan) {
  // The input is in seconds: 5 * 3600 + 30 * 60 = 19800 reads as 05:30:00. Negative offsets get a
  // minus sign, positive ones no plus.
  EXPECT_EQ(FormatTimezoneOffset(3 * 3600), "03:00:00");
  EXPECT_EQ(FormatTimezoneOffset(-5 * 3600), "-05:00:00");
  EXPECT_EQ(FormatTimezoneOffset(5 * 3600 + 30 * 60), "05:30:00");
  EXPECT_EQ(FormatTimezoneOffset(0), "00:00:00");
  DeviceClock::SetFixed(1000, std::nullopt);  // the zone cannot be read
  BaseData b;
  b.CreateBaseData(1);
  // An unreadable zone gives an empty text, which keeps it apart from a true zero offset,
  // "00:00:00".
  EXPECT_EQ(b.timezone_offset, "");
}

TEST_F(WexloRecordTest, SessionDurationRoundsHalvesToEven) {
  SessionData s;
  s.start_time = 1000;
  // 2250 - 1000 is 1.25 s, a tie that goes to the even tenth, 1.2; rounding halves up would give
  // 1.3. The second call starts again from start_time: 1.35 s goes to 1.4.
  s.AssignEndTimeAndDuration(2250);
  EXPECT_DOUBLE_EQ(s.duration, 1.2);
  s.AssignEndTimeAndDuration(2350);
  EXPECT_DOUBLE_EQ(s.duration, 1.4);
  EXPECT_DOUBLE_EQ(RoundOneDecimal(63.46), 63.5);
}

TEST_F(WexloRecordTest, JsonHoldsBaseFieldsFirstInOrderThenTheKindsFields) {
  ProgressionData p = ProgressionData::CreateProgressionData();
  p.type = "start";
  p.custom_data = R"({"a": "1"})";
  // Parsed as ordered_json because plain nlohmann::json sorts its keys, which would hide the order
  // under test.
  nlohmann::ordered_json j = nlohmann::ordered_json::parse(p.ToJson());
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  // The base fields run up to "api" and the progression's own start at "type". The whole list is
  // compared, so adding, removing or moving a field must be matched here.
  const std::vector<std::string> expected = {
      "platform", "creation_date", "session_id", "session_num", "real_time_since_start_up", "user_id", "is_debug",
      "idfa", "idfv", "ab_test_id", "user_tag", "user_labels", "country_code", "bundle_id", "app_version",
      "build_no", "device_model", "os_version", "sdk_version", "engine_version", "lang", "timezone_offset",
      "connection_type", "consent_status", "order", "api", "type", "level", "level_try_count", "level_duration",
      "custom_data"};
  EXPECT_EQ(keys, expected);
  EXPECT_TRUE(j["custom_data"].is_string());  // the pairs travel as an escaped text
  EXPECT_EQ(j["level"], "1");
  EXPECT_EQ(j["connection_type"], "wifi");
}

TEST_F(WexloRecordTest, MonitoringRecordReadsTheBattery) {
  auto m = services::MonitoringData<>::CreateMonitoringData();
  // -100 lies outside 0 to 100, so an unknown charge can't be mistaken for a real one.
  EXPECT_EQ(m.battery_level, -100);  // unknown charge
  EXPECT_EQ(m.battery_status, "Unknown");
}

TEST_F(WexloRecordTest, EnvelopeRoundTripsThroughItsJson) {
  EventData ev = EventData::CreateEventData();
  WexloRequest r(RequestType::EVENT, ev);
  r.tryCount = 3;
  r.lastTryTS = 123;
  auto back = WexloRequest::FromJson(r.ToJson());
  ASSERT_TRUE(back);
  // The record travels as text inside the envelope, not as a nested object, so it comes back
  // character for character.
  EXPECT_EQ(back->data, r.data);
  EXPECT_EQ(back->tryCount, 3);
  EXPECT_EQ(back->lastTryTS, 123);
  EXPECT_EQ(back->requestType, RequestType::EVENT);
  EXPECT_FALSE(WexloRequest::FromJson("not json"));
  // Stamping must change both copies of the id, the envelope's own and the one inside the record
  // text.
  EXPECT_TRUE(back->StampUserId("u-9"));
  EXPECT_EQ(back->userId, "u-9");
  EXPECT_EQ(nlohmann::json::parse(back->data)["user_id"], "u-9");
}

TEST_F(WexloRecordTest, ADamagedFileIsSetAsideAndReportedNotThrown) {
  engine::log::SetTerminal(engine::log::Terminal::Off);
  engine::log::Capture capture;
  // The text breaks off inside an entry, as a half-written file would. Reading it must return
  // false, move the file aside under a numbered name and queue one error event, all without a
  // throw.
  ASSERT_TRUE(WexloUtilities::SaveToFile("SKARN_REQUEST_QUEUE", "{\"queue\": [ {\"url\": "));
  std::optional<QueueData> out;
  EXPECT_FALSE(WexloUtilities::TryJsonConvertByFileName("SKARN_REQUEST_QUEUE", out));
  EXPECT_FALSE(out);
  EXPECT_FALSE(WexloUtilities::IsFileExists("SKARN_REQUEST_QUEUE"));
  EXPECT_TRUE(std::filesystem::exists(e.folder.path() / "SKARN_REQUEST_QUEUE.damaged-1"));
  // Stops the test here if nothing was queued, since front() on an empty queue is undefined.
  ASSERT_EQ(RequestQueueSystem::requestQueue.size(), 1u);
  auto j = nlohmann::json::parse(RequestQueueSystem::requestQueue.front().data);
  EXPECT_EQ(j["type"], "json_convert_error");
  EXPECT_TRUE(nlohmann::json::parse(j["custom_data"].get<std::string>()).contains("error"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "SKARN_REQUEST_QUEUE cannot be read"));

  // A blank file counts as read but holds nothing: the result is true while out stays empty. A
  // missing file gives false, so a caller has to look at both the result and the value.
  ASSERT_TRUE(WexloUtilities::SaveToFile("SKARN_REQUEST_QUEUE", "  \n"));
  EXPECT_TRUE(WexloUtilities::TryJsonConvertByFileName("SKARN_REQUEST_QUEUE", out));
  EXPECT_FALSE(out);
  EXPECT_FALSE(WexloUtilities::TryJsonConvertByFileName("missing", out));
}

}  // namespace

namespace {

TEST(WexloSettingsTest, BaseAddressesMustBeHttpOrHttps) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Trailing slashes go, while a path such as /base and the scheme's letter case stay. Any
  // rejected text gives an empty address, the same result as no setting at all.
  const Case cases[] = {{"https://api.example.com/", "https://api.example.com"},
                        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
                        {"HTTPS://api.example.com//", "HTTPS://api.example.com"},
                        {"https://api.example.com/base", "https://api.example.com/base"},
                        {"ftp://api.example.com", ""},
                        {"api.example.com", ""},
                        {"https://", ""},
                        {"https://a b", ""},
                        {"https://api.example.com/?x=1", ""},
                        {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(NormaliseBaseUrl(c.in), c.out) << c.in;
}

}  // namespace
