/*
 * Wraps a record as a request envelope, maps its kind to a name and a backend address, and turns
 * envelopes and the queue file to and from JSON. The record is held as finished JSON text, so it
 * can wait in the queue or on disk without its original type. Parsing doesn't throw on malformed
 * text; broken input gives nullopt, false or an unchanged target.
 */
#include "services/backend/wexlo_request.h"

#include <cctype>

#include "engine/storage/json_bind.h"
#include "services/backend/wexlo_base.h"

namespace services {

// Serialises the record at once, so later changes to it don't reach the envelope. The url is empty
// while no base address is set; ReCreateUrl can fill it afterwards.
WexloRequest::WexloRequest(RequestType type, const BaseData& record)
    : url(GetRequestUrl(type)), data(record.ToJson()), userId(record.user_id), requestType(type) {}

const char* WexloRequest::GetRequestPath(RequestType type) {
  switch (type) {
    case RequestType::USER: return "/prod/user";
    case RequestType::INIT: return "/prod/open/init";
    case RequestType::SESSION: return "/prod/data/session";
    case RequestType::OPEN: return "/prod/open";
    case RequestType::PROGRESSION: return "/prod/data/progression";
    case RequestType::EVENT: return "/prod/data/event";
    case RequestType::MONITORING: return "/prod/data/monitoring";
    case RequestType::REVENUE: return "/prod/data/revenue";
    case RequestType::TRANSACTION: return "/prod/data/transaction";
    // TEST shares the empty result with numbers that match no kind, such as one cast from a stored
    // file.
    case RequestType::TEST: break;
  }
  return "";
}

std::string WexloRequest::GetRequestUrl(RequestType type) {
  std::string path = GetRequestPath(type);
  const std::string& base = WexloBase::BaseUrl();
  // Either part missing gives an empty address, so a bare path such as "/prod/user" can't pass for
  // a full one.
  if (path.empty() || base.empty()) return "";
  return base + path;
}

const char* WexloRequest::TypeName(RequestType type) {
  switch (type) {
    case RequestType::USER: return "USER";
    case RequestType::INIT: return "INIT";
    case RequestType::SESSION: return "SESSION";
    case RequestType::OPEN: return "OPEN";
    case RequestType::PROGRESSION: return "PROGRESSION";
    case RequestType::EVENT: return "EVENT";
    case RequestType::MONITORING: return "MONITORING";
    case RequestType::REVENUE: return "REVENUE";
    case RequestType::TEST: return "TEST";
    case RequestType::TRANSACTION: return "TRANSACTION";
  }
  return "";
}

RequestType WexloRequest::GetTypeWithName(std::string name) {
  // toupper is undefined for negative values, hence the cast through unsigned char.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The bound is the highest kind, TRANSACTION = 9; a new kind needs it raised or its name will
  // resolve to OPEN.
  for (int i = 0; i <= 9; ++i) {
    auto t = static_cast<RequestType>(i);
    if (t != RequestType::TEST && name == TypeName(t)) return t;
  }
  return RequestType::OPEN;
}

// Writes the same keys as ToJson; a field added to one must be added to the other and to
// from_json.
void to_json(nlohmann::json& j, const WexloRequest& r) {
  j = nlohmann::json::object();
  j["url"] = r.url;
  j["data"] = r.data;
  j["tryCount"] = r.tryCount;
  j["lastTryTS"] = r.lastTryTS;
  j["userId"] = r.userId;
  j["requestType"] = static_cast<std::int32_t>(r.requestType);
}

void from_json(const nlohmann::json& j, WexloRequest& r) {
  engine::GetIf(j, "url", r.url);
  engine::GetIf(j, "data", r.data);
  engine::GetIf(j, "tryCount", r.tryCount);
  engine::GetIf(j, "lastTryTS", r.lastTryTS);
  engine::GetIf(j, "userId", r.userId);
  // Starts from the current kind, so it is kept if no number is read.
  std::int32_t type = static_cast<std::int32_t>(r.requestType);
  engine::GetIf(j, "requestType", type);
  r.requestType = static_cast<RequestType>(type);
}

std::string WexloRequest::ToJson() const {
  OrderedJson j;
  j["url"] = url;
  j["data"] = data;
  j["tryCount"] = tryCount;
  j["lastTryTS"] = lastTryTS;
  j["userId"] = userId;
  j["requestType"] = static_cast<std::int32_t>(requestType);
  return DumpJson(j);
}

std::optional<WexloRequest> WexloRequest::FromJson(const std::string& text) {
  nlohmann::json j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  // Covers two cases: a failed parse yields a discarded value, which isn't an object, and valid
  // JSON of another shape, such as an array, is refused too.
  if (!j.is_object()) return std::nullopt;
  WexloRequest r;
  from_json(j, r);
  return r;
}

bool WexloRequest::StampUserId(const std::string& id) {
  OrderedJson j = OrderedJson::parse(data, nullptr, /*allow_exceptions=*/false);
  // Leaves before anything is written, so on failure data and userId still agree.
  if (!j.is_object()) return false;
  j["user_id"] = id;
  data = DumpJson(j);
  userId = id;
  return true;
}

// A missing queue is written as an empty array, so it reads back as a present but empty list.
void to_json(nlohmann::json& j, const QueueData& q) {
  nlohmann::json list = nlohmann::json::array();
  if (q.queue)
    for (const auto& r : *q.queue) list.push_back(r);
  j = {{"queue", std::move(list)}};
}

// Without a "queue" array the target stays untouched. Otherwise the list is built aside and
// replaces the old one whole, and a bad entry costs just itself.
void from_json(const nlohmann::json& j, QueueData& q) {
  if (!j.is_object()) return;
  auto it = j.find("queue");
  if (it == j.end() || !it->is_array()) return;
  std::vector<WexloRequest> list;
  for (const auto& e : *it) {
    if (!e.is_object()) {
      engine::log::Warning("(Wexlo) queue file: an entry that is not an object was skipped");
      continue;
    }
    WexloRequest r;
    from_json(e, r);
    list.push_back(std::move(r));
  }
  q.queue = std::move(list);
}

}  // namespace services
