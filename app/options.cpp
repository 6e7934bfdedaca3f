/*
 * Turns the argument list into an Options value in one pass from left to right. Problems are
 * reported through the error field, never by exiting or throwing, so the caller must look at it
 * before it trusts the other fields. A flag given twice keeps its last value.
 */
#include "app/options.h"

#include <charconv>

namespace app {
namespace {

// Succeeds only if the whole string is the number: from_chars stops at the first foreign
// character, so "12x" leaves p short of the end and fails. Empty text, a leading space or plus
// sign, and a value too big for T fail too. A signed T accepts "-1", so callers check the range
// themselves.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& args) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as it stands, even one that begins with dashes, and moves i past it
    // so that the loop does not read it as a flag.
    auto value = [&](const char* name) -> std::optional<std::string> {
      if (i + 1 >= args.size()) {
        o.error = std::string(name) + " needs a value";
        return std::nullopt;
      }
      return args[++i];
    };
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--debug") {
      o.debug = true;
    } else if (a == "--seed") {
      auto v = value("--seed");
      std::uint64_t s;
      // With no value at all, v is empty and value() has already set the error, so the second
      // branch only covers text that is not a number.
      if (v && ParseNumber(*v, s)) o.seed = s;
      else if (v) o.error = "--seed takes a whole number";
    } else if (a == "--data-dir") {
      if (auto v = value("--data-dir")) o.dataDir = *v;
    } else if (a == "--frames") {
      auto v = value("--frames");
      int n;
      if (v && ParseNumber(*v, n) && n >= 0) o.frames = n;
      else if (v) o.error = "--frames takes a whole number of 0 or more";
    } else if (a == "--levels") {
      auto v = value("--levels");
      int n;
      if (v && ParseNumber(*v, n) && n >= 1) o.levels = n;
      else if (v) o.error = "--levels takes a whole number of 1 or more";
    } else if (a == "--window") {
      auto v = value("--window");
      // Splits at the first x, so "540x1170x2" leaves "1170x2" as the height, which is no number,
      // and "540x" leaves an empty one.
      std::size_t x = v ? v->find('x') : std::string::npos;
      int w = 0, h = 0;
      if (v && x != std::string::npos && ParseNumber(v->substr(0, x), w) && ParseNumber(v->substr(x + 1), h) &&
          w >= 64 && h >= 64 && w <= 8192 && h <= 8192)
        o.window = std::make_pair(w, h);
      else if (v)
        o.error = "--window takes WIDTHxHEIGHT in pixels, each 64 to 8192 (e.g. 540x1170)";
    } else if (a == "--screenshot") {
      auto v = value("--screenshot");
      if (v && !v->empty()) o.screenshot = *v;
      else if (v) o.error = "--screenshot takes a file name";
    } else {
      o.error = "unknown flag: " + a;
    }
    // The first problem ends the pass, so its message is not overwritten by a later one.
    if (!o.error.empty()) break;
  }
  // Checked after the loop because the two flags may come in either order.
  if (o.error.empty() && o.screenshot && o.headless) o.error = "--screenshot needs a window; drop --headless";
  return o;
}

// The defaults of 600 frames and one level are set in main.cpp, so a change there needs one here
// too.
std::string HelpText() {
  return "usage: camp-patrol [flags]\n"
         "  --window WxH      the window's size in pixels (default 540x1170); without a\n"
         "                    display the game says so and runs headless\n"
         "  --headless        run without a window (fixed 1/60 s frames)\n"
         "  --autoplay        let the bot play the levels from the stored level on and\n"
         "                    print a line per level\n"
         "  --levels N        with --autoplay: how many levels to play (default 1)\n"
         "  --frames N        stop after N frames (headless default 600; a window runs\n"
         "                    until it is closed)\n"
         "  --screenshot FILE write the window's picture after --frames frames as a PNG\n"
         "                    and stop (fixed 1/60 s frames, so a seed reproduces it)\n"
         "  --debug           developer tools: the debug console (DEBUG button, ` or F1),\n"
         "                    the QA panel, the level list and the test scenes (they wipe\n"
         "                    settings and grant gems; never for players)\n"
         "  --seed S          fix every random source\n"
         "  --data-dir DIR    folder for settings and saved files\n"
         "                    (default $XDG_DATA_HOME/camp-patrol or ~/.local/share/camp-patrol)\n"
         "  --help            this text\n";
}

}  // namespace app
