#pragma once
// Free-form key-value pairs sent with a record as `custom_data` or `rev_data` text.
//
//   CustomData().AddObject("level", 3).AddObject("weapon", "axe")
//
// Keeps insertion order. A key added twice keeps its first value (logged).
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace services {

class CustomData {
 public:
  using Value = std::variant<std::string, double, std::int64_t, std::int32_t, float, bool, char>;
  using Fields = std::vector<std::pair<std::string, Value>>;

  CustomData& AddObject(std::string_view key, std::string_view value);
  CustomData& AddObject(std::string_view key, const char* value) { return AddObject(key, std::string_view(value)); }
  CustomData& AddObject(std::string_view key, double value) { return Add(key, value); }
  CustomData& AddObject(std::string_view key, std::int64_t value) { return Add(key, value); }
  CustomData& AddObject(std::string_view key, std::int32_t value) { return Add(key, value); }
  CustomData& AddObject(std::string_view key, float value) { return Add(key, value); }
  CustomData& AddObject(std::string_view key, bool value) { return Add(key, value); }
  CustomData& AddObject(std::string_view key, char value) { return Add(key, value); }

  const Fields& fields() const { return fields_; }
  bool empty() const { return fields_.empty(); }

  // A value's ordinary text form: numbers in their shortest exact form, booleans as
  // "True"/"False", a character as itself.
  static std::string ToText(const Value& value);

 private:
  CustomData& Add(std::string_view key, Value value);
  Fields fields_;
};

}  // namespace services
