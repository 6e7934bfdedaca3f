/*
 * Turns the bodies of the USER and INIT answers into structs, and writes some of those structs
 * back to JSON. Both public parse functions go through ParseAnswer, which checks the outer shape
 * and then hands the object to the from_json of the requested type. Only that outer shape can make
 * a parse return nullopt.
 */
#include "services/backend/backend_responses.h"

#include "engine/storage/json_bind.h"

namespace services {

void from_json(const nlohmann::json& j, ComplianceContent& c) {
  engine::GetIf(j, "header", c.header);
  engine::GetIf(j, "content", c.content);
  engine::GetIf(j, "action_text", c.action_text);
}

void to_json(nlohmann::json& j, const ComplianceContent& c) {
  j = {{"header", c.header}, {"content", c.content}, {"action_text", c.action_text}};
}

void from_json(const nlohmann::json& j, UserResponse& r) {
  engine::GetIf(j, "user_id", r.user_id);
  // Null or any other non-object leaves compliance_content as it was, so a fresh answer then
  // carries no prompt texts.
  if (auto it = j.find("compliance_content"); it != j.end() && it->is_object()) {
    ComplianceContent c;
    from_json(*it, c);
    r.compliance_content = std::move(c);
  }
  engine::GetIf(j, "country_code", r.country_code);
  engine::GetIf(j, "is_first_open", r.is_first_open);
}

void from_json(const nlohmann::json& j, InitResponse& r) {
  if (auto it = j.find("configs"); it != j.end()) {
    if (it->is_array()) {
      // Cleared only once a list has arrived; a missing or mistyped member leaves the existing
      // configs in place.
      r.configs.clear();
      for (const auto& e : *it) {
        if (!e.is_object()) continue;  // one bad entry does not cost the rest
        RemoteConfigData d;
        from_json(e, d);
        r.configs.push_back(std::move(d));
      }
    } else if (!it->is_null()) {
      // An explicit null counts as absent and is not logged.
      engine::log::Warning("json: member 'configs' has the wrong type; default kept");
    }
  }
  engine::GetIf(j, "user_tag", r.user_tag);
  engine::GetIf(j, "ab_test_id", r.ab_test_id);
  engine::GetIf(j, "update_ab", r.update_ab);
  engine::GetIf(j, "is_debug", r.is_debug);
}

void to_json(nlohmann::json& j, const InitResponse& r) {
  // Starting from an array makes an empty list come out as [] instead of null.
  nlohmann::json configs = nlohmann::json::array();
  for (const auto& c : r.configs) configs.push_back(c);
  j = nlohmann::json::object();
  j["configs"] = std::move(configs);
  j["user_tag"] = r.user_tag;
  j["ab_test_id"] = r.ab_test_id;
  j["update_ab"] = r.update_ab;
  j["is_debug"] = r.is_debug;
}

namespace {
template <class T>
std::optional<T> ParseAnswer(const std::string& body, std::string* error) {
  // With exceptions off, a syntax error yields a discarded value. An empty body ends up there too
  // and gets its own message.
  nlohmann::json j = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) {
    if (error) *error = body.empty() ? "empty body" : "not JSON";
    return std::nullopt;
  }
  if (!j.is_object()) {
    if (error) *error = "no JSON object";
    return std::nullopt;
  }
  T out;
  // The type of out selects the matching from_json overload.
  from_json(j, out);
  return out;
}
}  // namespace

std::optional<UserResponse> ParseUserResponse(const std::string& body, std::string* error) {
  return ParseAnswer<UserResponse>(body, error);
}
std::optional<InitResponse> ParseInitResponse(const std::string& body, std::string* error) {
  return ParseAnswer<InitResponse>(body, error);
}

}  // namespace services
