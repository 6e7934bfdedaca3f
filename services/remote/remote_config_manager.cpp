#include "services/remote/remote_config_manager.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>

#include "battle/enemy_stats.h"
#include "battle/enemy_stats_list.h"
#include "battle/weapon_price_datas.h"
#include "battle/weapon_stat_datas.h"
#include "battle/weapon_store_data_list.h"
#include "battle_ui/add_incremental_stat.h"
#include "battle_ui/income_incremental_stat.h"
#include "battle_ui/merge_incremental_stat.h"
#include "battle_ui/reward_choice_manager.h"
#include "battle_ui/reward_choice_so.h"
#include "battle_ui/reward_choices.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/storage/assets.h"
#include "framework/core/qv_debug.h"
#include "framework/extensions/convert_string.h"
#include "framework/extensions/to_text.h"
#include "menu/shop/bundle_data.h"
#include "menu/shop/bundle_data_list.h"
#include "menu/shop/remote_piggy_bank_data.h"
#include "menu/shop/store_gem_data_list.h"
#include "menu/shop/store_ticket_data_list.h"
#include "services/analytics/user_journey_timings.h"
#include "services/remote/remote_configs.h"
#include "services/remote/remote_value_parse.h"
#include "services/remote/setup_config_manager.h"
#include "shared_ui/chests/card_probability_so.h"

namespace services {
namespace {

// ---------------------------------------------------------------- static holders

struct Holders {
  battle_ui::MergeIncrementalStat merge;
  battle_ui::AddIncrementalStat add;
  battle_ui::IncomeIncrementalStat income;
  float rwAddButtonDuration = 8;
  float rwMergeButtonDuration = 8;
  MainMenuRemoteValues mainMenu;
  EndGameRemoteValues endGame;
  PromptRemoteValues prompt;
  SkillEffectRemoteValues skillEffect;
  menu::StoreGemDataList gems;
  menu::StoreTicketDataList tickets;
  menu::BundleDataList bundles;
  menu::BundleData legendaryWeaponBundle;
  menu::BundleData unlockEverythingBundle;
  bool rwReviveOn = true;
  int rwReviveMinimumLevel = 1;
  float rwReviveTimer = 5;
  float reviveHealth = 50;  // until the first installation; the key's default is 52
  bool interShownAfterSkillChoice = true;
  bool interShownAfterRevive = true;
  std::optional<menu::RemotePiggyBankData> piggyBankData;
};

Holders holders;

ENGINE_STATIC_RESET([] { holders = Holders{}; });

// ---------------------------------------------------------------- reading with range rules

template <class T>
std::string Text(const T& v) {
  if constexpr (std::is_same_v<T, std::string>) return "\"" + remote_parse::ForLog(v) + "\"";
  else return framework::ToText(v);
}

template <class T>
void Reject(std::string_view key, const T& value, std::string_view rule, const T& kept) {
  engine::log::Warning("remote: '" + std::string(key) + "' = " + Text(value) + " rejected (" + std::string(rule) +
                       "); keeping " + Text(kept));
}

struct Rule {
  const char* text;
  bool (*ok)(double);
};
constexpr Rule kAny{"any", [](double) { return true; }};
constexpr Rule kPositive{"must be above 0", [](double v) { return v > 0; }};
constexpr Rule kNonNegative{"must not be negative", [](double v) { return v >= 0; }};
constexpr Rule kShare{"must be within 0..1", [](double v) { return v >= 0 && v <= 1; }};

// A read with the key's default: absent or unconvertible gives the default; a value outside
// its rule is rejected and the default is kept.
template <class T>
T ReadD(const char* key, T def, Rule rule = kAny) {
  T v = RemoteConfigs::GetWithDefaultValue<T>(key, def);
  if constexpr (!std::is_same_v<T, bool>) {
    if (!rule.ok(static_cast<double>(v))) {
      Reject(key, v, rule.text, def);
      return def;
    }
  }
  return v;
}

// A read without per-key default: only a present, convertible, valid value replaces the
// current (built-in) one; anything else leaves it as it is.
template <class T>
void ReadKeep(const char* key, T& current, Rule rule = kAny) {
  T v{};
  if (!RemoteConfigs::TryGet<T>(key, v)) return;
  if constexpr (!std::is_same_v<T, bool>) {
    if (!rule.ok(static_cast<double>(v))) {
      Reject(key, v, rule.text, current);
      return;
    }
  }
  current = v;
}

enum class ListKind { Int, Float };

// Why a comma list text is unusable, or empty when it is fine.
std::string ListProblem(const std::string& text, ListKind kind, Rule rule) {
  if (kind == ListKind::Int) {
    auto list = framework::ConvertString::ToInt(text);
    if (!list) return "not a comma list of whole numbers";
    for (int v : *list)
      if (!rule.ok(v)) return std::string("entries ") + rule.text;
  } else {
    auto list = framework::ConvertString::ToFloat(text);
    if (!list) return "not a comma list of numbers";
    for (float v : *list)
      if (!rule.ok(v)) return std::string("entries ") + rule.text;
  }
  return {};
}

std::string ReadListD(const char* key, const std::string& def, ListKind kind, Rule rule) {
  std::string v = RemoteConfigs::GetWithDefaultValue<std::string>(key, def);
  if (std::string why = ListProblem(v, kind, rule); !why.empty()) {
    Reject(key, v, why, def);
    return def;
  }
  return v;
}

void ReadListKeep(const char* key, std::string& current, ListKind kind, Rule rule) {
  std::string v;
  if (!RemoteConfigs::TryGet<std::string>(key, v)) return;
  if (std::string why = ListProblem(v, kind, rule); !why.empty()) {
    Reject(key, v, why, current);
    return;
  }
  current = v;
}

std::vector<int> ReadIntListD(const char* key, const std::string& def, Rule rule) {
  return framework::ConvertString::ToInt(ReadListD(key, def, ListKind::Int, rule)).value_or(std::vector<int>{});
}

// A JSON record that is present, parses and passes its check; otherwise nothing (logged).
template <class T, class Check>
std::optional<T> ReadJson(const char* key, Check check) {
  std::optional<T> record;
  if (!RemoteConfigs::Get<T>(key, record)) return std::nullopt;
  if (std::string why = check(*record); !why.empty()) {
    engine::log::Warning("remote: '" + std::string(key) + "' rejected (" + why + "); the current value is kept");
    return std::nullopt;
  }
  return record;
}

// ---------------------------------------------------------------- record checks

std::string CheckDiscount(int percent) {
  return percent < 0 || percent >= 100 ? "a discount must be within 0..99 %" : "";
}

std::string CheckBundle(const menu::BundleData& b) {
  if (b.price < 0 || b.priceBeforeDiscount < 0) return "a price is negative";
  if (auto why = CheckDiscount(b.discount); !why.empty()) return why;
  if (b.gemAmount < 0 || b.chestCommonAmount < 0 || b.chestRareAmount < 0 || b.chestEpicAmount < 0 ||
      b.ticketAmount < 0)
    return "an amount is negative";
  return {};
}

std::string CheckBundleList(const menu::BundleDataList& l) {
  if (!l.bundleDataList || l.bundleDataList->empty()) return "no bundles";
  for (const menu::BundleData& b : *l.bundleDataList)
    if (auto why = CheckBundle(b); !why.empty()) return why;
  return {};
}

std::string CheckGems(const menu::StoreGemDataList& l) {
  if (l.storeGemDataList.empty()) return "no offers";
  for (const menu::StoreGemData& d : l.storeGemDataList) {
    if (d.gemAmount <= 0) return "a gem amount must be above 0";
    if (d.price < 0 || d.priceBeforeDiscount < 0) return "a price is negative";
    if (auto why = CheckDiscount(d.percentage); !why.empty()) return why;
  }
  return {};
}

std::string CheckTickets(const menu::StoreTicketDataList& l) {
  if (l.storeTicketDataList.empty()) return "no offers";
  for (const menu::StoreTicketData& d : l.storeTicketDataList) {
    if (d.ticketAmount <= 0) return "a ticket amount must be above 0";
    if (auto why = CheckDiscount(d.percentage); !why.empty()) return why;
  }
  return {};
}

std::string CheckEnemies(const battle::EnemyStatsList& l) {
  for (const battle::EnemyStatData& e : l.EnemyStats) {
    if (!(e.Health > 0)) return "a health must be above 0";
    if (!(e.Speed >= 0) || !(e.Damage >= 0)) return "a speed or damage is negative";
    if (e.Level < 0 || e.GoldDrop < 0 || e.XpDrop < 0) return "a level or drop is negative";
  }
  return {};
}

std::string CheckWeaponStats(const battle::WeaponStatDatas& d) {
  for (const battle::WeaponInGameLevelDatas& w : d.weaponInGameStatDataList)
    for (const battle::WeaponInGameLevelData& l : w.weaponInGameStatDataList) {
      if (!(l.power >= 0)) return "a power is negative";
      if (!(l.lenght > 0)) return "a length must be above 0";
    }
  return {};
}

std::string CheckWeaponPrices(const battle::WeaponPriceDatas& d) {
  for (const battle::WeaponPriceData& w : d.WeaponPriceDataList)
    for (const battle::WeaponPrice& p : w.WeaponPriceList)
      if (p.gemPrice < 0 || p.requiredCount < 0) return "a price or blueprint count is negative";
  return {};
}

std::string CheckPiggy(const menu::RemotePiggyBankData& p) {
  if (p.minGem < 0 || p.maxGem < p.minGem) return "the gem range must satisfy 0 <= minGem <= maxGem";
  for (const menu::PiggyBankThresholdData& t : p.thresholds) {
    if (!(t.thresholdValue >= 0 && t.thresholdValue <= 1)) return "a mark must be within 0..1";
    if (!(t.multiplierValue > 0)) return "a multiplier must be above 0";
  }
  return {};
}

std::string CheckNothing(const battle_ui::RewardChoices&) { return {}; }

// ---------------------------------------------------------------- chest card keys

struct CardKeys {
  const char* possibility;
  const char* range;
  const char* rangeMax;
  float RemoteConfigManager::* chance;
  int RemoteConfigManager::* min;
  int RemoteConfigManager::* max;
  float defChance;
  int defMin;
  int defMax;
};

using M = RemoteConfigManager;
// Chest by chest (common, rare, epic), card row by row (common, rare, epic).
const CardKeys kCards[9] = {
    {"common_chest_common_card_possibility", "common_chest_common_card_range", "common_chest_common_card_range_max",
     &M::CommonChestCommonCardPossibility, &M::CommonChestCommonCardPRange, &M::CommonChestCommonCardPRangeMax, 0.8f,
     4, 6},
    {"common_chest_rare_card_possibility", "common_chest_rare_card_range", "common_chest_rare_card_range_max",
     &M::CommonChestRareCardPossibility, &M::CommonChestRareCardRange, &M::CommonChestRareCardRangeMax, 0.15f, 1, 4},
    {"common_chest_epic_card_possibility", "common_chest_epic_card_range", "common_chest_epic_card_range_max",
     &M::CommonChestEpicCardPossibility, &M::CommonChestEpicCardRange, &M::CommonChestEpicCardRangeMax, 0.05f, 1, 2},
    {"rare_chest_common_card_possibility", "rare_chest_common_card_range", "rare_chest_common_card_range_max",
     &M::RareChestCommonCardPossibility, &M::RareChestCommonCardRange, &M::RareChestCommonCardRangeMax, 0.15f, 4, 6},
    {"rare_chest_rare_card_possibility", "rare_chest_rare_card_range", "rare_chest_rare_card_range_max",
     &M::RareChestRareCardPossibility, &M::RareChestRareCardRange, &M::RareChestRareCardRangeMax, 0.7f, 2, 4},
    {"rare_chest_epic_card_possibility", "rare_chest_epic_card_range", "rare_chest_epic_card_range_max",
     &M::RareChestEpicCardPossibility, &M::RareChestEpicCardRange, &M::RareChestEpicCardRangeMax, 0.15f, 1, 2},
    {"epic_chest_common_card_possibility", "epic_chest_common_card_range", "epic_chest_common_card_range_max",
     &M::EpicChestCommonCardPossibility, &M::EpicChestCommonCardRange, &M::EpicChestCommonCardRangeMax, 0.1f, 4, 6},
    {"epic_chest_rare_card_possibility", "epic_chest_rare_card_range", "epic_chest_rare_card_range_max",
     &M::EpicChestRareCardPossibility, &M::EpicChestRareCardRange, &M::EpicChestRareCardRangeMax, 0.3f, 1, 4},
    {"epic_chest_epic_card_possibility", "epic_chest_epic_card_range", "epic_chest_epic_card_range_max",
     &M::EpicChestEpicCardPossibility, &M::EpicChestEpicCardRange, &M::EpicChestEpicCardRangeMax, 0.6f, 1, 2},
};

template <class T>
std::shared_ptr<T> LoadIfMissing(std::shared_ptr<T> current, const char* name, engine::Engine& e) {
  return current ? current : e.assets().Load<T>(name);
}

// The enemy stat assets in enemy order, as the order asset lists them.
void LoadEnemyStatAssets(engine::Engine& e, std::vector<std::shared_ptr<battle::EnemyStats>>& out) {
  const nlohmann::json* order = e.assets().Json(RemoteConfigManager::kEnemyStatOrderAsset);
  if (!order || !order->is_object() || !order->contains("Assets") || !(*order)["Assets"].is_array()) return;
  for (const nlohmann::json& name : (*order)["Assets"]) {
    if (!name.is_string()) continue;
    if (auto stats = e.assets().Load<battle::EnemyStats>("enemies/" + name.get<std::string>()))
      out.push_back(std::move(stats));
  }
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void RemoteConfigManager::Awake() {
  engine::Engine& e = engine();
  if (rewardChoiceSoList.empty())
    for (const char* name : battle_ui::RewardChoiceSO::kAllAssets)
      if (auto so = battle_ui::RewardChoiceSO::Load(e, name)) rewardChoiceSoList.push_back(std::move(so));
  if (_cardProbabilitySos.empty())
    for (const char* name : {kCommonChestCardsAsset, kRareChestCardsAsset, kEpicChestCardsAsset})
      _cardProbabilitySos.push_back(e.assets().Load<shared_ui::CardProbabilitySO>(name));
  gemAmountDefeat = LoadIfMissing(gemAmountDefeat, kGemAmountDefeatAsset, e);
  gemAmountSuccess = LoadIfMissing(gemAmountSuccess, kGemAmountSuccessAsset, e);
  rwGemAmountDefeat = LoadIfMissing(rwGemAmountDefeat, kRwGemAmountDefeatAsset, e);
  rwGemAmountSuccess = LoadIfMissing(rwGemAmountSuccess, kRwGemAmountSuccessAsset, e);
  if (enemyStatSOList.empty()) LoadEnemyStatAssets(e, enemyStatSOList);
  if (!_weaponStoreDataList && std::filesystem::exists(e.assets().Root() / (std::string(kWeaponStoreDataListAsset) + ".json")))
    _weaponStoreDataList = e.assets().Load<battle::WeaponStoreDataList>(kWeaponStoreDataListAsset);
}

void RemoteConfigManager::OnEnable() {
  LoadRemoteConfigsIncremental();
  LoadRemoteConfigsSkill();
  LoadRemoteConfigsPrompt();
  LoadRemoteConfigsMainMenu();
  LoadRemoteConfigsEndGameValues();
  LoadCardProp();
  LoadUserJourney();
  SetupConfigManager::Init();
  if (!subscribed_) {
    loadedToken_ = RemoteConfigs::OnRemoteConfigLoaded.Subscribe([this] { LoadRemoteConfig(); });
    subscribed_ = true;
  }
  // Enabled again after a list arrived: the built-ins just installed must not hide it.
  if (RemoteConfigs::IsInstalled()) LoadRemoteConfig();
}

void RemoteConfigManager::OnDisable() {
  if (subscribed_) RemoteConfigs::OnRemoteConfigLoaded.Unsubscribe(loadedToken_);
  subscribed_ = false;
}

// ---------------------------------------------------------------- installation

void RemoteConfigManager::LoadRemoteConfig() {
  if (isOnQA_ && initQaButtons) initQaButtons();
  LoadRewardList();
  LoadReviveValues();
  LoadEnemyStats();
  LoadBundleDataList();
  LoadRemoteConfigsIncremental();
  LoadRemoteConfigsSkill();
  LoadRemoteConfigsPrompt();
  LoadRemoteConfigsMainMenu();
  LoadRemoteConfigsEndGameValues();
  LoadRemoteConfigsShop();
  LoadCardProp();
  SetupCardProp();
  SetupWeaponStatData();
  SetupWeaponStoreData();
  LoadUserJourney();
  LoadPiggyBank();
  LoadReviveHealth();
}

void RemoteConfigManager::LoadRewardList() {
  std::optional<battle_ui::RewardChoices> list = ReadJson<battle_ui::RewardChoices>("reward-list", CheckNothing);
  if (!list) return;  // the rules in force stay
  battle_ui::RewardChoiceManager::SetSelectedRewardChoices(list);
  for (const battle_ui::RewardChoice& choice : list->RewardChoiceList) {
    auto it = std::find_if(rewardChoiceSoList.begin(), rewardChoiceSoList.end(),
                           [&](const auto& so) { return so && so->RewardChoice.Key == choice.Key; });
    if (it == rewardChoiceSoList.end()) {
      framework::QVDebug::Log("NULL SO");
      continue;
    }
    (*it)->RewardChoice = choice;
  }
}

void RemoteConfigManager::LoadReviveValues() {
  holders.rwReviveOn = ReadD<bool>("revive-rw_on", true);
  holders.rwReviveTimer = ReadD<float>("revive-rw_timer", 5, kPositive);
  holders.rwReviveMinimumLevel = ReadD<int>("revive-rw_minimum-level", 1);
}

void RemoteConfigManager::SetEnemyStatList(const battle::EnemyStatsList* list) {
  enemyStatList_ = list ? std::make_shared<const battle::EnemyStatsList>(*list) : nullptr;
}

void RemoteConfigManager::LoadEnemyStats() {
  std::optional<battle::EnemyStatsList> list = ReadJson<battle::EnemyStatsList>("enemy-stat-list", CheckEnemies);
  if (!list) return;
  SetEnemyStatList(&*list);
  const std::vector<battle::EnemyStatData>& stats = list->EnemyStats;
  if (stats.empty()) return;
  for (std::size_t i = 0; i < enemyStatSOList.size(); ++i) {
    if (!enemyStatSOList[i]) continue;
    const battle::EnemyStatData& s = stats[std::min(i, stats.size() - 1)];
    battle::EnemyStats& a = *enemyStatSOList[i];
    a.Health = s.Health;
    a.GoldDrop = s.GoldDrop;
    a.Damage = s.Damage;
    a.XpDrop = s.XpDrop;
    a.Level = s.Level;
    a.Speed = s.Speed;
  }
}

void RemoteConfigManager::LoadBundleDataList() {
  if (auto list = ReadJson<menu::BundleDataList>("bundle_data_list", CheckBundleList)) holders.bundles = std::move(*list);
}

void RemoteConfigManager::LoadPiggyBank() {
  if (auto data = ReadJson<menu::RemotePiggyBankData>("piggy_bank_data_list", CheckPiggy))
    holders.piggyBankData = std::move(*data);
}

void RemoteConfigManager::LoadReviveHealth() {
  holders.reviveHealth = static_cast<float>(ReadD<int>("revive_health_percentage", 52, kPositive));
}

// ---------------------------------------------------------------- groups

void RemoteConfigManager::LoadRemoteConfigsIncremental() {
  holders.merge.BasePrice = ReadD<int>("merge-incremental-base-price", 100, kPositive);
  holders.merge.IncreaseAmount = ReadD<int>("merge-incremental-increase-amount", 100, kNonNegative);
  holders.add.BasePrice = ReadD<int>("add-fellow-incremental-base-price", 20, kPositive);
  holders.add.IncreaseAmount = ReadD<int>("add-fellow-incremental-increase-amount", 16, kNonNegative);
  holders.income.BasePrice = ReadD<int>("income-incremental-base-price", 25, kPositive);
  holders.income.IncreaseAmount = ReadD<int>("income-incremental-increase-amount", 20, kNonNegative);
  holders.rwAddButtonDuration = ReadD<float>("incremental-button-add-fellow-rw-duration", 8, kPositive);
  holders.rwMergeButtonDuration = ReadD<float>("incremental-button-merge-rw-duration", 8, kPositive);
}

void RemoteConfigManager::LoadRemoteConfigsSkill() {
  auto& s = holders.skillEffect;
  s.SetValueSkillEffectFireWallDuration(ReadD<float>(s.KeySkillEffectFireWallDuration().c_str(), 15, kPositive));
  s.SetValueSkillEffectBoomerangDuration(ReadD<float>(s.KeySkillEffectBoomerangDuration().c_str(), 10, kPositive));
  s.SetValueSkillEffectArrowDuration(ReadD<float>(s.KeySkillEffectArrowDuration().c_str(), 10, kPositive));
  s.SetValueSkillEffectStunDuration(ReadD<float>(s.KeySkillEffectStunDuration().c_str(), 10, kPositive));
  s.SetValueSkillEffectThunderDuration(ReadD<float>(s.KeySkillEffectThunderDuration().c_str(), 6, kPositive));
}

void RemoteConfigManager::LoadRemoteConfigsPrompt() {
  auto& p = holders.prompt;
  p.valueXpAmount =
      ReadListD(p.keyXpAmount.c_str(), "350,1000,2500,4000,5600,10000,50000", ListKind::Int, kPositive);
  p.valueOneMoreFellowOn = ReadD<bool>(p.keyOneMoreFellowOn.c_str(), true);
  p.valueOneMoreSkillOn = ReadD<bool>(p.keyOneMoreSkillOn.c_str(), true);
  p.valueSkillHealthPercent =
      ReadListD(p.keySkillHealthPercent.c_str(), "15,15,20,20,30,30", ListKind::Float, kNonNegative);
  p.valueDoubleSpeedButtonOn = ReadD<bool>(p.keyDoubleSpeedButtonOn.c_str(), true);
  p.valueDoubleSpeedEffectDuration = ReadD<float>(p.keyDoubleSpeedEffectDuration.c_str(), 15, kPositive);
  p.valueDoubleSpeedButtonRemainTime = ReadD<float>(p.keyDoubleSpeedButtonRemainTime.c_str(), 15, kPositive);
  p.valueCoinAmount =
      ReadListD(p.keyCoinAmount.c_str(), "400, 400, 600, 1500, 2000, 4500", ListKind::Int, kNonNegative);
}

void RemoteConfigManager::LoadRemoteConfigsMainMenu() {
  auto& m = holders.mainMenu;
  ReadKeep<bool>("daily-chests-rw_on", m.dailyRewardToggle);
  ReadKeep<int>("daily-chests-rw_minimum-level", m.dailyRewardMinLevel, kNonNegative);
  ReadKeep<int>("shop_common-chest_price", m.commonChestPrice, kPositive);
  ReadKeep<int>("shop_rare-chest_price", m.rareChestPrice, kPositive);
  ReadKeep<int>("shop_epic-chest_price", m.epicChestPrice, kPositive);
  // Level numbers pick the scene "B_LevelScene_{n-1}"; cooldowns are waits in seconds.
  ReadListKeep("level_order", m.mapLevelOrder, ListKind::Int, kPositive);
  ReadListKeep("daily_rw_cooldown_times", m.dailyRewardCooldownTimes, ListKind::Int, kNonNegative);

  auto line = [](const char* key, const std::string& value) {
    framework::QVDebug::Log(std::string(key) + ": " + value);
  };
  framework::QVDebug::Log("----- MAIN MENU REMOTE CONFIGS -----");
  line("daily-chests-rw_on", framework::ToText(m.dailyRewardToggle));
  line("daily-chests-rw_minimum-level", framework::ToText(m.dailyRewardMinLevel));
  line("shop_common-chest_price", framework::ToText(m.commonChestPrice));
  line("shop_rare-chest_price", framework::ToText(m.rareChestPrice));
  line("shop_epic-chest_price", framework::ToText(m.epicChestPrice));
  framework::QVDebug::Log("level_order: " + m.mapLevelOrder);
  framework::QVDebug::Log(std::string(36, '-'));
}

void RemoteConfigManager::LoadRemoteConfigsEndGameValues() {
  auto& v = holders.endGame;
  v.GemAmountDefeat = ReadD<int>("gem-amount-defeat", 400, kNonNegative);
  v.GemAmountSuccess = ReadD<int>("gem-amount-success", 600, kNonNegative);
  v.RwGemAmountDefeat = ReadD<int>("rw-gem-amount-defeat", 1200, kNonNegative);
  v.RwGemAmountSuccess = ReadD<int>("rw-gem-amount-success", 1800, kNonNegative);
  v.ChestPercentageCommon = ReadD<float>("common-chest-reward-percentage", 0.75f, kShare);
  v.ChestPercentageRare = ReadD<float>("rare-chest-reward-percentage", 0.225f, kShare);
  v.ChestPercentageEpic = ReadD<float>("epic-chest-reward-percentage", 0.025f, kShare);
  if (gemAmountDefeat) gemAmountDefeat->Value = v.GemAmountDefeat;
  if (gemAmountSuccess) gemAmountSuccess->Value = v.GemAmountSuccess;
  if (rwGemAmountDefeat) rwGemAmountDefeat->Value = v.RwGemAmountDefeat;
  if (rwGemAmountSuccess) rwGemAmountSuccess->Value = v.RwGemAmountSuccess;
}

void RemoteConfigManager::LoadCardProp() {
  for (const CardKeys& k : kCards) {
    this->*k.chance = ReadD<float>(k.possibility, k.defChance, kShare);
    int min = ReadD<int>(k.range, k.defMin, kNonNegative);
    int max = ReadD<int>(k.rangeMax, k.defMax, kPositive);
    if (max <= min) {
      // Counts run from min to max - 1: an empty range would name no count at all.
      engine::log::Warning(std::string("remote: '") + k.range + "'/'" + k.rangeMax + "' = " + std::to_string(min) +
                           ".." + std::to_string(max) + " rejected (the bound must exceed the smallest count); keeping " +
                           std::to_string(k.defMin) + ".." + std::to_string(k.defMax));
      min = k.defMin;
      max = k.defMax;
    }
    this->*k.min = min;
    this->*k.max = max;
  }
}

void RemoteConfigManager::LoadUserJourney() {
  UserJourneyTimings::SetRateUsTimerDuration(ReadD<int>("rate-us-timer-duration", 60, kPositive));
  UserJourneyTimings::SetRateUsDelay(ReadD<int>("rate-us-delay", 0, kNonNegative));
  UserJourneyTimings::SetRegularInterTimerDuration(ReadIntListD("regular-inter-timer-duration", "90,90,90", kPositive));
  UserJourneyTimings::SetRegularInterDelay(ReadIntListD("regular-inter-delay", "60,60,60", kNonNegative));
  UserJourneyTimings::SetFirstInterTimerDuration(ReadD<int>("first-inter-timer-duration", 60, kPositive));
  UserJourneyTimings::SetFirstInterDelay(ReadD<int>("first-inter-delay", 60, kNonNegative));
  holders.interShownAfterRevive = ReadD<bool>("inter-shown-after-revive", true);
  holders.interShownAfterSkillChoice = ReadD<bool>("inter-shown-after-skill-choice-rw", true);
}

void RemoteConfigManager::LoadRemoteConfigsShop() {
  if (auto gems = ReadJson<menu::StoreGemDataList>("gem_offers_shop", CheckGems)) holders.gems = std::move(*gems);
  if (auto tickets = ReadJson<menu::StoreTicketDataList>("ticket_offers_shop", CheckTickets))
    holders.tickets = std::move(*tickets);
  if (auto b = ReadJson<menu::BundleData>("weapon_bundle_content", CheckBundle)) holders.legendaryWeaponBundle = std::move(*b);
  if (auto b = ReadJson<menu::BundleData>("unlock_everything_bundle_content", CheckBundle))
    holders.unlockEverythingBundle = std::move(*b);
}

void RemoteConfigManager::SetupCardProp() {
  for (std::size_t chest = 0; chest < 3 && chest < _cardProbabilitySos.size(); ++chest) {
    if (!_cardProbabilitySos[chest]) continue;
    std::vector<shared_ui::CardProbability>& rows = _cardProbabilitySos[chest]->cardProbability;
    for (std::size_t row = 0; row < 3; ++row) {
      if (row >= rows.size()) {
        engine::log::Warning("remote: chest card table " + std::to_string(chest) + " has no row " +
                             std::to_string(row) + "; nothing written there");
        continue;
      }
      const CardKeys& k = kCards[chest * 3 + row];
      rows[row].Percentage = this->*k.chance;
      rows[row].MinCount = this->*k.min;
      rows[row].MaxCount = this->*k.max;
    }
  }
}

void RemoteConfigManager::SetupWeaponStatData() {
  auto remote = ReadJson<battle::WeaponStatDatas>("weapon-ingame-data-list", CheckWeaponStats);
  if (remote && _weaponStoreDataList) _weaponStoreDataList->ApplyRemoteStats(*remote);
}

void RemoteConfigManager::SetupWeaponStoreData() {
  auto remote = ReadJson<battle::WeaponPriceDatas>("weapon-price-data-list", CheckWeaponPrices);
  // An empty remote list leaves the prices as they are.
  if (remote && _weaponStoreDataList && !remote->WeaponPriceDataList.empty())
    _weaponStoreDataList->ApplyRemotePrices(*remote);
}

void RemoteConfigManager::GetStat() const {
  battle::EnemyStatsList list;
  for (const auto& a : enemyStatSOList) {
    if (!a) continue;
    list.EnemyStats.push_back({a->Health, a->Speed, a->Damage, a->Level, a->GoldDrop, a->XpDrop});
  }
  nlohmann::json j = list;
  framework::QVDebug::Log(j.dump(4), "yellow");
}

// ---------------------------------------------------------------- static properties

const battle_ui::MergeIncrementalStat& RemoteConfigManager::MergeIncrementalStat() { return holders.merge; }
const battle_ui::AddIncrementalStat& RemoteConfigManager::AddIncrementalStat() { return holders.add; }
const battle_ui::IncomeIncrementalStat& RemoteConfigManager::IncomeIncrementalStat() { return holders.income; }
void RemoteConfigManager::SetMergeIncrementalStat(const battle_ui::MergeIncrementalStat& v) { holders.merge = v; }
void RemoteConfigManager::SetAddIncrementalStat(const battle_ui::AddIncrementalStat& v) { holders.add = v; }
void RemoteConfigManager::SetIncomeIncrementalStat(const battle_ui::IncomeIncrementalStat& v) { holders.income = v; }
float RemoteConfigManager::RwAddButtonDuration() { return holders.rwAddButtonDuration; }
float RemoteConfigManager::RwMergeButtonDuration() { return holders.rwMergeButtonDuration; }
void RemoteConfigManager::SetRwAddButtonDuration(float seconds) { holders.rwAddButtonDuration = seconds; }
void RemoteConfigManager::SetRwMergeButtonDuration(float seconds) { holders.rwMergeButtonDuration = seconds; }

const MainMenuRemoteValues& RemoteConfigManager::MainMenuRemoteValues() { return holders.mainMenu; }
const EndGameRemoteValues& RemoteConfigManager::EndGameRemoteValues() { return holders.endGame; }
const PromptRemoteValues& RemoteConfigManager::PromptRemoteValues() { return holders.prompt; }
const SkillEffectRemoteValues& RemoteConfigManager::SkillEffectRemoteValues() { return holders.skillEffect; }
void RemoteConfigManager::SetMainMenuRemoteValues(const services::MainMenuRemoteValues& v) { holders.mainMenu = v; }
void RemoteConfigManager::SetEndGameRemoteValues(const services::EndGameRemoteValues& v) { holders.endGame = v; }
void RemoteConfigManager::SetPromptRemoteValues(const services::PromptRemoteValues& v) { holders.prompt = v; }
void RemoteConfigManager::SetSkillEffectRemoteValues(const services::SkillEffectRemoteValues& v) { holders.skillEffect = v; }

const menu::StoreGemDataList& RemoteConfigManager::GemDataList() { return holders.gems; }
const menu::StoreTicketDataList& RemoteConfigManager::TicketDataList() { return holders.tickets; }
const menu::BundleDataList& RemoteConfigManager::BundleDataList() { return holders.bundles; }
const menu::BundleData& RemoteConfigManager::LegendaryWeaponBundle() { return holders.legendaryWeaponBundle; }
const menu::BundleData& RemoteConfigManager::UnlockEverythingBundle() { return holders.unlockEverythingBundle; }
void RemoteConfigManager::SetGemDataList(const menu::StoreGemDataList& v) { holders.gems = v; }
void RemoteConfigManager::SetTicketDataList(const menu::StoreTicketDataList& v) { holders.tickets = v; }
void RemoteConfigManager::SetBundleDataList(const menu::BundleDataList& v) { holders.bundles = v; }
void RemoteConfigManager::SetLegendaryWeaponBundle(const menu::BundleData& v) { holders.legendaryWeaponBundle = v; }
void RemoteConfigManager::SetUnlockEverythingBundle(const menu::BundleData& v) { holders.unlockEverythingBundle = v; }

bool RemoteConfigManager::RwReviveOn() { return holders.rwReviveOn; }
int RemoteConfigManager::RwReviveMinimumLevel() { return holders.rwReviveMinimumLevel; }
float RemoteConfigManager::RwReviveTimer() { return holders.rwReviveTimer; }
float RemoteConfigManager::ReviveHealth() { return holders.reviveHealth; }
bool RemoteConfigManager::InterShownAfterSkillChoice() { return holders.interShownAfterSkillChoice; }
bool RemoteConfigManager::InterShownAfterRevive() { return holders.interShownAfterRevive; }
void RemoteConfigManager::SetRwReviveOn(bool v) { holders.rwReviveOn = v; }
void RemoteConfigManager::SetRwReviveMinimumLevel(int v) { holders.rwReviveMinimumLevel = v; }
void RemoteConfigManager::SetRwReviveTimer(float seconds) { holders.rwReviveTimer = seconds; }
void RemoteConfigManager::SetReviveHealth(float percent) { holders.reviveHealth = percent; }
void RemoteConfigManager::SetInterShownAfterSkillChoice(bool v) { holders.interShownAfterSkillChoice = v; }
void RemoteConfigManager::SetInterShownAfterRevive(bool v) { holders.interShownAfterRevive = v; }

const std::optional<menu::RemotePiggyBankData>& RemoteConfigManager::piggyBankData() { return holders.piggyBankData; }
void RemoteConfigManager::SetPiggyBankData(std::optional<menu::RemotePiggyBankData> v) { holders.piggyBankData = std::move(v); }

}  // namespace services
