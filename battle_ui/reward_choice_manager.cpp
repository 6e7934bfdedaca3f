/*
 * Holds the rule list selected for the run and decides whether a reward offer may show. The two
 * jobs use different data: CheckIfRewardAppears reads the rule and counter carried by the asset it
 * is given, while LoadRewardChoice searches the selected list. A passed check zeroes the asset's
 * counter, so a second call right after it can give another answer.
 */
#include "battle_ui/reward_choice_manager.h"

#include "battle/player.h"
#include "battle/spawn_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/storage/assets.h"
#include "framework/core/qv_debug.h"
#include "framework/economy/game_economy.h"
#include "framework/saving/current_level_saver.h"

namespace battle_ui {
namespace {

// MinimumWaveAppear is cleared by hand because its default is 1; the other numbers already start
// at 0.
RewardChoices StartChoices() {
  RewardChoices c;
  RewardChoice none;
  none.MinimumWaveAppear = 0;
  c.RewardChoiceList.push_back(none);
  return c;
}

// An empty optional means no list is installed, which differs from an installed list without
// rules.
std::optional<RewardChoices> g_selected = StartChoices();

bool Refuse(const std::string& line, const RewardChoiceSO& asset) {
  engine::log::Info(line + asset.name);
  return false;
}

}  // namespace

ENGINE_STATIC_RESET([] { g_selected = StartChoices(); });

const std::optional<RewardChoices>& RewardChoiceManager::SelectedRewardChoices() { return g_selected; }

void RewardChoiceManager::SetSelectedRewardChoices(std::optional<RewardChoices> choices) {
  g_selected = std::move(choices);
}

// The first failed condition decides the logged line, and a refusal leaves NotAppearedCount as it
// was. With a cooldown of 4, a counter of 3 is refused and 4 passes.
bool RewardChoiceManager::CheckIfRewardAppears(RewardChoiceSO* asset) {
  if (!asset) {
    engine::log::Info("+++NULLrewardSO");
    return false;
  }
  const RewardChoice& rule = asset->RewardChoice;
  if (framework::CurrentLevelSaver::Load() < rule.MinimumLevelAppear)
    return Refuse("+++MinimumLevelAppear>CurrentLevel", *asset);
  if (battle::SpawnManager::WaveCount() < rule.MinimumWaveAppear)
    return Refuse("+++SpawnManager.WaveCount<choice.RewardChoice.MinimumWaveAppear", *asset);
  if (asset->NotAppearedCount < rule.RewardCooldownInterval)
    return Refuse("+++choice.RewardChoice.RewardCooldownInterval>choice.NotAppearedCount", *asset);
  // No player in the scene: no health to hold against the cap.
  if (battle::Player* player = battle::Player::Instance())
    if (player->Health() > rule.MaximumHealthRate)
      return Refuse("+++Player.Instance.Health>choice.RewardChoice.MinimumHealthRate", *asset);
  if (static_cast<float>(framework::GameEconomy::InGameMoney()) > rule.MaximumMoneyValue) {
    engine::log::Info("+++GameEconomy.InGameMoney>choice.RewardChoice.MinimumMoneyValue");
    return false;
  }
  // Logged before the reset, so the line shows the counter that passed.
  framework::QVDebug::Log("+++" + asset->name + ": " + std::to_string(asset->NotAppearedCount), "green");
  asset->NotAppearedCount = 0;
  return true;
}

std::optional<RewardChoice> RewardChoiceManager::LoadRewardChoice(const std::string& key) {
  if (!g_selected) return std::nullopt;  // no list installed: nothing to find
  for (const RewardChoice& c : g_selected->RewardChoiceList)
    if (c.Key == key) return c;
  return std::nullopt;
}

std::shared_ptr<RewardChoiceSO> RewardChoiceSO::Load(engine::Engine& engine, const std::string& assetName) {
  std::shared_ptr<RewardChoiceSO> so = engine.assets().Load<RewardChoiceSO>(assetName);
  if (so) {
    // The name is what follows the last slash: "rewards/double_speed" gives "double_speed".
    const std::size_t slash = assetName.find_last_of('/');
    so->name = slash == std::string::npos ? assetName : assetName.substr(slash + 1);
  }
  return so;
}

void RewardChoiceSO::ToJSON() {
  // Inside this struct the plain name RewardChoice means the data member, so the type needs its
  // namespace.
  battle_ui::RewardChoice a;
  a.Key = "Test";
  a.RewardCooldownInterval = 2;
  a.MinimumWaveAppear = 12;
  a.MinimumLevelAppear = 0;
  a.MaximumHealthRate = 30;
  a.MaximumMoneyValue = 200;
  battle_ui::RewardChoice b = a;
  b.Key = "Test2";
  RewardChoices list;
  list.RewardChoiceList = {a, b};
  engine::log::Info(nlohmann::json(a).dump());
  engine::log::Info(nlohmann::json(b).dump());
  const std::string text = nlohmann::json(list).dump();
  engine::log::Info(text);
  // Parsed and written again: the same text as the line before shows that both conversions agree.
  engine::log::Info(nlohmann::json(nlohmann::json::parse(text).get<RewardChoices>()).dump());
}

}  // namespace battle_ui
