#pragma once
// Text-to-value rules of remote configuration values. Every value arrives as text; these
// decide what converts. Never throw: an unconvertible text gives nothing.
//   bool:   "true" / "false" in any letter case; blanks around allowed; "1" and "0" do not convert
//   int:    optional sign and decimal digits, blanks around allowed, within 32 bits
//   float, double: a decimal number with a dot ("0.75", "-2", "1e3"), blanks around allowed,
//           finite in the target type
// Comma lists are framework::ConvertString's, the same rules their consumers read them with.
#include <optional>
#include <string>
#include <string_view>

namespace services::remote_parse {

std::optional<bool> ToBool(std::string_view text);
std::optional<int> ToInt(std::string_view text);
std::optional<float> ToFloat(std::string_view text);
std::optional<double> ToDouble(std::string_view text);

// A value text shortened for a log line.
std::string ForLog(std::string_view text);

}  // namespace services::remote_parse
