#pragma once
// Plain console lines and delayed actions.
//
// Console: `Log(a, b)` writes "a b" (information; a context given last is appended to the
// text); `LogWarning(a, b)` / `LogError(a, b)` write "a, b" with the context attached as the
// line's source. With no values (or only a context) each writes "-". One to four values.
//
// Delayed actions return a routine for the caller to start on one of its own components, so
// the action dies with that component's object:
//   StartRoutine(Helper::InvokeAction([this] { Close(); }, 0.5f));          // game time
//   StartRoutine(Helper::InvokeActionRealTime([this] { Tick(); }, 1.f));    // real time
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/time/routine.h"
#include "framework/core/log_context.h"
#include "framework/extensions/to_text.h"

namespace framework {

class Helper {
 public:
  template <class... Args>
  static void Log(const Args&... args) {
    Pieces p = Split(args...);
    if (p.values.empty()) {
      engine::log::Info("-", p.context ? p.context->text() : std::string());
      return;
    }
    std::string line = Join(p.values, " ");
    if (p.context) line += " " + p.context->text();
    engine::log::Info(line);
  }

  template <class... Args>
  static void LogWarning(const Args&... args) {
    Write(engine::LogLevel::Warning, args...);
  }

  template <class... Args>
  static void LogError(const Args&... args) {
    Write(engine::LogLevel::Error, args...);
  }

  // Breaks into an attached editor's pause; there is none in this engine, so it does nothing.
  static void Pause() {}

  // Waits `delay` seconds of game time (stands still at time scale 0), runs the action, then
  // one more frame. Even a delay of 0 runs the action on the next frame, never at once.
  static engine::Routine InvokeAction(std::function<void()> action, float delay = 0);
  // The same on real time, so it runs while the game is paused.
  static engine::Routine InvokeActionRealTime(std::function<void()> action, float delay = 0);
  // Runs the action two frames after the routine is started, then one more frame.
  static engine::Routine InvokeActionFrame(std::function<void()> action);

 private:
  struct Pieces {
    std::vector<std::string> values;
    std::optional<LogContext> context;
  };

  // Up to four values, then at most one context, which must come last.
  template <class... Args>
  static consteval bool WellFormed() {
    constexpr bool ctx[] = {IsLogContext<Args>..., false};
    constexpr std::size_t n = sizeof...(Args);
    std::size_t contexts = 0;
    for (std::size_t i = 0; i < n; ++i)
      if (ctx[i]) {
        if (i + 1 != n) return false;
        ++contexts;
      }
    return n - contexts <= 4;
  }

  template <class... Args>
  static Pieces Split(const Args&... args) {
    static_assert(WellFormed<Args...>(), "Helper logs up to four values, then an optional context");
    Pieces p;
    (Add(p, args), ...);
    return p;
  }

  template <class T>
  static void Add(Pieces& p, const T& arg) {
    if constexpr (IsLogContext<T>) {
      p.context = LogContext(arg);
    } else {
      p.values.push_back(ToText(arg));
    }
  }

  static std::string Join(const std::vector<std::string>& values, const char* separator) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i) out += separator;
      out += values[i];
    }
    return out;
  }

  template <class... Args>
  static void Write(engine::LogLevel level, const Args&... args) {
    Pieces p = Split(args...);
    std::string source = p.context ? p.context->text() : std::string();
    engine::log::Write(level, p.values.empty() ? std::string("-") : Join(p.values, ", "), source);
  }
};

}  // namespace framework
