#pragma once
// Binding helper for data assets. A type's from_json reads each member with GetIf, so a
// missing member keeps the field's default, an unknown one is ignored, and a member of the
// wrong type (or a number out of the field's range) is logged and keeps the default.
// Never throws.
//
//   void from_json(const nlohmann::json& j, WaveData& w) {
//     GetIf(j, "count", w.count);
//     GetIf(j, "delay", w.delay);
//   }
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "engine/core/log.h"

namespace engine {

// The data file being bound, so a line about one of its members names the file: the asset
// loader sets it while a file binds (empty outside, e.g. for a remote record).
inline thread_local const std::string* jsonBindFile = nullptr;
// "<file>: " while a file binds, else nothing: the start of a binding line.
inline std::string JsonBindWhere() { return jsonBindFile ? *jsonBindFile + ": " : std::string(); }

namespace json_bind_detail {
// nlohmann converts numbers between types without a range check (an out-of-range conversion
// to an integer is undefined) and reads true/false as numbers, so both are checked first.
template <class T>
bool NumberFits(const nlohmann::json& v) {
  if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
    if (v.is_boolean()) return false;
    if (!v.is_number()) return true;  // conversion will report the wrong type
    using L = std::numeric_limits<T>;
    if (v.is_number_float()) {
      double d = v.get<double>();
      if (std::isnan(d)) return !std::is_integral_v<T>;
      if constexpr (std::is_integral_v<T>)
        return d >= static_cast<double>(L::lowest()) && d < static_cast<double>(L::max()) + 1.0;
      else
        return std::isinf(d) || (d >= static_cast<double>(L::lowest()) && d <= static_cast<double>(L::max()));
    }
    if constexpr (std::is_integral_v<T>) {
      if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(L::max());
      std::int64_t i = v.get<std::int64_t>();
      if constexpr (std::is_signed_v<T>)
        return i >= static_cast<std::int64_t>(L::min()) && i <= static_cast<std::int64_t>(L::max());
      else
        return i >= 0 && static_cast<std::uint64_t>(i) <= static_cast<std::uint64_t>(L::max());
    }
  }
  return true;
}
}  // namespace json_bind_detail

template <class T>
void GetIf(const nlohmann::json& j, const char* key, T& field) {
  if (!j.is_object()) return;
  auto it = j.find(key);
  if (it == j.end()) return;
  try {
    if (!json_bind_detail::NumberFits<T>(*it)) {
      log::Warning("json: " + JsonBindWhere() + "member '" + key + "' is not a number in range; default kept");
      return;
    }
    T value = it->template get<T>();
    field = std::move(value);
  } catch (const std::exception&) {
    log::Warning("json: " + JsonBindWhere() + "member '" + key + "' has the wrong type; default kept");
  }
}

}  // namespace engine
