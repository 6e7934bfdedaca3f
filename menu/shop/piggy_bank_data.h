#pragma once
// The piggy bank's settings (a data asset); remote configuration may replace them.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/storage/json_bind.h"
#include "menu/shop/piggy_bank_threshold_data.h"
#include "menu/shop/remote_piggy_bank_data.h"

namespace menu {

struct PiggyBankData {
  std::string productID;  // the piggy bank offer
  bool active = false;
  int minGem = 0;
  int maxGem = 0;
  std::vector<PiggyBankThresholdData> thresholds;  // in bar order
  engine::Color startColor;  // below the first mark

  const std::string& ID() const { return productID; }
  void LoadData(const RemotePiggyBankData& remote) {
    productID = remote.productID;
    active = remote.active;
    minGem = remote.minGem;
    maxGem = remote.maxGem;
    thresholds = remote.thresholds;
    startColor = remote.startColor;
  }
  void Print() const;  // the settings as JSON, in the remote format
};

inline void from_json(const nlohmann::json& j, PiggyBankData& d) {
  engine::GetIf(j, "productID", d.productID);
  engine::GetIf(j, "active", d.active);
  engine::GetIf(j, "minGem", d.minGem);
  engine::GetIf(j, "maxGem", d.maxGem);
  engine::GetIf(j, "thresholds", d.thresholds);
  ReadPiggyColor(j, "startColor", d.startColor);
}

}  // namespace menu
