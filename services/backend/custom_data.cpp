/*
 * Collects key-value pairs in the order they were added and renders single values as text. The
 * AddObject overloads all end in Add, which rejects a repeated key and returns the object, so a
 * chain of calls continues either way.
 */
#include "services/backend/custom_data.h"

#include <charconv>

#include "engine/core/log.h"

namespace services {

CustomData& CustomData::AddObject(std::string_view key, std::string_view value) {
  // Copies the characters, since the stored field may outlive the caller's buffer.
  return Add(key, std::string(value));
}

CustomData& CustomData::Add(std::string_view key, Value value) {
  for (const auto& [k, v] : fields_)
    if (k == key) {
      engine::log::Error("(Wexlo) custom data key '" + std::string(key) + "' added twice; the first value is kept");
      return *this;
    }
  fields_.emplace_back(std::string(key), std::move(value));
  return *this;
}

namespace {
template <class F>
std::string Shortest(F value) {
  char buf[64];
  // Picks the fewest digits that read back as the same F. Keeping float separate matters: 0.1f
  // gives "0.1", but widened to double it would give "0.10000000149011612".
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return ec == std::errc() ? std::string(buf, end) : std::string();
}
}  // namespace

std::string CustomData::ToText(const Value& value) {
  struct Visitor {
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(double d) const { return Shortest(d); }
    std::string operator()(std::int64_t i) const { return std::to_string(i); }
    std::string operator()(std::int32_t i) const { return std::to_string(i); }
    std::string operator()(float f) const { return Shortest(f); }
    std::string operator()(bool b) const { return b ? "True" : "False"; }
    std::string operator()(char c) const { return std::string(1, c); }
  };
  return std::visit(Visitor{}, value);
}

}  // namespace services
