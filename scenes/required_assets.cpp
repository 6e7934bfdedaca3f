/*
 * Loads the required data through one Check, which notes the name of each asset that did not come
 * back usable and goes on, so a single run reports all of them. Levels and the enemy order are
 * followed into the enemy stats they name. At the end the noted names are matched with the
 * failures the asset store recorded since the Check was made.
 */
#include "scenes/required_assets.h"

#include <string>

#include "battle/challenge_mod.h"
#include "battle/enemy_stats.h"
#include "battle/level_data.h"
#include "battle/remote_keys.h"
#include "battle/weapon_store_data_list.h"
#include "engine/core/engine.h"
#include "framework/flow/game_settings.h"
#include "framework/ui/map_card_so.h"
#include "menu/map/journey_tab.h"
#include "menu/weapons/weapons_tab.h"
#include "scenes/scenes.h"
#include "scenes/tutorial_scene.h"
#include "shared_ui/chests/chest_properties.h"
#include "shared_ui/remote_keys.h"

namespace scenes {
namespace {

constexpr const char* kChestProbabilitiesAsset = "chests/chest_probabilities";

class Check {
 public:
  // Remembers how many failures were already recorded, so that Failures() can tell this check's
  // own from older ones. The Check must therefore be made before the first load it covers.
  explicit Check(engine::Assets& assets) : assets_(assets), before_(assets.Failures().size()) {}

  template <class T>
  std::shared_ptr<T> Need(const std::string& name) {
    std::shared_ptr<T> asset = assets_.Load<T>(name);
    if (!asset) missing_.push_back(name);
    return asset;
  }

  void Level(const std::string& name) {
    // An unusable level is noted once by Need, and its waves are skipped because there is nothing
    // to walk. Groups with an empty stats name ask for no file.
    std::shared_ptr<battle::LevelData> level = Need<battle::LevelData>(name);
    if (!level) return;
    for (const auto& wave : level->Waves->Waves)
      for (const battle::EnemyGroup& group : wave->EnemyGroups)
        if (!group.EnemyStatsName.empty()) Need<battle::EnemyStats>("enemies/" + group.EnemyStatsName);
  }

  void EnemyOrder() {
    const nlohmann::json* order = assets_.Json(battle::RemoteAssets::kEnemyStatOrderAsset);
    if (!order) {
      missing_.push_back(battle::RemoteAssets::kEnemyStatOrderAsset);
      return;
    }
    // JSON that parses can still have the wrong shape, which Json() does not report by returning
    // null. Unusable() records the reason, and the name goes into missing_ as well, since
    // Failures() returns nothing while that list is empty.
    if (!order->is_object() || !order->contains("Assets") || !(*order)["Assets"].is_array()) {
      assets_.Unusable(battle::RemoteAssets::kEnemyStatOrderAsset, "holds no \"Assets\" list of enemy stat names");
      missing_.push_back(battle::RemoteAssets::kEnemyStatOrderAsset);
      return;
    }
    for (const nlohmann::json& name : (*order)["Assets"])
      if (name.is_string()) Need<battle::EnemyStats>("enemies/" + name.get<std::string>());
  }

  std::vector<engine::AssetFailure> Failures() const {
    if (missing_.empty()) return {};
    const auto& all = assets_.Failures();
    // With 2 failures before the check and 5 now, this copies the entries at index 2, 3 and 4.
    std::vector<engine::AssetFailure> out(all.begin() + static_cast<std::ptrdiff_t>(before_), all.end());
    // A file that failed before this check (asked for earlier) is named by its asset name.
    for (const std::string& name : missing_) {
      // The search covers entries added by this loop too, so a name noted twice, such as an enemy
      // used by several levels, gets only one added line.
      bool said = false;
      for (const engine::AssetFailure& f : out) said = said || f.name == name;
      if (!said) out.push_back({name, "", "cannot be used (said above)"});
    }
    return out;
  }

 private:
  engine::Assets& assets_;
  std::size_t before_;
  std::vector<std::string> missing_;
};

}  // namespace

std::vector<engine::AssetFailure> RequiredAssetFailures(engine::Engine& engine) {
  Check check(engine.assets());
  check.Need<framework::GameSettingsSO>(framework::GameSettings::SETTINGSFILEPATH);
  check.Need<framework::MapCardManagerSO>(menu::kMapCardsAsset);
  check.Need<battle::WeaponStoreDataList>(menu::kWeaponListAsset);
  check.Level(kTutorialLevelAsset);
  for (int n = 1; n <= kLevelCount; ++n) check.Level(battle::LevelAssetName(n));
  check.Need<battle::EnemyStats>(battle::ChallengeMod::ChallengerStatAsset);
  check.EnemyOrder();
  for (const char* table : {shared_ui::RemoteAssets::kCommonChestCardsAsset, shared_ui::RemoteAssets::kRareChestCardsAsset,
                            shared_ui::RemoteAssets::kEpicChestCardsAsset})
    check.Need<shared_ui::CardProbabilitySO>(table);
  check.Need<shared_ui::ChestProbabilitySO>(kChestProbabilitiesAsset);
  return check.Failures();
}

}  // namespace scenes
