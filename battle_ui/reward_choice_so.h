#pragma once
// The rule asset of one optional reward offer: its rule and its missed-appearance counter.
// Shared for the whole run; remote configuration may replace the rule.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "battle_ui/reward_choice.h"
#include "engine/storage/json_bind.h"

namespace engine {
class Engine;
}

namespace battle_ui {

struct RewardChoiceSO {
  // The built-in rule assets of the level's offers (assets/rewards/).
  static constexpr const char* kDoubleSpeedAsset = "rewards/double_speed";
  static constexpr const char* kAddFellowAsset = "rewards/add_fellow";
  static constexpr const char* kMergeFellowAsset = "rewards/merge_fellow";
  static constexpr const char* kMergePromptAsset = "rewards/merge_prompt";
  static constexpr const char* kOneMoreSkillAsset = "rewards/one_more_skill";
  static constexpr const char* kAllAssets[] = {kDoubleSpeedAsset, kAddFellowAsset, kMergeFellowAsset,
                                               kMergePromptAsset, kOneMoreSkillAsset};

  std::string name;  // the asset's name, for the console lines
  battle_ui::RewardChoice RewardChoice;
  int NotAppearedCount = 9999;  // high, so the first check never fails on the cooldown

  // The shared asset of that name (one per run), named after it.
  static std::shared_ptr<RewardChoiceSO> Load(engine::Engine& engine, const std::string& assetName);
  // Diagnostic: two sample rules and their list as JSON on the console, and the list read
  // back. Changes nothing.
  static void ToJSON();
};

inline void from_json(const nlohmann::json& j, RewardChoiceSO& s) { engine::GetIf(j, "RewardChoice", s.RewardChoice); }

}  // namespace battle_ui
