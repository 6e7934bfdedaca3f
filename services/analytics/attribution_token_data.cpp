/*
 * Reads the token table from JSON, tolerating bad entries: each is logged where its type is
 * unusable and stays in the list as None, which lookups refuse.
 */
#include "services/analytics/attribution_token_data.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace services {

void from_json(const nlohmann::json& j, AttributionTokenData& d) {
  d = AttributionTokenData{};
  if (!j.is_object()) {
    engine::log::Warning("attribution tokens: an entry is not an object; ignored");
    return;
  }
  if (auto it = j.find("type"); it != j.end()) {
    std::optional<AttributionEventType> t;
    if (it->is_string()) t = ParseAttributionEventType(it->get<std::string>());
    // A number is accepted as 0 to 24 or 42; 30, for example, would name no enum member and is
    // rejected.
    if (it->is_number_integer()) {
      const int n = it->get<int>();
      if ((n >= 0 && n <= static_cast<int>(AttributionEventType::Inter_500_Success)) ||
          n == static_cast<int>(AttributionEventType::None))
        t = static_cast<AttributionEventType>(n);
    }
    if (t)
      d.type = *t;
    else
      engine::log::Warning("attribution tokens: unknown milestone " + it->dump() + "; entry ignored");
  }
  // A token that is missing or not text stays empty, which the lookup treats as no token.
  if (auto it = j.find("token"); it != j.end() && it->is_string()) d.token = it->get<std::string>();
}

void from_json(const nlohmann::json& j, AttributionTokenDataHolder& h) {
  h.dataList.clear();
  auto it = j.find("dataList");
  if (it == j.end() || !it->is_array()) return;
  for (const auto& e : *it) h.dataList.push_back(e.get<AttributionTokenData>());
}

}  // namespace services
