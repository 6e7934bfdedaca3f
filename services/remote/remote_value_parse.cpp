/*
 * Turns configuration text into typed values, giving nothing when the whole text does not convert.
 * Bool and double are decided here after trimming; int and float go to the framework's converter.
 */
#include "services/remote/remote_value_parse.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "framework/extensions/convert_string.h"

namespace services::remote_parse {
namespace {

std::string_view Trim(std::string_view s) {
  const char* blanks = " \t\r\n\f\v";
  auto b = s.find_first_not_of(blanks);
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(blanks) - b + 1);
}

// Only `s` is lowered, so `lowerWord` must already be lower case.
bool EqualsNoCase(std::string_view s, std::string_view lowerWord) {
  if (s.size() != lowerWord.size()) return false;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != lowerWord[i]) return false;
  return true;
}

}  // namespace

std::optional<bool> ToBool(std::string_view text) {
  std::string_view s = Trim(text);
  if (EqualsNoCase(s, "true")) return true;
  if (EqualsNoCase(s, "false")) return false;
  return std::nullopt;
}

std::optional<int> ToInt(std::string_view text) { return framework::ConvertString::ParseInt(text); }

std::optional<float> ToFloat(std::string_view text) { return framework::ConvertString::ParseFloat(text); }

std::optional<double> ToDouble(std::string_view text) {
  std::string_view s = Trim(text);
  // from_chars takes no leading plus, so one is dropped: "+2" gives 2, while "+-2" keeps its plus
  // and fails.
  if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Trailing text such as "1.5x" stops before the end and is refused; from_chars also accepts
  // "inf" and "nan", which the finite check removes.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::string ForLog(std::string_view text) {
  constexpr std::size_t kMax = 80;
  if (text.size() <= kMax) return std::string(text);
  // A text of 100 characters becomes its first 80 followed by "...(100 chars)".
  return std::string(text.substr(0, kMax)) + "...(" + std::to_string(text.size()) + " chars)";
}

}  // namespace services::remote_parse
