/*
 * Pins down which spellings of number lists are accepted and refused, then the splitting and the
 * fallback parsing that share the same parsers. The cases call static functions on literals and
 * set up no engine.
 */
#include "framework/extensions/convert_string.h"

#include <gtest/gtest.h>

#include "framework/extensions/enumerable_extensions.h"

namespace framework {
namespace {

using Ints = std::vector<int>;
using Floats = std::vector<float>;

TEST(ConvertStringTest, ReadsListsWithOrWithoutBlanksAfterCommas) {
  EXPECT_EQ(ConvertString::ToInt("60,60"), Ints({60, 60}));
  EXPECT_EQ(ConvertString::ToInt("400, 400, 600"), Ints({400, 400, 600}));
  EXPECT_EQ(ConvertString::ToInt(" 7 "), Ints({7}));
  // from_chars reads the minus itself, while the plus has to be stripped first.
  EXPECT_EQ(ConvertString::ToInt("-3,+4"), Ints({-3, 4}));
  EXPECT_EQ(ConvertString::ToFloat("0.5, 1.25,2"), Floats({0.5f, 1.25f, 2.f}));
  EXPECT_EQ(ConvertString::ToFloat("1e2, -.5"), Floats({100.f, -0.5f}));
}

TEST(ConvertStringTest, AnyBadPartGivesNothing) {
  // "1," leaves an empty last part, "1.5" and "0x10" stop being an int after one digit, and
  // 9999999999 exceeds a 32-bit int.
  for (const char* bad : {"1,,2", "", "1,", "a", "1.5", "9999999999", "1 2", "0x10", "++1"})
    EXPECT_EQ(ConvertString::ToInt(bad), std::nullopt) << '"' << bad << '"';
  // "1e999" is out of float range and fails inside from_chars.
  for (const char* bad : {"1,,2", "", "x", "nan", "inf", "1.0.0", "1e999"})
    EXPECT_EQ(ConvertString::ToFloat(bad), std::nullopt) << '"' << bad << '"';
}

TEST(EnumerableExtensionsTest, SplitKeepsEmptyPartsAndParseFallsBack) {
  EXPECT_EQ(EnumerableExtensions::SplitString("a||b|", "|"), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(EnumerableExtensions::SplitString("a--b", "--"), (std::vector<std::string>{"a", "b"}));
  // One empty part, not zero parts.
  EXPECT_EQ(EnumerableExtensions::SplitString("", ","), (std::vector<std::string>{""}));
  EXPECT_FLOAT_EQ(EnumerableExtensions::Parse_Float("2.5", 1.f), 2.5f);
  EXPECT_FLOAT_EQ(EnumerableExtensions::Parse_Float("two", 1.f), 1.f);
  EXPECT_EQ(EnumerableExtensions::Parse_Int("12", 3), 12);
  EXPECT_EQ(EnumerableExtensions::Parse_Int("", 3), 3);
}

}  // namespace
}  // namespace framework
