/*
 * Feeds small JSON texts through GetIf into a struct with known defaults, then compares its fields
 * with the parsed values or with those defaults. One helper binds the whole struct, so a case
 * aimed at one member also shows whether a bad value disturbs the others.
 */
#include "engine/storage/json_bind.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/log.h"

using namespace engine;
using nlohmann::json;

namespace {

struct Fields {
  // No default here is zero, false or empty, so a field wrongly reset by a failed read shows up.
  int count = 1;
  unsigned mask = 2;
  float speed = 3;
  bool on = true;
  std::string name = "def";
  std::vector<int> list{9};
  std::int64_t big = 4;
};

Fields Bind(const json& j) {
  Fields f;
  GetIf(j, "count", f.count);
  GetIf(j, "mask", f.mask);
  GetIf(j, "speed", f.speed);
  GetIf(j, "on", f.on);
  GetIf(j, "name", f.name);
  GetIf(j, "list", f.list);
  GetIf(j, "big", f.big);
  return f;
}

TEST(JsonBindTest, PresentMembersSetMissingOnesKeepDefaults) {
  Fields f = Bind(json::parse(R"({"count": 7, "speed": 2, "name": "x", "list": [1, 2], "unknown": {}})"));
  EXPECT_EQ(f.count, 7);
  EXPECT_EQ(f.speed, 2.0f);
  EXPECT_EQ(f.name, "x");
  EXPECT_EQ(f.list, (std::vector<int>{1, 2}));
  EXPECT_EQ(f.mask, 2u);
  EXPECT_TRUE(f.on);
  EXPECT_EQ(Bind(json::parse("[1, 2]")).count, 1);  // not an object: nothing bound
}

TEST(JsonBindTest, WrongTypesAndOutOfRangeNumbersKeepDefaultsAndLog) {
  const char* cases[] = {
      R"({"count": "7"})",       R"({"count": 1e20})",     R"({"count": 3000000000})", R"({"count": true})",
      R"({"mask": -1})",         R"({"speed": "fast"})",   R"({"speed": 1e300})",      R"({"on": 1})",
      R"({"name": 5})",          R"({"list": [1, "a"]})",  R"({"big": 1e19})",         R"({"count": null})",
  };
  for (const char* text : cases) {
    log::Capture capture;
    Fields f = Bind(json::parse(text));
    Fields d;
    EXPECT_EQ(f.count, d.count) << text;
    EXPECT_EQ(f.mask, d.mask) << text;
    EXPECT_EQ(f.speed, d.speed) << text;
    EXPECT_EQ(f.on, d.on) << text;
    EXPECT_EQ(f.name, d.name) << text;
    EXPECT_EQ(f.list, d.list) << text;
    EXPECT_EQ(f.big, d.big) << text;
    // One bad member must give one line: 3000000000 exceeds the int maximum 2147483647, and 1e19
    // exceeds the int64 maximum of about 9.22e18.
    EXPECT_EQ(capture.Lines().size(), 1u) << text;
  }
}

TEST(JsonBindTest, NumbersConvertWithinRange) {
  // The value for "big" is -(2^53 + 1), which a double cannot hold, so an exact match shows that
  // integers are not passed through floating point.
  Fields f = Bind(json::parse(R"({"count": -2147483648, "mask": 4294967295, "speed": 7, "big": -9007199254740993})"));
  EXPECT_EQ(f.count, INT32_MIN);
  EXPECT_EQ(f.mask, 4294967295u);
  EXPECT_EQ(f.speed, 7.0f);
  EXPECT_EQ(f.big, -9007199254740993LL);
}

}  // namespace
