/*
 * Builds the records posted to the backend and turns them into JSON text. A Create method stamps
 * the shared base fields from WexloBase, DeviceInfo and the platform plugin, then adds what its
 * own kind needs. ToJson later reaches the fields of the concrete kind through the virtual
 * WriteJson. The session supplies the session number for the other kinds, and the queued kinds
 * also use its start time as their session id.
 */
#include "services/backend/backend_records.h"

#include <cfenv>
#include <cmath>
#include <cstdio>

#include "engine/core/engine.h"
#include "services/backend/backend_responses.h"
#include "services/backend/device_info.h"
#include "services/backend/progression_tracker.h"
#include "services/backend/wexlo_android_plugin.h"
#include "services/backend/wexlo_base.h"
#include "services/backend/wexlo_logger.h"
#include "services/backend/wexlo_utilities.h"
#include "services/clock/device_clock.h"

namespace services {

std::string DumpJson(const OrderedJson& j) { return j.dump(-1, ' ', false, OrderedJson::error_handler_t::replace); }
std::string DumpJson(const nlohmann::json& j) {
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

double RoundOneDecimal(double value) {
  // NaN and infinities pass through unchanged; the JSON library later dumps them as null.
  if (!std::isfinite(value)) return value;
  // 0.25 is scaled to 2.5, rounds to 2 and gives 0.2, while 0.75 is scaled to 7.5, rounds to 8 and
  // gives 0.8.
  return std::nearbyint(value * 10.0) / 10.0;  // the default rounding mode: halves to even
}

std::string FormatTimezoneOffset(std::int64_t offsetSeconds) {
  // Splitting the magnitude keeps the three parts free of minus signs; the sign is written once,
  // in front.
  std::int64_t a = offsetSeconds < 0 ? -offsetSeconds : offsetSeconds;
  char buf[32];
  // -12600 gives a = 12600, so 3 hours, 210 % 60 = 30 minutes and 0 seconds: "-03:30:00". A
  // positive offset gets no plus sign.
  std::snprintf(buf, sizeof buf, "%s%02lld:%02lld:%02lld", offsetSeconds < 0 ? "-" : "",
                static_cast<long long>(a / 3600), static_cast<long long>(a / 60 % 60), static_cast<long long>(a % 60));
  return buf;
}

// ---------------------------------------------------------------- BaseData

void BaseData::CreateBaseData(std::int64_t sessionId) {
  // Leaves session_num to the callers, because a new session takes it from a different source than
  // the other kinds; platform and user_labels are not touched either.
  creation_date = WexloUtilities::Timestamp();
  session_id = sessionId;
  // Both answers must be present; with only one of them nothing is copied, and a new record keeps
  // "NO_TAG" and an empty user_id.
  if (WexloBase::InitAnswer() && WexloBase::UserAnswer())
    SetResponseData(*WexloBase::InitAnswer(), *WexloBase::UserAnswer());
  TrySetIdfaAndBuildNo();
  const DeviceInfo& d = DeviceInfo::Current();
  idfv = d.deviceUniqueIdentifier;
  os_version = d.operatingSystem;
  bundle_id = d.applicationIdentifier;
  app_version = d.applicationVersion;
  sdk_version = "v0.1.1";
  engine_version = d.engineVersion;
  device_model = d.deviceModel;
  lang = WexloUtilities::GetISOCODE(d.systemLanguage);
  // Records can also be built while no engine exists; the time is then 0.
  real_time_since_start_up = engine::Engine::HasCurrent() ? engine::Engine::Current().time().unscaledTime : 0.0;
  connection_type = WexloUtilities::ConnectionType();
  api = "v2";
  // When the offset cannot be read, timezone_offset stays as it was, which is empty on a new
  // record, and the remaining fields are still filled.
  if (auto offset = DeviceClock::LocalOffset())
    timezone_offset = FormatTimezoneOffset(offset->count());
  else
    WexloLogger::Log("(Wexlo) cannot read the local time zone");
  order = WexloBase::Order();
  consent_status = WexloBase::ConsentStatus();
}

// Overwrites without looking at the values, so an empty country_code in the answer also replaces
// the one held by the record.
void BaseData::SetResponseData(const InitResponse& initResponse, const UserResponse& userResponse) {
  ab_test_id = initResponse.ab_test_id;
  user_tag = initResponse.user_tag;
  is_debug = initResponse.is_debug;
  country_code = userResponse.country_code;
  user_id = userResponse.user_id;
}

// Needs no INIT answer, unlike SetResponseData, and leaves country_code as it was.
void BaseData::SetUserData(const UserResponse& userResponse) { user_id = userResponse.user_id; }

void BaseData::TrySetIdfaAndBuildNo() {
  idfa = WexloAndroidPlugin::IDFA();
  build_no = WexloAndroidPlugin::BuildNo();
}

// OrderedJson keeps insertion order, so moving a line here changes the text sent. Overrides call
// this before adding their own keys to keep the base fields in front.
void BaseData::WriteJson(OrderedJson& j) const {
  j["platform"] = platform;
  j["creation_date"] = creation_date;
  j["session_id"] = session_id;
  j["session_num"] = session_num;
  j["real_time_since_start_up"] = real_time_since_start_up;
  j["user_id"] = user_id;
  j["is_debug"] = is_debug;
  j["idfa"] = idfa;
  j["idfv"] = idfv;
  j["ab_test_id"] = ab_test_id;
  j["user_tag"] = user_tag;
  j["user_labels"] = user_labels;
  j["country_code"] = country_code;
  j["bundle_id"] = bundle_id;
  j["app_version"] = app_version;
  j["build_no"] = build_no;
  j["device_model"] = device_model;
  j["os_version"] = os_version;
  j["sdk_version"] = sdk_version;
  j["engine_version"] = engine_version;
  j["lang"] = lang;
  j["timezone_offset"] = timezone_offset;
  j["connection_type"] = connection_type;
  j["consent_status"] = consent_status;
  j["order"] = order;
  j["api"] = api;
}

std::string BaseData::ToJson() const {
  // WriteJson is dispatched virtually, so this serves each kind. Copying a derived record into a
  // plain BaseData would slice off its extra fields.
  OrderedJson j = OrderedJson::object();
  WriteJson(j);
  return DumpJson(j);
}

// ---------------------------------------------------------------- kinds

SessionData SessionData::CreateSessionData() {
  SessionData s;
  // The start time doubles as the session id, so it has to be set before CreateBaseData is called.
  // creation_date is stamped separately there and may be slightly later.
  s.start_time = WexloUtilities::Timestamp();
  s.CreateBaseData(s.start_time);
  s.session_num = WexloBase::SessionNumber();
  return s;
}

void SessionData::AssignEndTimeAndDuration(std::int64_t endTime) {
  end_time = endTime;
  // Subtracting as integers first matters: a float could not hold full timestamps to the
  // millisecond. A difference of 83260 gives 83.26 seconds and a duration of 83.3.
  float seconds = static_cast<float>(end_time - start_time) * 0.001f;
  duration = RoundOneDecimal(static_cast<double>(seconds));
}

void SessionData::WriteJson(OrderedJson& j) const {
  BaseData::WriteJson(j);
  j["start_time"] = start_time;
  j["end_time"] = end_time;
  j["duration"] = duration;
}

void InitData::CreateInitData(std::int64_t sessionId) {
  CreateBaseData(sessionId);
  // The id comes from the caller but the number from the current session, so sessionId has to
  // belong to that same session.
  session_num = WexloBase::CurrentSession().session_num;
}

void InitData::WriteJson(OrderedJson& j) const {
  BaseData::WriteJson(j);
  j["is_first_open"] = is_first_open;
}

void OpenData::CreateOpenData(std::int64_t sessionId, const InitResponse& initResponse,
                              const UserResponse& userResponse) {
  // These flags default to true in OpenData but to false in the answers, so a flag the backend
  // left out is sent as false.
  is_first_open = userResponse.is_first_open;
  update_ab = initResponse.update_ab;
  // The base fields come from the answers stored in WexloBase, not from the two arguments, which
  // supply only the flags above.
  CreateBaseData(sessionId);
  session_num = WexloBase::CurrentSession().session_num;
}

void OpenData::WriteJson(OrderedJson& j) const {
  BaseData::WriteJson(j);
  j["is_first_open"] = is_first_open;
  j["update_ab"] = update_ab;
}

namespace {
// Shared tail of the queued kinds: fill from the current session.
void FillFromSession(BaseData& record) {
  SessionData& session = WexloBase::CurrentSession();
  record.CreateBaseData(session.start_time);
  record.session_num = session.session_num;
}
}  // namespace

// The level is captured at construction, so the record tells the player's level when it was made,
// not when it is sent.
ProgressionData::ProgressionData() : level(ProgressionTracker::GetPlayerLevel()) {}

ProgressionData ProgressionData::CreateProgressionData() {
  ProgressionData d;
  FillFromSession(d);
  return d;
}

void ProgressionData::WriteJson(OrderedJson& j) const {
  BaseData::WriteJson(j);
  j["type"] = type;
  j["level"] = level;
  j["level_try_count"] = level_try_count;
  j["level_duration"] = level_duration;
  // custom_data is written as a JSON string, not as a nested object; any JSON text inside it
  // arrives escaped.
  j["custom_data"] = custom_data;
}

EventData::EventData() : level(ProgressionTracker::GetPlayerLevel()) {}

EventData EventData::CreateEventData() {
  EventData d;
  FillFromSession(d);
  return d;
}

void EventData::WriteJson(OrderedJson& j) const {
  BaseData::WriteJson(j);
  j["type"] = type;
  j["level"] = level;
  j["custom_data"] = custom_data;
}

RevenueData::RevenueData() : level(ProgressionTracker::GetPlayerLevel()) {}

RevenueData RevenueData::CreateRevenueData() {
  RevenueData d;
  FillFromSession(d);
  return d;
}

void RevenueData::WriteJson(OrderedJson& j) const {
  BaseData::WriteJson(j);
  j["type"] = type;
  j["level"] = level;
  j["rev_data"] = rev_data;
  j["custom_data"] = custom_data;
}

template <class T>
MonitoringData<T>::MonitoringData() : level(ProgressionTracker::GetPlayerLevel()) {
  const DeviceInfo& d = DeviceInfo::Current();
  // A charge of 0.876 becomes 87.
  battery_level = static_cast<std::int32_t>(d.batteryLevel * 100.0f);  // truncated; unknown (-1) gives -100
  battery_status = BatteryStatusName(d.batteryStatus);
}

template <class T>
MonitoringData<T> MonitoringData<T>::CreateMonitoringData() {
  // type, lowPowerModeEnabled and log_data stay empty here; the caller fills them.
  MonitoringData<T> d;
  FillFromSession(d);
  return d;
}

template <class T>
void MonitoringData<T>::WriteJson(OrderedJson& j) const {
  BaseData::WriteJson(j);
  j["type"] = type;
  j["battery_level"] = battery_level;
  j["battery_status"] = battery_status;
  j["lowPowerModeEnabled"] = lowPowerModeEnabled;
  j["level"] = level;
  j["log_data"] = log_data;
}

// The member bodies live in this source file, so this instantiation supplies the code that the
// header's extern template refers to. Using another T elsewhere would compile but fail to link.
template struct MonitoringData<std::string>;

TransactionData::TransactionData() : level(ProgressionTracker::GetPlayerLevel()) {}

TransactionData TransactionData::CreateTransactionData(std::string type, std::int64_t amount,
                                                       std::int64_t final_amount, std::string source) {
  TransactionData d;
  FillFromSession(d);
  d.type = std::move(type);
  d.amount = amount;
  d.final_amount = final_amount;
  d.source = std::move(source);
  return d;
}

void TransactionData::WriteJson(OrderedJson& j) const {
  BaseData::WriteJson(j);
  j["type"] = type;
  j["amount"] = amount;
  j["final_amount"] = final_amount;
  j["source"] = source;
  j["level"] = level;
}

std::string LogData::ToJson() const {
  // A null JSON value becomes an object at the first key.
  OrderedJson j;
  j["log_string"] = log_string;
  j["stack_trace"] = stack_trace;
  return DumpJson(j);
}

std::string FPSData::ToJson() const {
  OrderedJson j;
  // Written unrounded, unlike a session's duration.
  j["fps"] = fps;
  return DumpJson(j);
}

}  // namespace services
