/*
 * Turns shop prices, discounts and amounts into card texts, keeping no state between calls.
 */
#include "menu/shop/shop_prices.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "framework/economy/money_formatter.h"

namespace menu {

std::string ShopPrices::DisplayPrice(float price) {
  char buffer[48];
  // The longest finite float still fits the 48 bytes; NaN and infinity print as 0.00.
  std::snprintf(buffer, sizeof buffer, "%s%.2f", kCurrencySymbol, std::isfinite(price) ? price : 0.f);
  return buffer;
}

long long ShopPrices::PriceBeforeDiscount(float price, int percent) {
  // 1.99 at 80 % gives 9.95, floored to 9, which OldPrice shows as "$9.99".
  const double p = std::clamp(percent, 0, 99);
  const double value = static_cast<double>(price) / (1.0 - p / 100.0);
  if (!std::isfinite(value) || value <= 0) return 0;
  // Half the range, because the full maximum rounds up to 2^63 as a double and would not convert
  // back.
  constexpr double kMax = static_cast<double>(std::numeric_limits<long long>::max() / 2);
  return static_cast<long long>(std::floor(std::min(value, kMax)));
}

std::string ShopPrices::OldPrice(float price, int percent, const char* cents) {
  return std::string(kCurrencySymbol) + std::to_string(PriceBeforeDiscount(price, percent)) + cents;
}

std::string ShopPrices::Percent(int percent) { return std::to_string(percent) + "%"; }

std::string ShopPrices::Amount(long long amount) { return framework::MoneyFormatter::FormatMoney(amount); }

}  // namespace menu
