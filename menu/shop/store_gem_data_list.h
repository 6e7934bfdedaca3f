/*
 * Reads the offer list by converting each array element with StoreGemData's own from_json; the
 * array order decides each card's position in the row.
 */
#pragma once
// The remote "gem_offers_shop": {"storeGemDataList": [ StoreGemData, ... ]}.
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/storage/json_bind.h"
#include "menu/shop/store_gem_data.h"

namespace menu {

struct StoreGemDataList {
  std::vector<StoreGemData> storeGemDataList;
};

inline void from_json(const nlohmann::json& j, StoreGemDataList& l) { engine::GetIf(j, "storeGemDataList", l.storeGemDataList); }

}  // namespace menu
