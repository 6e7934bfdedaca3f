#pragma once
// The battle interface's remote keys: the values of battle_ui/remote_values.h and the data
// assets the remote reader writes for the interface (the offers' rules, the level-end gems).
#include <memory>
#include <vector>

#include "battle_ui/reward_choice_so.h"
#include "framework/core/value_so.h"

namespace services {
class RemoteKeyRegistry;
}

namespace battle_ui {

// The assets one reader writes: its scene settings, each taken from the built-in assets in the
// reader's Awake when the scene left it empty.
struct RemoteAssets {
  // The level-end gem amounts, shared with the gem buttons that load them by name.
  static constexpr const char* kGemAmountDefeatAsset = "level_end/gem_amount_defeat";
  static constexpr const char* kGemAmountSuccessAsset = "level_end/gem_amount_success";
  static constexpr const char* kRwGemAmountDefeatAsset = "level_end/rw_gem_amount_defeat";
  static constexpr const char* kRwGemAmountSuccessAsset = "level_end/rw_gem_amount_success";

  std::vector<std::shared_ptr<RewardChoiceSO>> rewardChoiceSoList;
  std::shared_ptr<framework::IntSO> gemAmountDefeat;
  std::shared_ptr<framework::IntSO> gemAmountSuccess;
  std::shared_ptr<framework::IntSO> rwGemAmountDefeat;
  std::shared_ptr<framework::IntSO> rwGemAmountSuccess;
};

// Registers the interface's keys and its assets; the registry keeps the assets alive with the
// reader.
std::shared_ptr<RemoteAssets> RegisterRemoteKeys(services::RemoteKeyRegistry& keys);

}  // namespace battle_ui
