/*
 * Connects the remote configuration to the values the battle interface reads. Single values live
 * in one file-wide Holders record, which the registered keys write and the RemoteValues accessors
 * read. Reward rules and gem amounts go on into the shared RemoteAssets, which the registered
 * callbacks keep alive by capturing its shared_ptr. Those assets are filled in by the awake
 * callback, so the code that writes them looks them up when it runs, not when it is registered.
 */
#include "battle_ui/remote_keys.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "battle_ui/remote_values.h"
#include "battle_ui/reward_choice_manager.h"
#include "battle_ui/reward_choices.h"
#include "engine/core/engine.h"
#include "engine/core/statics.h"
#include "engine/storage/assets.h"
#include "framework/core/qv_debug.h"
#include "services/remote/remote_key_registry.h"

namespace battle_ui {
namespace {

// ---------------------------------------------------------------- static holders

struct Holders {
  battle_ui::MergeIncrementalStat merge;
  battle_ui::AddIncrementalStat add;
  battle_ui::IncomeIncrementalStat income;
  // Both durations are in seconds and start at the default of their key, so they read the same
  // before and after an installation without a remote value.
  float rwAddButtonDuration = 8;
  float rwMergeButtonDuration = 8;
  battle_ui::EndGameRemoteValues endGame;
  float reviveHealth = 50;  // until the first installation; the key's default is 52
  bool interShownAfterSkillChoice = true;
  bool interShownAfterRevive = true;
};

// The accessors for the stats and the level-end values return references into this object, so a
// reference a caller keeps shows later writes too.
Holders holders;

// Assigning a fresh record puts all start values back at once, the revive health of 50 included; a
// field added to Holders needs no extra line here.
ENGINE_STATIC_RESET([] { holders = Holders{}; });

std::string CheckNothing(const RewardChoices&) { return {}; }

// A gem amount whose file cannot be used (it says so itself) gets a stand-in under its name, so
// the end panels read what this reader writes into it: its default until a list says otherwise.
std::shared_ptr<framework::IntSO> LoadIfMissing(std::shared_ptr<framework::IntSO> current, const char* name,
                                                engine::Engine& e) {
  // An asset set by the scene wins, and nothing is loaded for it.
  if (current) return current;
  if (auto loaded = e.assets().Load<framework::IntSO>(name)) return loaded;
  auto standIn = std::make_shared<framework::IntSO>();
  e.assets().Put<framework::IntSO>(name, standIn);
  return standIn;
}

// The remote rules replace the rules of the assets with the same key, the later record winning.
// Without a list the selection becomes none and the assets keep their rules.
void ApplyRewardRules(RemoteAssets& a, const std::optional<RewardChoices>& remote) {
  // Set before the early return, so that a missing list also clears the selection of an earlier
  // one.
  RewardChoiceManager::SetSelectedRewardChoices(remote);
  if (!remote) return;
  const RewardChoices& list = *remote;
  // List order is what lets the later record win: with two records of one key, the second
  // overwrites the rule the first has just written. The key itself stays the same, so the asset
  // can still be found for the next list.
  for (const RewardChoice& choice : list.RewardChoiceList) {
    // Empty entries are passed over, and the first asset with the key is the one that changes.
    auto it = std::find_if(a.rewardChoiceSoList.begin(), a.rewardChoiceSoList.end(),
                           [&](const auto& so) { return so && so->RewardChoice.Key == choice.Key; });
    if (it == a.rewardChoiceSoList.end()) {
      // A record without an asset is logged and passed over, and the rest are still applied. It
      // remains part of the selection handed on above.
      framework::QVDebug::Log("NULL SO");
      continue;
    }
    (*it)->RewardChoice = choice;
  }
}

// Base prices and durations must be positive, while an increase amount may also be 0. The values
// go straight into the holders, so this group needs no closing step.
void RegisterIncrementalPrices(services::RemoteKeyRegistry& keys) {
  using services::kRemoteNonNegative;
  using services::kRemotePositive;
  constexpr services::RemoteGroup g = services::RemoteGroup::IncrementalPrices;
  keys.Int(g, "merge-incremental-base-price", 100, kRemotePositive, [](int v) { holders.merge.BasePrice = v; });
  keys.Int(g, "merge-incremental-increase-amount", 100, kRemoteNonNegative,
           [](int v) { holders.merge.IncreaseAmount = v; });
  keys.Int(g, "add-fellow-incremental-base-price", 20, kRemotePositive, [](int v) { holders.add.BasePrice = v; });
  keys.Int(g, "add-fellow-incremental-increase-amount", 16, kRemoteNonNegative,
           [](int v) { holders.add.IncreaseAmount = v; });
  keys.Int(g, "income-incremental-base-price", 25, kRemotePositive, [](int v) { holders.income.BasePrice = v; });
  keys.Int(g, "income-incremental-increase-amount", 20, kRemoteNonNegative,
           [](int v) { holders.income.IncreaseAmount = v; });
  keys.Float(g, "incremental-button-add-fellow-rw-duration", 8, kRemotePositive, RemoteValues::SetRwAddButtonDuration);
  keys.Float(g, "incremental-button-merge-rw-duration", 8, kRemotePositive, RemoteValues::SetRwMergeButtonDuration);
}

// Works in two stages: the keys write holders.endGame, then the group's step copies the gem
// amounts from there into the assets.
void RegisterLevelEnd(services::RemoteKeyRegistry& keys, const std::shared_ptr<RemoteAssets>& assets) {
  using services::kRemoteNonNegative;
  using services::kRemoteShare;
  constexpr services::RemoteGroup g = services::RemoteGroup::LevelEnd;
  // By default the rw amounts are three times the plain ones: 1200 against 400 for a defeat, 1800
  // against 600 for a success. The keys are independent, so the ratio holds only as long as the
  // four values are kept in line.
  keys.Int(g, "gem-amount-defeat", 400, kRemoteNonNegative, [](int v) { holders.endGame.GemAmountDefeat = v; });
  keys.Int(g, "gem-amount-success", 600, kRemoteNonNegative, [](int v) { holders.endGame.GemAmountSuccess = v; });
  keys.Int(g, "rw-gem-amount-defeat", 1200, kRemoteNonNegative, [](int v) { holders.endGame.RwGemAmountDefeat = v; });
  keys.Int(g, "rw-gem-amount-success", 1800, kRemoteNonNegative,
           [](int v) { holders.endGame.RwGemAmountSuccess = v; });
  // The default shares add up to 1 (0.75 + 0.225 + 0.025), so a new default for one calls for
  // adjusting the others.
  keys.Float(g, "common-chest-reward-percentage", 0.75f, kRemoteShare,
             [](float v) { holders.endGame.ChestPercentageCommon = v; });
  keys.Float(g, "rare-chest-reward-percentage", 0.225f, kRemoteShare,
             [](float v) { holders.endGame.ChestPercentageRare = v; });
  keys.Float(g, "epic-chest-reward-percentage", 0.025f, kRemoteShare,
             [](float v) { holders.endGame.ChestPercentageEpic = v; });
  // Reads the pointers when it runs, because they may still be empty at registration. The chest
  // shares are not copied; they are read from the holders.
  keys.Step(g, [assets] {
    const EndGameRemoteValues& v = holders.endGame;
    if (assets->gemAmountDefeat) assets->gemAmountDefeat->Value = v.GemAmountDefeat;
    if (assets->gemAmountSuccess) assets->gemAmountSuccess->Value = v.GemAmountSuccess;
    if (assets->rwGemAmountDefeat) assets->rwGemAmountDefeat->Value = v.RwGemAmountDefeat;
    if (assets->rwGemAmountSuccess) assets->rwGemAmountSuccess->Value = v.RwGemAmountSuccess;
  });
}

}  // namespace

// ---------------------------------------------------------------- registration

std::shared_ptr<RemoteAssets> RegisterRemoteKeys(services::RemoteKeyRegistry& keys) {
  using services::RemoteGroup;
  // Returned still empty, so the caller can put in the scene's own assets before the awake
  // callback fills the gaps.
  auto assets = std::make_shared<RemoteAssets>();

  keys.OnAwake([assets](engine::Engine& e) {
    // The built-in rules are loaded only when the list is entirely empty; a scene that names even
    // one asset keeps just its own. Assets that fail to load are left out, not stored as null.
    if (assets->rewardChoiceSoList.empty())
      for (const char* name : RewardChoiceSO::kAllAssets)
        if (auto so = RewardChoiceSO::Load(e, name)) assets->rewardChoiceSoList.push_back(std::move(so));
    // Unlike the list above, the gem amounts are filled one by one, so a scene may set one and
    // leave the others to the named assets.
    assets->gemAmountDefeat = LoadIfMissing(assets->gemAmountDefeat, RemoteAssets::kGemAmountDefeatAsset, e);
    assets->gemAmountSuccess = LoadIfMissing(assets->gemAmountSuccess, RemoteAssets::kGemAmountSuccessAsset, e);
    assets->rwGemAmountDefeat = LoadIfMissing(assets->rwGemAmountDefeat, RemoteAssets::kRwGemAmountDefeatAsset, e);
    assets->rwGemAmountSuccess = LoadIfMissing(assets->rwGemAmountSuccess, RemoteAssets::kRwGemAmountSuccessAsset, e);
  });

  keys.Json<RewardChoices>(RemoteGroup::RewardRules, "reward-list", CheckNothing,
                           [assets](std::optional<RewardChoices> list) { ApplyRewardRules(*assets, list); });
  RegisterIncrementalPrices(keys);
  RegisterLevelEnd(keys, assets);
  keys.Bool(RemoteGroup::InterstitialSwitches, "inter-shown-after-revive", true,
            RemoteValues::SetInterShownAfterRevive);
  keys.Bool(RemoteGroup::InterstitialSwitches, "inter-shown-after-skill-choice-rw", true,
            RemoteValues::SetInterShownAfterSkillChoice);
  keys.Int(RemoteGroup::ReviveHealth, "revive_health_percentage", 52, services::kRemotePositive,
           [](int percent) { holders.reviveHealth = static_cast<float>(percent); });
  return assets;
}

// ---------------------------------------------------------------- static properties

const MergeIncrementalStat& RemoteValues::MergeIncrementalStat() { return holders.merge; }
const AddIncrementalStat& RemoteValues::AddIncrementalStat() { return holders.add; }
const IncomeIncrementalStat& RemoteValues::IncomeIncrementalStat() { return holders.income; }
// The battle_ui:: prefix is needed in the parameter list, where the bare name would find this
// class's accessor. A return type is looked up outside the class and does without it.
void RemoteValues::SetMergeIncrementalStat(const battle_ui::MergeIncrementalStat& v) { holders.merge = v; }
void RemoteValues::SetAddIncrementalStat(const battle_ui::AddIncrementalStat& v) { holders.add = v; }
void RemoteValues::SetIncomeIncrementalStat(const battle_ui::IncomeIncrementalStat& v) { holders.income = v; }
float RemoteValues::RwAddButtonDuration() { return holders.rwAddButtonDuration; }
float RemoteValues::RwMergeButtonDuration() { return holders.rwMergeButtonDuration; }
void RemoteValues::SetRwAddButtonDuration(float seconds) { holders.rwAddButtonDuration = seconds; }
void RemoteValues::SetRwMergeButtonDuration(float seconds) { holders.rwMergeButtonDuration = seconds; }

const EndGameRemoteValues& RemoteValues::EndGameRemoteValues() { return holders.endGame; }
// Replaces the whole record, but the gem assets keep their amounts until the level-end step runs
// again.
void RemoteValues::SetEndGameRemoteValues(const battle_ui::EndGameRemoteValues& v) { holders.endGame = v; }

float RemoteValues::ReviveHealth() { return holders.reviveHealth; }
bool RemoteValues::InterShownAfterSkillChoice() { return holders.interShownAfterSkillChoice; }
bool RemoteValues::InterShownAfterRevive() { return holders.interShownAfterRevive; }
// The positive limit belongs to the remote key; this setter stores the percent as given.
void RemoteValues::SetReviveHealth(float percent) { holders.reviveHealth = percent; }
void RemoteValues::SetInterShownAfterSkillChoice(bool v) { holders.interShownAfterSkillChoice = v; }
void RemoteValues::SetInterShownAfterRevive(bool v) { holders.interShownAfterRevive = v; }

}  // namespace battle_ui
