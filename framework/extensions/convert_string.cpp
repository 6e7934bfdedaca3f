/*
 * Turns text into numbers strictly: each text is trimmed, loses one leading plus, and must then be
 * consumed whole by from_chars. The list readers split on commas and send each part through the
 * matching single-number parser, so a list accepts the same spellings as a lone number.
 */
#include "framework/extensions/convert_string.h"

#include <charconv>
#include <cmath>
#include <string>

#include "framework/extensions/enumerable_extensions.h"

namespace framework {
namespace {

std::string_view Trim(std::string_view s) {
  const char* ws = " \t\r\n\f\v";
  auto b = s.find_first_not_of(ws);
  if (b == std::string_view::npos) return {};
  auto e = s.find_last_not_of(ws);
  return s.substr(b, e - b + 1);
}

// from_chars takes no leading '+'.
std::string_view DropPlus(std::string_view s) {
  // A plus before a minus stays, so "+-3" fails instead of being read as -3.
  if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
  return s;
}

template <class T>
std::optional<std::vector<T>> ParseList(std::string_view text, std::optional<T> (*parse)(std::string_view)) {
  std::vector<T> out;
  // Empty text still splits into one empty part, which fails to parse, so it gives nothing rather
  // than an empty list.
  for (const std::string& part : EnumerableExtensions::SplitString(text, ",")) {
    std::optional<T> v = parse(part);
    if (!v) return std::nullopt;
    out.push_back(*v);
  }
  return out;
}

}  // namespace

std::optional<float> ConvertString::ParseFloat(std::string_view text) {
  std::string_view s = DropPlus(Trim(text));
  if (s.empty()) return std::nullopt;
  float v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars accepts "nan" and "inf", so isfinite turns them away; the end check rejects
  // leftovers such as the second ".0" in "1.0.0".
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int> ConvertString::ParseInt(std::string_view text) {
  std::string_view s = DropPlus(Trim(text));
  if (s.empty()) return std::nullopt;
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<std::vector<float>> ConvertString::ToFloat(std::string_view priceStr) {
  return ParseList<float>(priceStr, &ConvertString::ParseFloat);
}

std::optional<std::vector<int>> ConvertString::ToInt(std::string_view priceStr) {
  return ParseList<int>(priceStr, &ConvertString::ParseInt);
}

}  // namespace framework
