#pragma once
// Coloured console lines: each value is written as "<color=C>value</color>" (colour "red"
// unless another is given; any HTML colour name or code). Information level throughout.
//
//   QVDebug::Log(5);                    // <color=red>5</color>
//   QVDebug::Log("ready", "yellow");    // <color=yellow>ready</color>
//   QVDebug::Log(score, this);          // coloured value, a blank, this object's name
//   QVDebug::Log(a, b, "cyan");         // both coloured, joined by a blank
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "framework/core/log_context.h"
#include "framework/extensions/to_text.h"

namespace framework {

class QVDebug {
 public:
  static constexpr std::string_view kDefaultColor = "red";

  static std::string Colored(std::string_view value, std::string_view color) {
    std::string out = "<color=";
    out += color;
    out += '>';
    out += value;
    out += "</color>";
    return out;
  }

  static void Log() { engine::log::Info("-"); }
  static void Log(const LogContext& context) { engine::log::Info("-", context.text()); }

  template <class T>
    requires(!IsLogContext<T>)
  static void Log(const T& value, std::string_view color = kDefaultColor) {
    engine::log::Info(Colored(ToText(value), color));
  }

  template <class T>
  static void Log(const T& value, const LogContext& context, std::string_view color = kDefaultColor) {
    engine::log::Info(Colored(ToText(value), color) + " " + context.text());
  }

  // Two values. With exactly two arguments a text second argument is the colour of the
  // first form above, so a text second value needs its colour spelled out.
  template <class T, class U>
    requires(!IsLogContext<U> && !std::is_convertible_v<const U&, std::string_view>)
  static void Log(const T& value1, const U& value2) {
    Log(value1, value2, kDefaultColor);
  }
  template <class T, class U>
    requires(!IsLogContext<U>)
  static void Log(const T& value1, const U& value2, std::string_view color) {
    engine::log::Info(Colored(ToText(value1), color) + " " + Colored(ToText(value2), color));
  }

  template <class T, class U>
  static void Log(const T& value1, const U& value2, const LogContext& context,
                  std::string_view color = kDefaultColor) {
    engine::log::Info(Colored(ToText(value1), color) + " " + Colored(ToText(value2), color) + " " +
                      context.text());
  }
};

}  // namespace framework
