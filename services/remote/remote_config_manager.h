#pragma once
// The single reader of the remote configuration. It holds every remotely tunable value in
// static holders that battle, battle interface and menu read, and writes the values that live
// in data assets (card tables, level-end gem amounts, reward rules, enemy stats, weapon data).
//
// Three layers: each key's default given here, the built-in records of SetupConfigManager, and
// the remote list. When enabled it reads every group (before any list exists), installs the
// built-in records and subscribes to RemoteConfigs::OnRemoteConfigLoaded; each installation
// re-reads everything, the JSON lists included.
//
// Unlike a plain lookup, the reader never lets a bad remote value through: a value that is
// absent keeps the built-in (or earlier) value for the groups without per-key default and the
// JSON groups, and a value out of its range (a zero duration, a free or negative price, a
// discount of 100 % or more, a list that does not parse) is logged and the default is kept.
//
// One instance for the run, on an object of the first scene kept across loads.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "framework/core/value_so.h"
#include "services/remote/end_game_remote_values.h"
#include "services/remote/main_menu_remote_values.h"
#include "services/remote/prompt_remote_values.h"
#include "services/remote/skill_effect_remote_values.h"

// The records of the layers above are only named here; the reader's .cpp includes them.
namespace battle {
struct EnemyStats;
struct EnemyStatsList;
struct WeaponStoreDataList;
}  // namespace battle

namespace battle_ui {
struct AddIncrementalStat;
struct IncomeIncrementalStat;
struct MergeIncrementalStat;
struct RewardChoiceSO;
}  // namespace battle_ui

namespace menu {
struct BundleData;
struct BundleDataList;
struct RemotePiggyBankData;
struct StoreGemDataList;
struct StoreTicketDataList;
}  // namespace menu

namespace shared_ui {
struct CardProbabilitySO;
}

namespace services {

class RemoteConfigManager : public engine::Component {
 public:
  // Built-in assets taken in Awake for the settings the scene left empty.
  static constexpr const char* kCommonChestCardsAsset = "chests/common_chest_cards";
  static constexpr const char* kRareChestCardsAsset = "chests/rare_chest_cards";
  static constexpr const char* kEpicChestCardsAsset = "chests/epic_chest_cards";
  static constexpr const char* kGemAmountDefeatAsset = "level_end/gem_amount_defeat";
  static constexpr const char* kGemAmountSuccessAsset = "level_end/gem_amount_success";
  static constexpr const char* kRwGemAmountDefeatAsset = "level_end/rw_gem_amount_defeat";
  static constexpr const char* kRwGemAmountSuccessAsset = "level_end/rw_gem_amount_success";
  static constexpr const char* kEnemyStatOrderAsset = "enemies/enemy_stat_order";  // {"Assets": [names]}
  static constexpr const char* kWeaponStoreDataListAsset = "weapons/weapon_store_data_list";  // when present

  // ---- scene settings
  std::vector<std::shared_ptr<battle_ui::RewardChoiceSO>> rewardChoiceSoList;
  std::shared_ptr<framework::IntSO> gemAmountDefeat;
  std::shared_ptr<framework::IntSO> gemAmountSuccess;
  std::shared_ptr<framework::IntSO> rwGemAmountDefeat;
  std::shared_ptr<framework::IntSO> rwGemAmountSuccess;
  std::vector<std::shared_ptr<battle::EnemyStats>> enemyStatSOList;  // in enemy order
  std::vector<std::shared_ptr<shared_ui::CardProbabilitySO>> _cardProbabilitySos;  // common, rare, epic chest
  std::shared_ptr<battle::WeaponStoreDataList> _weaponStoreDataList;
  bool isOnQA() const { return isOnQA_; }
  void SetIsOnQA(bool value) { isOnQA_ = value; }
  // QA build: keeps the QA panel across loads and shows its buttons. Empty until connected.
  std::function<void()> initQaButtons;

  // ---- chest card tables as read (chance, smallest count, count bound)
  float CommonChestCommonCardPossibility = 0.8f;
  int CommonChestCommonCardPRange = 4;
  int CommonChestCommonCardPRangeMax = 6;
  float CommonChestRareCardPossibility = 0.15f;
  int CommonChestRareCardRange = 1;
  int CommonChestRareCardRangeMax = 4;
  float CommonChestEpicCardPossibility = 0.05f;
  int CommonChestEpicCardRange = 1;
  int CommonChestEpicCardRangeMax = 2;
  float RareChestCommonCardPossibility = 0.15f;
  int RareChestCommonCardRange = 4;
  int RareChestCommonCardRangeMax = 6;
  float RareChestRareCardPossibility = 0.7f;
  int RareChestRareCardRange = 2;
  int RareChestRareCardRangeMax = 4;
  float RareChestEpicCardPossibility = 0.15f;
  int RareChestEpicCardRange = 1;
  int RareChestEpicCardRangeMax = 2;
  float EpicChestCommonCardPossibility = 0.1f;
  int EpicChestCommonCardRange = 4;
  int EpicChestCommonCardRangeMax = 6;
  float EpicChestRareCardPossibility = 0.3f;
  int EpicChestRareCardRange = 1;
  int EpicChestRareCardRangeMax = 4;
  float EpicChestEpicCardPossibility = 0.6f;
  int EpicChestEpicCardRange = 1;
  int EpicChestEpicCardRangeMax = 2;

  // The last remote enemy list; empty until one arrives.
  const battle::EnemyStatsList* EnemyStatList() const { return enemyStatList_.get(); }
  void SetEnemyStatList(const battle::EnemyStatsList* list);  // null: none

  // ---- lifecycle
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // ---- reading
  void LoadRemoteConfig();  // handler of RemoteConfigs::OnRemoteConfigLoaded
  void LoadRemoteConfigsIncremental();    // group 1: coin-priced buttons
  void LoadRemoteConfigsSkill();          // group 2: skill effect durations
  void LoadRemoteConfigsPrompt();         // group 3: reward prompts, consumable skills
  void LoadRemoteConfigsMainMenu();       // group 4: main menu (no per-key default)
  void LoadRemoteConfigsEndGameValues();  // group 5: level end, then the gem assets
  void LoadCardProp();                    // group 6: chest card tables, into the fields above
  void LoadUserJourney();                 // group 7: journeys and interstitial switches
  void LoadRemoteConfigsShop();           // group 8: shop offers (JSON)
  void SetupCardProp();        // the card fields into _cardProbabilitySos
  void SetupWeaponStatData();  // "weapon-ingame-data-list" into _weaponStoreDataList
  void SetupWeaponStoreData(); // "weapon-price-data-list" into _weaponStoreDataList
  void GetStat() const;        // debugging aid: the enemy stat assets as JSON, in yellow

  // ---- static holders (read by the consumers)
  static const battle_ui::MergeIncrementalStat& MergeIncrementalStat();
  static const battle_ui::AddIncrementalStat& AddIncrementalStat();
  static const battle_ui::IncomeIncrementalStat& IncomeIncrementalStat();
  static void SetMergeIncrementalStat(const battle_ui::MergeIncrementalStat& v);
  static void SetAddIncrementalStat(const battle_ui::AddIncrementalStat& v);
  static void SetIncomeIncrementalStat(const battle_ui::IncomeIncrementalStat& v);
  static float RwAddButtonDuration();
  static float RwMergeButtonDuration();
  static void SetRwAddButtonDuration(float seconds);
  static void SetRwMergeButtonDuration(float seconds);

  static const services::MainMenuRemoteValues& MainMenuRemoteValues();
  static const services::EndGameRemoteValues& EndGameRemoteValues();
  static const services::PromptRemoteValues& PromptRemoteValues();
  static const services::SkillEffectRemoteValues& SkillEffectRemoteValues();
  static void SetMainMenuRemoteValues(const services::MainMenuRemoteValues& v);
  static void SetEndGameRemoteValues(const services::EndGameRemoteValues& v);
  static void SetPromptRemoteValues(const services::PromptRemoteValues& v);
  static void SetSkillEffectRemoteValues(const services::SkillEffectRemoteValues& v);

  static const menu::StoreGemDataList& GemDataList();
  static const menu::StoreTicketDataList& TicketDataList();
  static const menu::BundleDataList& BundleDataList();
  static const menu::BundleData& LegendaryWeaponBundle();
  static const menu::BundleData& UnlockEverythingBundle();
  static void SetGemDataList(const menu::StoreGemDataList& v);
  static void SetTicketDataList(const menu::StoreTicketDataList& v);
  static void SetBundleDataList(const menu::BundleDataList& v);
  static void SetLegendaryWeaponBundle(const menu::BundleData& v);
  static void SetUnlockEverythingBundle(const menu::BundleData& v);

  static bool RwReviveOn();
  static int RwReviveMinimumLevel();
  static float RwReviveTimer();  // seconds
  static float ReviveHealth();   // percent of full health
  static bool InterShownAfterSkillChoice();
  static bool InterShownAfterRevive();
  static void SetRwReviveOn(bool v);
  static void SetRwReviveMinimumLevel(int v);
  static void SetRwReviveTimer(float seconds);
  static void SetReviveHealth(float percent);
  static void SetInterShownAfterSkillChoice(bool v);
  static void SetInterShownAfterRevive(bool v);

  static const std::optional<menu::RemotePiggyBankData>& piggyBankData();
  static void SetPiggyBankData(std::optional<menu::RemotePiggyBankData> v);

 private:
  void LoadRewardList();
  void LoadReviveValues();
  void LoadEnemyStats();
  void LoadBundleDataList();
  void LoadPiggyBank();
  void LoadReviveHealth();

  bool isOnQA_ = false;
  std::shared_ptr<const battle::EnemyStatsList> enemyStatList_;
  engine::EventToken loadedToken_ = 0;
  bool subscribed_ = false;
};

}  // namespace services
