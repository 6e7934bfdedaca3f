/*
 * Delivers each log line in three stages: to the live captures, to stdout or stderr as far as the
 * terminal mode lets it through, and then to the listeners. The level functions go through Write,
 * which runs these stages on the calling thread. Shared data sits in one State: mu guards the
 * terminal mode and the captures, and is released before the listeners run under listenerMu.
 * Captures and listeners get the text with its colour tags; WriteLine renders them for the
 * terminal.
 */
#include "engine/core/log.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

namespace engine::log {
namespace {

struct State {
  std::mutex mu;
  // The environment is read once, when S() first builds the State; after that the mode changes
  // through SetTerminal.
  Terminal terminal = std::getenv("CAMP_PATROL_DEBUG_LOG") ? Terminal::WithDebug : Terminal::All;
  std::map<int, std::vector<LogLine>> captures;
  int nextId = 1;
  // Separate from mu so that a listener can log and take other locks.
  std::recursive_mutex listenerMu;
  std::map<int, std::function<void(const LogLine&)>> listeners;
  int nextListener = 1;
};

thread_local bool t_inListener = false;

State& S() {
  static State s;
  return s;
}

const char* Ansi(std::string_view name) {
  static const std::map<std::string, const char*, std::less<>> table = {
      {"red", "\033[31m"},    {"green", "\033[32m"},  {"yellow", "\033[33m"}, {"blue", "\033[34m"},
      {"magenta", "\033[35m"}, {"cyan", "\033[36m"},   {"white", "\033[37m"},  {"orange", "\033[33m"},
      {"grey", "\033[90m"},   {"gray", "\033[90m"},   {"black", "\033[30m"},  {"lime", "\033[92m"}};
  auto it = table.find(name);
  return it == table.end() ? "\033[39m" : it->second;
}

}  // namespace

// An opening red tag at 0 has its '>' at 10, so the name is the 3 characters from 7 and copying
// resumes at 11. An opening tag without '>' is copied as plain text.
std::string RenderTags(std::string_view text, bool colour) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (text.compare(i, 7, "<color=") == 0) {
      size_t end = text.find('>', i);
      if (end != std::string_view::npos) {
        if (colour) out += Ansi(text.substr(i + 7, end - i - 7));
        i = end + 1;
        continue;
      }
    }
    if (text.compare(i, 8, "</color>") == 0) {
      // This resets all attributes, so text after a nested closing tag does not go back to the
      // outer colour.
      if (colour) out += "\033[0m";
      i += 8;
      continue;
    }
    out += text[i++];
  }
  return out;
}

void SetTerminal(Terminal mode) {
  std::lock_guard lock(S().mu);
  S().terminal = mode;
}

static void NotifyListeners(LogLevel level, std::string_view text, std::string_view source) {
  // The flag is per thread, so lines written meanwhile by other threads still reach the listeners
  // once they get the lock.
  if (t_inListener) return;
  State& s = S();
  std::lock_guard lock(s.listenerMu);
  if (s.listeners.empty()) return;
  LogLine line{level, std::string(text), std::string(source)};
  // The recursive mutex lets a callback add or remove listeners on this thread, and looping over a
  // copy keeps the iterators valid when it does.
  auto listeners = s.listeners;  // a listener may remove itself
  struct InListener {
    InListener() { t_inListener = true; }
    ~InListener() { t_inListener = false; }
  } guard;
  for (auto& [id, fn] : listeners)
    if (fn) fn(line);
}

static void WriteLine(LogLevel level, std::string_view text, std::string_view source) {
  State& s = S();
  std::lock_guard lock(s.mu);
  // Captures are filled before the mode checks, so they get debug lines even with the terminal
  // off.
  for (auto& [id, lines] : s.captures) lines.push_back({level, std::string(text), std::string(source)});
  if (s.terminal == Terminal::Off) return;
  if (s.terminal == Terminal::ErrorsOnly && level != LogLevel::Error) return;
  if (level == LogLevel::Debug && s.terminal != Terminal::WithDebug) return;
  FILE* f = level == LogLevel::Info || level == LogLevel::Debug ? stdout : stderr;
  // Checked per stream: redirecting stdout to a file strips its colours while stderr can keep
  // them.
  bool colour = isatty(fileno(f));
  const char* tag = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  std::string line = RenderTags(text, colour);
  if (source.empty())
    std::fprintf(f, "%s%s\n", tag, line.c_str());
  else
    std::fprintf(f, "%s%s [%.*s]\n", tag, line.c_str(), static_cast<int>(source.size()), source.data());
}

void Write(LogLevel level, std::string_view text, std::string_view source) {
  WriteLine(level, text, source);
  NotifyListeners(level, text, source);
}

ListenerId AddListener(std::function<void(const LogLine&)> listener) {
  std::lock_guard lock(S().listenerMu);
  int id = S().nextListener++;
  S().listeners.emplace(id, std::move(listener));
  return id;
}

void RemoveListener(ListenerId id) {
  std::lock_guard lock(S().listenerMu);
  S().listeners.erase(id);
}

void Debug(std::string_view text, std::string_view source) { Write(LogLevel::Debug, text, source); }
// The limit is tested before each byte, so the last escape may pass it: with maxChars 4, abc and a
// newline give the 7 characters abc\x0a, and one more byte would add the dots.
std::string Excerpt(std::string_view bytes, std::size_t maxChars) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    if (out.size() >= maxChars) return out + "...";
    if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

void Info(std::string_view text, std::string_view source) { Write(LogLevel::Info, text, source); }
void Warning(std::string_view text, std::string_view source) { Write(LogLevel::Warning, text, source); }
void Error(std::string_view text, std::string_view source) { Write(LogLevel::Error, text, source); }

Capture::Capture() {
  std::lock_guard lock(S().mu);
  id_ = S().nextId++;
  // Indexing creates the empty entry that WriteLine then appends to.
  S().captures[id_];
}

Capture::~Capture() {
  std::lock_guard lock(S().mu);
  S().captures.erase(id_);
}

std::vector<LogLine> Capture::Lines() const {
  std::lock_guard lock(S().mu);
  // Returns a copy made under the lock, so Contains can search it without holding mu.
  return S().captures[id_];
}

bool Capture::Contains(std::string_view fragment) const {
  for (const auto& l : Lines())
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

bool Capture::Contains(LogLevel level, std::string_view fragment) const {
  for (const auto& l : Lines())
    if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
  return false;
}

void Capture::Clear() {
  std::lock_guard lock(S().mu);
  S().captures[id_].clear();
}

}  // namespace engine::log
