#pragma once
// Price texts of the shop cards. Prices are display prices only: an offer is granted when its
// button is pressed, with no payment service behind it.
#include <string>

namespace menu {

struct ShopPrices {
  static constexpr const char* kCurrencySymbol = "$";

  // "$1.99".
  static std::string DisplayPrice(float price);
  // The whole part of price / (1 - percent / 100). The remote reader refuses a discount of
  // 100 % or more; here it is clamped to 0..99 as well, so no value divides by zero or
  // overflows the integer.
  static long long PriceBeforeDiscount(float price, int percent);
  // The symbol, the whole old price and `cents` (".99" on most cards, ",99" on bundles).
  static std::string OldPrice(float price, int percent, const char* cents = ".99");
  // "{0}%".
  static std::string Percent(int percent);
  // The amount as the counters show it (empty symbol, default suffixes, three digits).
  static std::string Amount(long long amount);
};

}  // namespace menu
