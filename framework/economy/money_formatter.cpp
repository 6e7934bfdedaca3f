/*
 * Shortens a whole amount to text by dividing until its integer part fits the digit limit; the
 * number of divisions picks the suffix. GetDigit supplies the cap on divisions, so the loop ends
 * even when dividing never shortens the value.
 */
#include "framework/economy/money_formatter.h"

#include <cmath>
#include <cstdio>

namespace framework {
namespace {

const std::vector<std::string>& DefaultSuffixes() {
  static const std::vector<std::string> s = {" ", "K", "M", "B", "T"};
  return s;
}

int DigitsOf(double v) {
  double a = std::floor(std::fabs(v));
  int d = 1;
  while (a >= 10) {
    a = std::floor(a / 10);
    ++d;
  }
  return d;
}

// "0.##": rounded to two decimals (halves away from zero), trailing zeros dropped.
std::string TwoDecimals(double v) {
  double r = std::round(v * 100.0) / 100.0;
  if (r == 0) r = 0;  // no "-0"
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", r);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  // The point shields the zeros of the whole part: "100.00" becomes "100." and then "100".
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

int MoneyFormatter::GetDigit(long long amount, int count) {
  while (amount != 0) {
    amount /= 10;
    ++count;
  }
  return count == 0 ? 1 : count;
}

std::string MoneyFormatter::FormatMoney(long long money, const std::string& symbol,
                                        const std::vector<std::string>* suffixes, int min) {
  const std::vector<std::string>& sfx = suffixes && !suffixes->empty() ? *suffixes : DefaultSuffixes();
  const int digits = GetDigit(money);
  const double divisor = std::pow(10.0, min < 0 ? 0 : min);
  double v = static_cast<double>(money);
  int i = 0;
  while (DigitsOf(v) > min) {
    // With min 3, 1234567 becomes 1234.567, then 1.234567: two divisions, so suffix 2, "M".
    v /= divisor;
    ++i;
    if (i >= digits) return "Error";
  }
  if (i == 0) return symbol + TwoDecimals(v);
  // The first suffix is never used, because an undivided value has returned above.
  const std::string& suffix = sfx[static_cast<std::size_t>(i) < sfx.size() ? i : sfx.size() - 1];
  return symbol + TwoDecimals(v) + suffix;
}

}  // namespace framework
