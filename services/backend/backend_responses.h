#pragma once
// The answers of the USER and INIT start-up requests. Unknown members are ignored; a member
// of the wrong type keeps its default (logged).
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "services/remote/remote_config_data.h"

namespace services {

struct ComplianceContent {
  std::string header;
  std::string content;
  std::string action_text;
};

struct UserResponse {
  std::string user_id;
  std::optional<ComplianceContent> compliance_content;
  std::string country_code;
  bool is_first_open = false;
};

struct InitResponse {
  std::vector<RemoteConfigData> configs;
  std::string user_tag = "NO_TAG";
  std::string ab_test_id;
  bool update_ab = false;
  bool is_debug = false;
};

void from_json(const nlohmann::json& j, ComplianceContent& c);
void to_json(nlohmann::json& j, const ComplianceContent& c);
void from_json(const nlohmann::json& j, UserResponse& r);
void from_json(const nlohmann::json& j, InitResponse& r);
void to_json(nlohmann::json& j, const InitResponse& r);

// A body parsed as an answer: nullopt when it is not JSON or holds no object (an empty body,
// "null", a list); `error` then says why.
std::optional<UserResponse> ParseUserResponse(const std::string& body, std::string* error = nullptr);
std::optional<InitResponse> ParseInitResponse(const std::string& body, std::string* error = nullptr);

}  // namespace services
