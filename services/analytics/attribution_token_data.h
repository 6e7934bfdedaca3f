#pragma once
// The attribution token table: which milestone is reported with which token. A data asset:
//   {"dataList": [{"type": "Level_1_Success", "token": "k3v9qa"}, ...]}
// An entry whose type is not a milestone's name reads as None (logged), so it is never used.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "services/analytics/attribution_event_type.h"

namespace services {

struct AttributionTokenData {
  AttributionEventType type = AttributionEventType::None;
  std::string token;
};

struct AttributionTokenDataHolder {
  static constexpr const char* kAsset = "attribution/attribution_tokens";
  std::vector<AttributionTokenData> dataList;  // at most one per type
};

void from_json(const nlohmann::json& j, AttributionTokenData& d);
void from_json(const nlohmann::json& j, AttributionTokenDataHolder& h);

}  // namespace services
