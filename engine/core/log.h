#pragma once
// The engine log: debug, information, warning and error lines. Colour tags such as
// <color=red>x</color> are kept in the text; a terminal sink shows them as ANSI colours.
// Safe to call from any thread.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Debug lines (dumps for developers) reach captures and listeners, and the terminal only
// when it is set to show them.
enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;    // as written, colour tags included
  std::string source;  // name of the object the line is attached to, empty when none
};

namespace log {
void Debug(std::string_view text, std::string_view source = {});
void Info(std::string_view text, std::string_view source = {});
void Warning(std::string_view text, std::string_view source = {});
void Error(std::string_view text, std::string_view source = {});

// Outside bytes made fit for a log line: printable ASCII kept, anything else as \xNN, cut to
// about maxChars with "..." after it.
std::string Excerpt(std::string_view bytes, std::size_t maxChars = 80);
void Write(LogLevel level, std::string_view text, std::string_view source = {});

// Terminal output: information, warnings and errors by default (debug lines too when the
// environment sets CAMP_PATROL_DEBUG_LOG); tests and the program can quieten it.
enum class Terminal { Off, ErrorsOnly, All, WithDebug };
void SetTerminal(Terminal mode);

// Colour tags turned into ANSI escapes (or stripped when colour is off).
std::string RenderTags(std::string_view text, bool colour);

// Listeners see every line after it is written, on the writing thread (any thread). A line
// written from inside a listener is not passed to listeners again, so a listener may log.
// RemoveListener waits for a call in progress on another thread, so after it returns the
// listener is never called again.
using ListenerId = int;
ListenerId AddListener(std::function<void(const LogLine&)> listener);
void RemoveListener(ListenerId id);

// Captures every line written while it lives (tests read it).
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  std::vector<LogLine> Lines() const;
  bool Contains(std::string_view fragment) const;
  bool Contains(LogLevel level, std::string_view fragment) const;
  void Clear();

 private:
  int id_;
};
}  // namespace log

}  // namespace engine
