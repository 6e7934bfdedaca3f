/*
 * Splits text on a separator and parses single numbers with a fallback, leaving the parsing rules
 * to ConvertString, which in turn uses SplitString for its lists.
 */
#include "framework/extensions/enumerable_extensions.h"

#include "framework/extensions/convert_string.h"

namespace framework {

std::vector<std::string> EnumerableExtensions::SplitString(std::string_view save, std::string_view separator) {
  std::vector<std::string> out;
  // An empty separator is found at every start without moving it on, so the loop below would never
  // end.
  if (separator.empty()) {
    out.emplace_back(save);
    return out;
  }
  std::size_t start = 0;
  while (true) {
    std::size_t at = save.find(separator, start);
    if (at == std::string_view::npos) {
      // After a trailing separator this adds an empty part: "b|" gives "b" and "".
      out.emplace_back(save.substr(start));
      return out;
    }
    out.emplace_back(save.substr(start, at - start));
    start = at + separator.size();
  }
}

float EnumerableExtensions::Parse_Float(std::string_view txt, float default_) {
  return ConvertString::ParseFloat(txt).value_or(default_);
}

int EnumerableExtensions::Parse_Int(std::string_view txt, int default_) {
  return ConvertString::ParseInt(txt).value_or(default_);
}

}  // namespace framework
