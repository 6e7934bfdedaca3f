/*
 * Checks the formatter through its public calls: default suffixes, a caller's symbol, suffix list
 * and digit limit, and the digit count.
 */
#include "framework/economy/money_formatter.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

TEST(MoneyFormatterTest, FormatsCountsWithSuffixes) {
  struct Case {
    long long money;
    const char* text;
  };
  for (Case c : {Case{0, "0"}, Case{7, "7"}, Case{999, "999"}, Case{1000, "1K"}, Case{1500, "1.5K"},
                 Case{1234567, "1.23M"}, Case{1000000, "1M"}, Case{-2500, "-2.5K"}, Case{2500000000LL, "2.5B"},
                 Case{7000000000000LL, "7T"}, Case{9000000000000000LL, "9T"}}) {
    EXPECT_EQ(MoneyFormatter::FormatMoney(c.money), c.text) << c.money;
  }
}

TEST(MoneyFormatterTest, SymbolSuffixesAndDigitLimit) {
  EXPECT_EQ(MoneyFormatter::FormatMoney(1000, "$"), "$1K");
  EXPECT_EQ(MoneyFormatter::FormatMoney(12, "$"), "$12");
  std::vector<std::string> words = {"", " thousand"};
  // Two divisions ask for suffix 2 of a two-entry list, so the index is held at 1.
  EXPECT_EQ(MoneyFormatter::FormatMoney(5000000, "", &words), "5 thousand");  // the last suffix repeats
  EXPECT_EQ(MoneyFormatter::FormatMoney(123456, "", nullptr, 6), "123456");
  EXPECT_EQ(MoneyFormatter::FormatMoney(123456, "", nullptr, 0), "Error");
  // Zero counts as one digit, which is more than 0, so the loop is entered and its first pass
  // reaches the cap of 1.
  EXPECT_EQ(MoneyFormatter::FormatMoney(0, "", nullptr, 0), "Error");
}

TEST(MoneyFormatterTest, DigitCount) {
  EXPECT_EQ(MoneyFormatter::GetDigit(0), 1);
  EXPECT_EQ(MoneyFormatter::GetDigit(9), 1);
  EXPECT_EQ(MoneyFormatter::GetDigit(12345), 5);
  EXPECT_EQ(MoneyFormatter::GetDigit(-120), 3);
  EXPECT_EQ(MoneyFormatter::GetDigit(0, 2), 2);
  // The two digits of 55 are added to the starting 1.
  EXPECT_EQ(MoneyFormatter::GetDigit(55, 1), 3);
}

}  // namespace
}  // namespace framework
