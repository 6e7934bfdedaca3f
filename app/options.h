#pragma once
// Command-line flags of the camp-patrol program.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct Options {
  bool help = false;
  bool headless = false;
  bool autoplay = false;
  bool debug = false;  // the developer tools (debug console options, QA panel, level list)
  std::optional<std::uint64_t> seed;
  std::optional<std::string> dataDir;
  std::optional<int> frames;
  std::optional<int> levels;
  std::optional<std::pair<int, int>> window;  // width and height in pixels
  std::optional<std::string> screenshot;      // PNG written after --frames frames
  std::string error;  // set when the arguments do not parse
};

Options ParseOptions(const std::vector<std::string>& args);
std::string HelpText();

}  // namespace app
