#pragma once
// The remote configuration of the run: the flat key/value list of the backend's INIT answer,
// with typed lookups. Until a list is installed, and for every key it lacks, callers' defaults
// apply. Main thread only.
//
//   RemoteConfigs::SetRemoteConfigs(initResponse.configs);            // backend client
//   RemoteConfigs::OnRemoteConfigLoaded.Subscribe([] { ... });        // reader
//   float t = RemoteConfigs::GetWithDefaultValue<float>("revive-rw_timer", 5.f);
//
// Lookups use the first entry whose key equals the asked key exactly; later duplicates are
// never seen. A value that does not convert is logged as a warning; nothing throws.
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "services/remote/remote_config_data.h"
#include "services/remote/remote_value_parse.h"

namespace services {

class RemoteConfigs {
 public:
  // Installs a list (replacing any earlier one) and raises OnRemoteConfigLoaded once.
  static void SetRemoteConfigs(std::vector<RemoteConfigData> configs);
  static const std::vector<RemoteConfigData>& remoteConfigData();
  static bool IsInstalled();  // a list has been installed in this run

  // Raised after each installation. Reset (subscribers dropped) with the engine's statics.
  static engine::Event<> OnRemoteConfigLoaded;

  // The stored text of a key; null when absent or nothing is installed.
  static const std::string* Find(std::string_view key);

  // T: bool, int, float, double or std::string. The converted value when the key is present
  // and converts; otherwise defaultValue (a present value that does not convert is logged).
  template <class T>
  static T GetWithDefaultValue(std::string_view key, T defaultValue) {
    T out{};
    return TryGet<T>(key, out) ? out : defaultValue;
  }

  // Without a default: false, 0, 0.0 or empty when absent or unconvertible.
  template <class T>
  static T Get(std::string_view key) {
    T out{};
    return TryGet<T>(key, out) ? out : T{};
  }

  // True and out written when the key is present and its value converts; false otherwise
  // (a present value that does not convert is logged). Lets a caller keep its own value.
  template <class T>
  static bool TryGet(std::string_view key, T& out) {
    const std::string* text = Find(key);
    if (!text) return false;
    if constexpr (std::is_same_v<T, std::string>) {
      out = *text;
      return true;
    } else {
      std::optional<T> v = Convert<T>(*text);
      if (!v) {
        WarnUnconvertible(key, *text, TypeName<T>());
        return false;
      }
      out = *v;
      return true;
    }
  }

  // JSON lookup: true with result holding a new record of T parsed from the value (members
  // missing from the text keep T's constructor values, unknown ones are ignored). False with
  // result empty when the key is absent, or the value is not a JSON object or fails to bind
  // (logged).
  template <class T>
  static bool Get(std::string_view key, std::optional<T>& result) {
    result.reset();
    const std::string* text = Find(key);
    if (!text) return false;
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded() || !j.is_object()) {
      engine::log::Warning("remote: value of '" + std::string(key) + "' is not a JSON object: " +
                           remote_parse::ForLog(*text));
      return false;
    }
    try {
      T record{};
      from_json(j, record);
      result = std::move(record);
    } catch (const std::exception& e) {
      engine::log::Warning("remote: value of '" + std::string(key) + "' does not bind: " + e.what());
      return false;
    }
    engine::log::Info(*text);
    return true;
  }

 private:
  template <class T>
  static std::optional<T> Convert(const std::string& text) {
    if constexpr (std::is_same_v<T, bool>) return remote_parse::ToBool(text);
    else if constexpr (std::is_same_v<T, int>) return remote_parse::ToInt(text);
    else if constexpr (std::is_same_v<T, float>) return remote_parse::ToFloat(text);
    else if constexpr (std::is_same_v<T, double>) return remote_parse::ToDouble(text);
    else static_assert(sizeof(T) == 0, "remote values are bool, int, float, double or std::string");
  }
  template <class T>
  static const char* TypeName() {
    if constexpr (std::is_same_v<T, bool>) return "bool";
    else if constexpr (std::is_same_v<T, int>) return "int";
    else if constexpr (std::is_same_v<T, float>) return "float";
    else return "double";
  }
  static void WarnUnconvertible(std::string_view key, const std::string& text, const char* type);
};

}  // namespace services
