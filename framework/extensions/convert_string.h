#pragma once
// Comma-separated number lists from remote values ("60,60", "400, 400, 600"). Blanks around
// each number are allowed; an empty or unreadable part gives nothing for the whole text.
#include <optional>
#include <string_view>
#include <vector>

namespace framework {

class ConvertString {
 public:
  static std::optional<std::vector<float>> ToFloat(std::string_view priceStr);
  static std::optional<std::vector<int>> ToInt(std::string_view priceStr);

  // One number, blanks around it allowed; nothing when it is not a whole, finite number.
  static std::optional<float> ParseFloat(std::string_view text);
  static std::optional<int> ParseInt(std::string_view text);
};

}  // namespace framework
