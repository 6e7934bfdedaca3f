/*
 * Pins down the lookup rules of the remote list: what converts, what falls back to a default, and
 * what gets logged. Each test installs a small list through the fixture and queries it with typed
 * or JSON lookups, capturing the log where a warning is part of the contract. The last tests cover
 * the load event and the reset of the shared state by a new engine.
 */
#include "services/remote/remote_configs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/test_support.h"
#include "engine/storage/json_bind.h"

namespace services {
namespace {

// The member defaults differ from 0, empty and false, so a member left alone can be told from one
// that was zeroed.
struct Record {
  int count = 7;
  std::string name = "none";
  bool on = true;
};
// The JSON lookup finds this overload through the namespace of Record, so the two must stay in the
// same namespace.
void from_json(const nlohmann::json& j, Record& r) {
  engine::GetIf(j, "count", r.count);
  engine::GetIf(j, "name", r.name);
  engine::GetIf(j, "on", r.on);
}

class RemoteConfigsTest : public ::testing::Test {
 protected:
  void Install(std::vector<RemoteConfigData> list) { RemoteConfigs::SetRemoteConfigs(std::move(list)); }
  // The list is static state, so each test brings its own engine to start without a list from the
  // test before.
  engine::test::TestEngine e;
};

TEST_F(RemoteConfigsTest, BeforeInstallationEveryLookupGivesItsDefault) {
  EXPECT_FALSE(RemoteConfigs::IsInstalled());
  EXPECT_EQ(RemoteConfigs::GetWithDefaultValue<int>("revive-rw_timer", 5), 5);
  EXPECT_EQ(RemoteConfigs::GetWithDefaultValue<std::string>("level_order", "1,2"), "1,2");
  EXPECT_EQ(RemoteConfigs::Get<int>("x"), 0);
  EXPECT_FALSE(RemoteConfigs::Get<bool>("x"));
  EXPECT_EQ(RemoteConfigs::Get<std::string>("x"), "");
  std::optional<Record> r;
  EXPECT_FALSE(RemoteConfigs::Get<Record>("x", r));
  EXPECT_FALSE(r);
}

// One row per text: what each typed lookup makes of it (nullopt: does not convert, so the
// default -1 / false-sentinel comes back, with a warning).
struct ConversionCase {
  std::string text;
  std::optional<bool> asBool;
  std::optional<int> asInt;
  std::optional<float> asFloat;
};

TEST_F(RemoteConfigsTest, ConversionRulesTable) {
  // Conversion is strict: "1" is no bool, "5.0" is no int and trailing letters spoil a number,
  // while blanks around a value are accepted. 2147483648 is one above the largest int and converts
  // only to float; 1e999 is too large for a float as well.
  const std::vector<ConversionCase> cases = {
      {"true", true, {}, {}},
      {"True", true, {}, {}},
      {"TRUE", true, {}, {}},
      {"  false ", false, {}, {}},
      {"fAlSe", false, {}, {}},
      {"1", {}, 1, 1.f},
      {"0", {}, 0, 0.f},
      {"yes", {}, {}, {}},
      {"", {}, {}, {}},
      {"   ", {}, {}, {}},
      {"5", {}, 5, 5.f},
      {"+5", {}, 5, 5.f},
      {"-5", {}, -5, -5.f},
      {" 42 ", {}, 42, 42.f},
      {"\t7\n", {}, 7, 7.f},
      {"- 5", {}, {}, {}},
      {"+-5", {}, {}, {}},
      {"abc", {}, {}, {}},
      {"5abc", {}, {}, {}},
      {"5.0", {}, {}, 5.f},
      {"0.75", {}, {}, 0.75f},
      {"-0.25", {}, {}, -0.25f},
      {"1e3", {}, {}, 1000.f},
      {"1,5", {}, {}, {}},
      {"2147483647", {}, 2147483647, 2147483647.f},
      {"-2147483648", {}, -2147483647 - 1, -2147483648.f},
      {"2147483648", {}, {}, 2147483648.f},
      {"99999999999999999999999", {}, {}, 1e23f},
      {"1e999", {}, {}, {}},
      {"nan", {}, {}, {}},
      {"inf", {}, {}, {}},
      {"0x10", {}, {}, {}},
  };
  std::vector<RemoteConfigData> list;
  // Keys are made from the row index, so the whole table fits in one list and a failing key leads
  // back to its row.
  for (std::size_t i = 0; i < cases.size(); ++i) list.push_back({"k" + std::to_string(i), cases[i].text});
  Install(list);

  for (std::size_t i = 0; i < cases.size(); ++i) {
    const ConversionCase& c = cases[i];
    const std::string key = "k" + std::to_string(i);
    SCOPED_TRACE("text '" + c.text + "'");
    {
      // The capture covers just the int lookup; the bool and float lookups below may warn about
      // the same key and would spoil the check.
      engine::log::Capture log;
      EXPECT_EQ(RemoteConfigs::GetWithDefaultValue<int>(key, -12345), c.asInt.value_or(-12345));
      // The quotes are part of the search text, so 'k1' does not match a warning about 'k10'.
      EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "'" + key + "'"), !c.asInt);  // warned iff unconverted
    }
    // A default the conversion can never produce tells "default" from "converted".
    EXPECT_EQ(RemoteConfigs::GetWithDefaultValue<bool>(key, false), c.asBool.value_or(false));
    // A bool has no impossible value to serve as default, so both defaults are tried: a converted
    // value ignores them, an unconverted one follows them.
    EXPECT_EQ(RemoteConfigs::GetWithDefaultValue<bool>(key, true), c.asBool.value_or(true));
    EXPECT_FLOAT_EQ(RemoteConfigs::GetWithDefaultValue<float>(key, -12345.f), c.asFloat.value_or(-12345.f));
    // Text lookups cannot fail on a present key and do not trim: "  false " comes back with its
    // blanks.
    EXPECT_EQ(RemoteConfigs::GetWithDefaultValue<std::string>(key, "d"), c.text);  // text as stored
    // Without a default an unconvertible value is 0 / false.
    EXPECT_EQ(RemoteConfigs::Get<int>(key), c.asInt.value_or(0));
    EXPECT_EQ(RemoteConfigs::Get<bool>(key), c.asBool.value_or(false));
  }
}

TEST_F(RemoteConfigsTest, UnconvertibleValueGivesTheDefaultNotZero) {
  Install({{"revive-rw_timer", "abc"}, {"one-more-skill-rw_on", "1"}});
  engine::log::Capture log;
  EXPECT_FLOAT_EQ(RemoteConfigs::GetWithDefaultValue<float>("revive-rw_timer", 5.f), 5.f);
  EXPECT_TRUE(RemoteConfigs::GetWithDefaultValue<bool>("one-more-skill-rw_on", true));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "revive-rw_timer"));
  // The lookup above would also give true if "1" were converted; the warning shows that the
  // default was used.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "one-more-skill-rw_on"));
}

TEST_F(RemoteConfigsTest, FirstEntryOfAKeyWinsAndKeysMatchExactly) {
  // A duplicate, a different case and a trailing blank: only the first entry may answer for
  // "price".
  Install({{"price", "10"}, {"price", "20"}, {"Price", "30"}, {"price ", "40"}});
  EXPECT_EQ(RemoteConfigs::GetWithDefaultValue<int>("price", 0), 10);
  EXPECT_EQ(RemoteConfigs::GetWithDefaultValue<int>("Price", 0), 30);
  EXPECT_EQ(RemoteConfigs::GetWithDefaultValue<int>("PRICE", 0), 0);
}

TEST_F(RemoteConfigsTest, JsonLookup) {
  // The first three and the last are JSON objects and succeed, even with unusable members.
  // "broken" lacks its closing brace, and the others are not objects.
  Install({{"empty", "{}"},
           {"full", R"({"count": 3, "name": "a", "on": false, "extra": [1, 2]})"},
           {"wrongType", R"({"count": "three", "name": 5})"},
           {"broken", R"({"count": 3)"},
           {"array", "[1, 2]"},
           {"number", "5"},
           {"blank", ""},
           {"null", "null"},
           {"hugeNumber", R"({"count": 1e300})"}});
  std::optional<Record> r;
  EXPECT_FALSE(RemoteConfigs::Get<Record>("absent", r));
  EXPECT_FALSE(r);

  ASSERT_TRUE(RemoteConfigs::Get<Record>("empty", r));
  // Stops the test here, since the next lines dereference the result.
  ASSERT_TRUE(r);
  EXPECT_EQ(r->count, 7);
  EXPECT_EQ(r->name, "none");

  // The unknown member "extra" must not make the record fail.
  ASSERT_TRUE(RemoteConfigs::Get<Record>("full", r));
  EXPECT_EQ(r->count, 3);
  EXPECT_EQ(r->name, "a");
  EXPECT_FALSE(r->on);

  // Members of the wrong type, or numbers out of range, keep the constructor values.
  ASSERT_TRUE(RemoteConfigs::Get<Record>("wrongType", r));
  EXPECT_EQ(r->count, 7);
  EXPECT_EQ(r->name, "none");
  ASSERT_TRUE(RemoteConfigs::Get<Record>("hugeNumber", r));
  EXPECT_EQ(r->count, 7);

  // A value that is not a JSON object is a failure, not a success without record.
  for (const char* key : {"broken", "array", "number", "blank", "null"}) {
    SCOPED_TRACE(key);
    engine::log::Capture log;
    // Filled beforehand, so the empty result below proves that a failed lookup clears the caller's
    // old record.
    r = Record{};
    EXPECT_FALSE(RemoteConfigs::Get<Record>(key, r));
    EXPECT_FALSE(r);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, key));
  }
}

TEST_F(RemoteConfigsTest, EachInstallationRaisesTheEventOnceAndReplacesTheList) {
  int raised = 0;
  engine::Subscription<> sub(RemoteConfigs::OnRemoteConfigLoaded, [&] {
    ++raised;
    EXPECT_TRUE(RemoteConfigs::IsInstalled());  // the list is in place when subscribers run
  });
  Install({{"a", "1"}});
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(RemoteConfigs::Get<int>("a"), 1);
  Install({{"b", "2"}});
  EXPECT_EQ(raised, 2);
  // The second list replaces the first instead of merging with it, so "a" is gone and gives 0.
  EXPECT_EQ(RemoteConfigs::Get<int>("a"), 0);
  EXPECT_EQ(RemoteConfigs::remoteConfigData().size(), 1u);
}

TEST_F(RemoteConfigsTest, AFreshEngineStartsWithNoListAndNoSubscribers) {
  int raised = 0;
  // The token is not kept; the restart below is what drops this subscriber.
  RemoteConfigs::OnRemoteConfigLoaded.Subscribe([&] { ++raised; });
  Install({{"a", "1"}});
  e.Restart();
  EXPECT_FALSE(RemoteConfigs::IsInstalled());
  EXPECT_TRUE(RemoteConfigs::remoteConfigData().empty());
  EXPECT_FALSE(RemoteConfigs::OnRemoteConfigLoaded.HasSubscribers());
  Install({{"a", "1"}});
  // Still 1: the installation after the restart did not reach the old subscriber.
  EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace services
