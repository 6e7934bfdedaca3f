#pragma once
// The remote "bundle_data_list": {"bundleDataList": [ BundleData, ... ]}. The list starts
// unset; consumers use their own built-in list while it is.
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/storage/json_bind.h"
#include "menu/shop/bundle_data.h"

namespace menu {

struct BundleDataList {
  std::optional<std::vector<BundleData>> bundleDataList;
};

inline void from_json(const nlohmann::json& j, BundleDataList& l) {
  std::vector<BundleData> list;
  if (j.is_object() && j.contains("bundleDataList") && j["bundleDataList"].is_array()) {
    engine::GetIf(j, "bundleDataList", list);
    l.bundleDataList = std::move(list);
  }
}

}  // namespace menu
