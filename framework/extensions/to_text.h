#pragma once
// The text form of a value in console lines: strings as they are, numbers in their shortest
// round-trip form, booleans as True/False, enumerations through an ADL `ToString(e)` when one
// exists (else their number), anything streamable through operator<<.
#include <array>
#include <charconv>
#include <concepts>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/math.h"

namespace framework {

// Vectors and colours read as in the engine's console: "(1.00, 2.00, 3.00)".
std::string ToString(const engine::Vector2& v);
std::string ToString(const engine::Vector3& v);
std::string ToString(const engine::Color& c);

namespace to_text_detail {
template <class T>
concept HasAdlToString = requires(const T& v) {
  { ToString(v) } -> std::convertible_to<std::string>;
};
template <class T>
concept Streamable = requires(std::ostream& os, const T& v) { os << v; };
}  // namespace to_text_detail

template <class T>
std::string ToText(const T& value) {
  using D = std::decay_t<T>;
  if constexpr (std::is_same_v<std::remove_cv_t<T>, const char*> || std::is_same_v<std::remove_cv_t<T>, char*>) {
    return value ? std::string(value) : std::string();
  } else if constexpr (std::is_same_v<D, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::is_same_v<D, char>) {
    return std::string(1, value);
  } else if constexpr (std::is_arithmetic_v<D>) {
    std::array<char, 64> buf{};
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    if (ec != std::errc()) return "?";
    return std::string(buf.data(), end);
  } else if constexpr (to_text_detail::HasAdlToString<D>) {
    return std::string(ToString(value));
  } else if constexpr (std::is_enum_v<D>) {
    return ToText(static_cast<std::underlying_type_t<D>>(value));
  } else if constexpr (to_text_detail::Streamable<D>) {
    std::ostringstream os;
    os << value;
    return os.str();
  } else {
    static_assert(sizeof(D) == 0, "ToText: no text form for this type");
  }
}

}  // namespace framework
