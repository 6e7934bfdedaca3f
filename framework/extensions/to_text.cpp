/*
 * Writes vectors and colours for console lines, passing each component through one two-decimal
 * helper.
 */
#include "framework/extensions/to_text.h"

#include <cstdio>

namespace framework {
namespace {
std::string Fixed2(float v) {
  // The longest finite float needs 44 bytes: sign, 39 digits, point, two decimals and the closing
  // null.
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
  return buf;
}
}  // namespace

std::string ToString(const engine::Vector2& v) { return "(" + Fixed2(v.x) + ", " + Fixed2(v.y) + ")"; }
std::string ToString(const engine::Vector3& v) {
  return "(" + Fixed2(v.x) + ", " + Fixed2(v.y) + ", " + Fixed2(v.z) + ")";
}
std::string ToString(const engine::Color& c) {
  return "RGBA(" + Fixed2(c.r) + ", " + Fixed2(c.g) + ", " + Fixed2(c.b) + ", " + Fixed2(c.a) + ")";
}

}  // namespace framework
