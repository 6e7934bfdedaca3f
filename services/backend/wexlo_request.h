#pragma once
// The envelope of one record on its way to the backend, as kept in the queue, in the queue
// file and in the native part's failure answers.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/backend/backend_records.h"

namespace services {

struct WexloRequest {
  enum class RequestType : std::int32_t {
    USER = 0,
    INIT = 1,
    SESSION = 2,
    OPEN = 3,
    PROGRESSION = 4,
    EVENT = 5,
    MONITORING = 6,
    REVENUE = 7,
    TEST = 8,
    TRANSACTION = 9,
  };

  std::string url;
  std::string data;
  std::int32_t tryCount = 0;
  std::int64_t lastTryTS = 0;
  std::string userId;
  RequestType requestType = RequestType::TEST;

  WexloRequest() = default;
  WexloRequest(RequestType type, const BaseData& record);

  void ReCreateUrl() { url = GetRequestUrl(requestType); }
  // The backend's base address followed by the kind's path; empty for TEST, for a value out
  // of range and while no base address is set.
  static std::string GetRequestUrl(RequestType type);
  static const char* GetRequestPath(RequestType type);
  // Upper-cased name to kind; any other name (TEST included) gives OPEN.
  static RequestType GetTypeWithName(std::string name);
  static const char* TypeName(RequestType type);  // "USER" ...; "" out of range

  std::string ToJson() const;
  // nullopt when the text is not a JSON object.
  static std::optional<WexloRequest> FromJson(const std::string& text);

  // Replaces user_id inside `data` and `userId`; false when `data` is not a JSON object.
  bool StampUserId(const std::string& id);
};

using RequestType = WexloRequest::RequestType;

void to_json(nlohmann::json& j, const WexloRequest& r);
void from_json(const nlohmann::json& j, WexloRequest& r);

// The queue file's record.
struct QueueData {
  std::optional<std::vector<WexloRequest>> queue;
};
void to_json(nlohmann::json& j, const QueueData& q);
void from_json(const nlohmann::json& j, QueueData& q);

}  // namespace services
