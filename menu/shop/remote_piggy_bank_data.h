/*
 * Fills a plain settings struct through the from_json hook that nlohmann finds by
 * argument-dependent lookup, so the function must stay in the struct's namespace.
 */
#pragma once
// The remote "piggy_bank_data_list": the piggy bank's settings.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/storage/json_bind.h"
#include "menu/shop/piggy_bank_threshold_data.h"

namespace menu {

struct RemotePiggyBankData {
  std::string productID;
  bool active = false;
  int minGem = 0;
  int maxGem = 0;
  std::vector<PiggyBankThresholdData> thresholds;
  engine::Color startColor;
};

// A missing or non-object startColor leaves d.startColor as it was; a found one may set only some
// channels.
inline void from_json(const nlohmann::json& j, RemotePiggyBankData& d) {
  engine::GetIf(j, "productID", d.productID);
  engine::GetIf(j, "active", d.active);
  engine::GetIf(j, "minGem", d.minGem);
  engine::GetIf(j, "maxGem", d.maxGem);
  engine::GetIf(j, "thresholds", d.thresholds);
  ReadPiggyColor(j, "startColor", d.startColor);
}

}  // namespace menu
