#pragma once
// The count text of every currency: 999 -> "999", 1500 -> "1.5K", 1234567 -> "1.23M".
#include <string>
#include <vector>

namespace framework {

class MoneyFormatter {
 public:
  // While the integer part has more than `min` digits, divide by 10^min and step to the next
  // suffix (the last one repeats). At most two decimals, no trailing zeros. "Error" when no
  // division brings the value down to `min` digits (min 0, say).
  static std::string FormatMoney(long long money, const std::string& symbol = "",
                                 const std::vector<std::string>* suffixes = nullptr, int min = 3);
  // Decimal digits of amount, added to count; 1 when both are 0.
  static int GetDigit(long long amount, int count = 0);
};

}  // namespace framework
