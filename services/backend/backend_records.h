#pragma once
// The records posted to the backend: one base record shared by every kind, one derived
// record per kind, and the payloads carried inside monitoring records. Each is written as
// one flat JSON object, the base fields first, in declaration order.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace services {

struct InitResponse;
struct UserResponse;

using OrderedJson = nlohmann::ordered_json;

// Dumps JSON without throwing: text that is not valid UTF-8 is replaced, not refused.
std::string DumpJson(const OrderedJson& j);
std::string DumpJson(const nlohmann::json& j);

struct BaseData {
  std::string platform = "android";
  std::int64_t creation_date = 0;
  std::int64_t session_id = 0;
  std::int64_t session_num = 0;
  double real_time_since_start_up = 0;
  std::string user_id;
  bool is_debug = false;
  std::string idfa;
  std::string idfv;
  std::string ab_test_id;
  std::string user_tag = "NO_TAG";
  std::vector<std::string> user_labels;
  std::string country_code;
  std::string bundle_id;
  std::string app_version;
  std::string build_no = "-1";
  std::string device_model;
  std::string os_version;
  std::string sdk_version;
  std::string engine_version;
  std::string lang;
  std::string timezone_offset;
  std::string connection_type;
  std::string consent_status;
  std::int64_t order = 0;
  std::string api;

  virtual ~BaseData() = default;

  void CreateBaseData(std::int64_t sessionId);
  void SetResponseData(const InitResponse& initResponse, const UserResponse& userResponse);
  void SetUserData(const UserResponse& userResponse);
  void TrySetIdfaAndBuildNo();

  virtual void WriteJson(OrderedJson& j) const;
  std::string ToJson() const;
};

// The local zone's offset from UTC as [-]hh:mm:ss.
std::string FormatTimezoneOffset(std::int64_t offsetSeconds);
// Rounded to one decimal, halves to even.
double RoundOneDecimal(double value);

struct SessionData : BaseData {
  std::int64_t start_time = 0;
  std::int64_t end_time = 0;
  double duration = 0;

  static SessionData CreateSessionData();
  std::int64_t GetSessionID() const { return start_time; }
  void AssignEndTimeAndDuration(std::int64_t endTime);
  void WriteJson(OrderedJson& j) const override;
};

struct InitData : BaseData {
  bool is_first_open = false;
  void CreateInitData(std::int64_t sessionId);
  void WriteJson(OrderedJson& j) const override;
};

struct OpenData : BaseData {
  bool is_first_open = true;
  bool update_ab = true;
  void CreateOpenData(std::int64_t sessionId, const InitResponse& initResponse, const UserResponse& userResponse);
  void WriteJson(OrderedJson& j) const override;
};

struct ProgressionData : BaseData {
  std::string type;
  std::string level;
  std::int32_t level_try_count = 0;
  double level_duration = 0;
  std::string custom_data;

  ProgressionData();
  static ProgressionData CreateProgressionData();
  void WriteJson(OrderedJson& j) const override;
};

struct EventData : BaseData {
  std::string type;
  std::string level;
  std::string custom_data;

  EventData();
  static EventData CreateEventData();
  void WriteJson(OrderedJson& j) const override;
};

struct RevenueData : BaseData {
  std::string type;
  std::string level;
  std::string rev_data;
  std::string custom_data;

  RevenueData();
  static RevenueData CreateRevenueData();
  void WriteJson(OrderedJson& j) const override;
};

// Only used with a text payload: log_data holds the payload record's JSON text.
template <class T = std::string>
struct MonitoringData : BaseData {
  std::string type;
  std::int32_t battery_level = 0;
  std::string battery_status;
  std::string lowPowerModeEnabled;
  std::string level;
  T log_data{};

  MonitoringData();
  static MonitoringData CreateMonitoringData();
  void WriteJson(OrderedJson& j) const override;
};
extern template struct MonitoringData<std::string>;

struct TransactionData : BaseData {
  std::string type;
  std::int64_t amount = 0;
  std::int64_t final_amount = 0;
  std::string source;
  std::string level;

  TransactionData();
  static TransactionData CreateTransactionData(std::string type, std::int64_t amount, std::int64_t final_amount,
                                               std::string source);
  void WriteJson(OrderedJson& j) const override;
};

// Payloads.
struct LogData {
  std::string log_string;
  std::string stack_trace;
  std::string ToJson() const;
};
struct FPSData {
  double fps = 0;
  std::string ToJson() const;
};
struct CrashReportData {
  std::string time;
  std::string text;
};
struct GeoData {
  std::string country;
  std::string region;
  std::string city;
  std::string timezone;
  std::string eu;
};

}  // namespace services
