#pragma once
// One entry of the remote configuration list carried by the backend's INIT answer.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/storage/json_bind.h"

namespace services {

struct RemoteConfigData {
  std::string key;
  std::string value;
};

inline void from_json(const nlohmann::json& j, RemoteConfigData& d) {
  engine::GetIf(j, "key", d.key);
  engine::GetIf(j, "value", d.value);
}

inline void to_json(nlohmann::json& j, const RemoteConfigData& d) { j = {{"key", d.key}, {"value", d.value}}; }

}  // namespace services
