#pragma once
// Small static helpers of the backend client: signing, timestamps, connectivity, language
// codes, whole-file text in the data folder and the custom-data text.
#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/backend/custom_data.h"
#include "services/backend/system_language.h"
#include "services/backend/wexlo_request.h"

namespace services {

class WexloUtilities {
 public:
  // HMAC-SHA256 of `data` keyed with `secretKey`, as 64 lower-case hex digits.
  static std::string SignString(std::string_view data, std::string_view secretKey);
  // Milliseconds since 1970-01-01 00:00 UTC (the device clock).
  static std::int64_t Timestamp();
  // now - then, saturated: a stored time from a damaged file must not overflow.
  static std::int64_t ElapsedMs(std::int64_t now, std::int64_t then);
  static bool IsConnected();
  static std::string ConnectionType();  // "wifi", "cellular" or "notReachable"

  // Two-letter code; a value outside the table is logged and gives "EN".
  static std::string GetISOCODE(SystemLanguage lang) { return GetISOCODE(static_cast<int>(lang)); }
  static std::string GetISOCODE(int lang);

  // Whole-file text in the data folder. Saving replaces the file atomically; failures are
  // logged, never thrown.
  static bool SaveToFile(const std::string& filename, std::string_view text);
  static std::optional<std::string> ReadFromFile(const std::string& filename);
  static bool IsFileExists(const std::string& filename);
  static void DeleteFile(const std::string& filename);

  // Missing file: false, no result. Damaged file: false, no result, the file set aside and
  // the EVENT "json_convert_error" queued. Empty file: true, no result.
  template <class T>
  static bool TryJsonConvertByFileName(const std::string& fileName, std::optional<T>& result) {
    result.reset();
    std::optional<std::string> text = ReadFromFile(fileName);
    if (!text) return false;
    if (text->find_first_not_of(" \t\r\n") == std::string::npos) return true;
    try {
      nlohmann::json j = nlohmann::json::parse(*text);
      if (j.is_null()) return true;
      if (!j.is_object()) throw std::runtime_error("not a JSON object");
      T value{};
      from_json(j, value);
      result = std::move(value);
      return true;
    } catch (const std::exception& e) {
      ReportDamagedFile(fileName, e.what());
      return false;
    }
  }

  template <class T>
  static std::vector<T> FromJsonArray(const std::string& json) {
    std::vector<T> out;
    nlohmann::json j = nlohmann::json::parse("{\"dataArray\":" + json + "}", nullptr, false);
    if (auto it = j.find("dataArray"); j.is_object() && it != j.end() && it->is_array())
      for (const auto& e : *it) {
        T v{};
        from_json(e, v);
        out.push_back(std::move(v));
      }
    return out;
  }
  template <class T>
  static std::string ToJsonArray(const std::vector<T>& array) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& v : array) {
      nlohmann::json e;
      to_json(e, v);
      list.push_back(std::move(e));
    }
    return DumpJson(nlohmann::json{{"dataArray", std::move(list)}});
  }

  static void PauseGame();
  static void ResumeGame();

  // {"key": "value","key2": "value2"}: every value as a quoted text, keys and values escaped
  // as JSON strings.
  static std::string BuildCustomJson(const CustomData::Fields& fields);
  static std::string BuildCustomJson(const CustomData& data) { return BuildCustomJson(data.fields()); }
  static std::string ToLowerString(RequestType type);

  // Logs the parse failure, sets the file aside and queues "json_convert_error".
  static void ReportDamagedFile(const std::string& fileName, const std::string& message);
};

}  // namespace services
