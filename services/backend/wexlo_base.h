#pragma once
// The backend client's shared state for the run: its settings, the start-up answers, the
// consent status, the current session and the two stored counters; and the record
// operations that build a record and queue it.
#include <cstdint>
#include <optional>
#include <string>

#include "services/backend/backend_records.h"
#include "services/backend/backend_responses.h"
#include "services/backend/custom_data.h"
#include "services/backend/level_event.h"

namespace services {

class WexloBase {
 public:
  static constexpr const char* REMOTE_DATA_FILE = "WEXLO_REMOTE_DATA";

  // Settings, read on first use and again while empty.
  static const std::string& AppID();
  static const std::string& AppSecret();
  static const std::string& BaseUrl();

  // Stored counters: each call takes the next number.
  static std::int64_t Order();          // "WEXLO_ORDER", 1 when absent
  static std::int64_t SessionNumber();  // "WEXLO_SESSION_NUM", 0 when absent

  static SessionData& CurrentSession();  // made on first use
  static void SetCurrentSession(SessionData session);

  static const std::optional<UserResponse>& UserAnswer();
  static const std::optional<InitResponse>& InitAnswer();
  static void SetUserAnswer(UserResponse r);
  static void SetInitAnswer(InitResponse r);

  static const std::string& ConsentStatus();  // "NotDetermined" until the native part tells
  static void SetConsentStatus(std::string status);

  // Record operations: warn "Wexlo SDK isn't init!" before the handshake ended, and queue
  // the record anyway.
  static void Event(const std::string& type, const CustomData& customData);
  static void Event(const std::string& type, const std::string& customData);
  static void MonitoringData(const std::string& type, const std::string& logData);
  static void MonitoringData(const std::string& type, const CustomData& logData);
  static void RevenueEvent(const std::string& type, const std::string& revData, const std::string& customData);
  static void AdImpressionEvent(const CustomData& revData, const CustomData& customData);
  static void TransactionEvent(const std::string& type, std::int64_t amount, std::int64_t finalAmount,
                               const std::string& source);

  // Progression guard and record; frame-rate sampler control.
  static void HandleProgressionData(LevelEvent eventType, const CustomData* customData);
  static void HandleMonitoringData(LevelEvent eventType);
};

}  // namespace services
