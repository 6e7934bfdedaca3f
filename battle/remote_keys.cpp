/*
 * Binds remote keys to the values the game reads. RegisterRemoteKeys gives the registry a default,
 * a range or check, and a callback for its keys; simple values land in one static holder that
 * RemoteValues exposes, while enemy, weapon stat and price lists are written into loaded assets.
 * Those assets are loaded in the OnAwake callback and shared with the list callbacks through one
 * RemoteAssets object, so they have to be loaded before a list can reach them.
 */
#include "battle/remote_keys.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "battle/remote_values.h"
#include "battle/weapon_price_datas.h"
#include "battle/weapon_stat_datas.h"
#include "engine/core/engine.h"
#include "engine/core/statics.h"
#include "engine/storage/assets.h"
#include "framework/core/qv_debug.h"
#include "services/remote/remote_key_registry.h"

namespace battle {
namespace {

// ---------------------------------------------------------------- static holders

struct Holders {
  battle::PromptRemoteValues prompt;
  battle::SkillEffectRemoteValues skillEffect;
  bool rwReviveOn = true;
  int rwReviveMinimumLevel = 1;
  float rwReviveTimer = 5;
};

// The single store behind the RemoteValues accessors; the callbacks registered below write into
// it, so a reader sees the new value on its next call.
Holders holders;

// Puts a fresh default object in place on a static reset, so values from one run do not carry over
// into the next.
ENGINE_STATIC_RESET([] { holders = Holders{}; });

// ---------------------------------------------------------------- record checks

std::string CheckEnemies(const EnemyStatsList& l) {
  // An empty result means the list is acceptable; otherwise the text names the first problem
  // found. An empty list passes.
  for (const EnemyStatData& e : l.EnemyStats) {
    // Written as a negated comparison so that a NaN, which compares false with everything, is
    // refused too.
    if (!(e.Health > 0)) return "a health must be above 0";
    if (!(e.Speed >= 0) || !(e.Damage >= 0)) return "a speed or damage is negative";
    if (e.Level < 0 || e.GoldDrop < 0 || e.XpDrop < 0) return "a level or drop is negative";
  }
  return {};
}

std::string CheckWeaponStats(const WeaponStatDatas& d) {
  for (const WeaponInGameLevelDatas& w : d.weaponInGameStatDataList)
    for (const WeaponInGameLevelData& l : w.weaponInGameStatDataList) {
      // A power of 0 is allowed, a length of 0 is not.
      if (!(l.power >= 0)) return "a power is negative";
      if (!(l.lenght > 0)) return "a length must be above 0";
    }
  return {};
}

// Zero passes for both numbers, so an item may be free or need no blueprints.
std::string CheckWeaponPrices(const WeaponPriceDatas& d) {
  for (const WeaponPriceData& w : d.WeaponPriceDataList)
    for (const WeaponPrice& p : w.WeaponPriceList)
      if (p.gemPrice < 0 || p.requiredCount < 0) return "a price or blueprint count is negative";
  return {};
}

// The enemy stat assets in enemy order, as the order asset lists them.
void LoadEnemyStatAssets(engine::Engine& e, std::vector<std::shared_ptr<EnemyStats>>& out) {
  const nlohmann::json* order = e.assets().Json(RemoteAssets::kEnemyStatOrderAsset);
  if (!order) return;  // said by the loader
  if (!order->is_object() || !order->contains("Assets") || !(*order)["Assets"].is_array()) {
    e.assets().Unusable(RemoteAssets::kEnemyStatOrderAsset, "holds no \"Assets\" list; remote enemy stats reach no enemy");
    return;
  }
  for (const nlohmann::json& name : (*order)["Assets"]) {
    if (!name.is_string()) continue;
    if (auto stats = e.assets().Load<EnemyStats>("enemies/" + name.get<std::string>()))
      out.push_back(std::move(stats));
  }
}

// Each enemy asset takes the entry of its place; the last entry serves the assets beyond the list.
void ApplyEnemyStats(RemoteAssets& a, const EnemyStatsList& list) {
  // Stored before the early return, so an empty list is still recorded although it changes no
  // asset.
  a.SetEnemyStatList(&list);
  const std::vector<EnemyStatData>& stats = list.EnemyStats;
  if (stats.empty()) return;
  for (std::size_t i = 0; i < a.enemyStatSOList.size(); ++i) {
    // An empty slot is skipped but still uses up its index, so the assets after it keep their own
    // entries.
    if (!a.enemyStatSOList[i]) continue;
    // With 3 entries and 5 assets, assets 0 to 2 take their own entry and assets 3 and 4 take
    // entry 2. The return above keeps size() - 1 from wrapping round on an empty list.
    const EnemyStatData& s = stats[std::min(i, stats.size() - 1)];
    // Written in place into the shared object, so whoever holds the same pointer sees the new
    // numbers.
    EnemyStats& e = *a.enemyStatSOList[i];
    e.Health = s.Health;
    e.GoldDrop = s.GoldDrop;
    e.Damage = s.Damage;
    e.XpDrop = s.XpDrop;
    e.Level = s.Level;
    e.Speed = s.Speed;
  }
}

void RegisterSkillEffects(services::RemoteKeyRegistry& keys) {
  using services::kRemotePositive;
  constexpr services::RemoteGroup g = services::RemoteGroup::SkillEffects;
  // A default object read only for its key names; the default durations are the literals passed
  // below.
  const battle::SkillEffectRemoteValues names;
  keys.Float(g, names.KeySkillEffectFireWallDuration().c_str(), 15, kRemotePositive,
             [](float v) { holders.skillEffect.SetValueSkillEffectFireWallDuration(v); });
  keys.Float(g, names.KeySkillEffectBoomerangDuration().c_str(), 10, kRemotePositive,
             [](float v) { holders.skillEffect.SetValueSkillEffectBoomerangDuration(v); });
  keys.Float(g, names.KeySkillEffectArrowDuration().c_str(), 10, kRemotePositive,
             [](float v) { holders.skillEffect.SetValueSkillEffectArrowDuration(v); });
  keys.Float(g, names.KeySkillEffectStunDuration().c_str(), 10, kRemotePositive,
             [](float v) { holders.skillEffect.SetValueSkillEffectStunDuration(v); });
  keys.Float(g, names.KeySkillEffectThunderDuration().c_str(), 6, kRemotePositive,
             [](float v) { holders.skillEffect.SetValueSkillEffectThunderDuration(v); });
}

void RegisterPrompts(services::RemoteKeyRegistry& keys) {
  using services::kRemoteNonNegative;
  using services::kRemotePositive;
  using services::RemoteListKind;
  constexpr services::RemoteGroup g = services::RemoteGroup::Prompts;
  const battle::PromptRemoteValues names;
  // The list is stored as text. Player::ParseXpValues converts it and refuses thresholds of 0 or
  // less itself, which also covers texts set through SetPromptRemoteValues.
  keys.ListText(g, names.keyXpAmount.c_str(), "350,1000,2500,4000,5600,10000,50000", RemoteListKind::Int,
                kRemotePositive, [](const std::string& v) { holders.prompt.valueXpAmount = v; });
  keys.Bool(g, names.keyOneMoreFellowOn.c_str(), true, [](bool v) { holders.prompt.valueOneMoreFellowOn = v; });
  keys.Bool(g, names.keyOneMoreSkillOn.c_str(), true, [](bool v) { holders.prompt.valueOneMoreSkillOn = v; });
  keys.ListText(g, names.keySkillHealthPercent.c_str(), "15,15,20,20,30,30", RemoteListKind::Float,
                kRemoteNonNegative, [](const std::string& v) { holders.prompt.valueSkillHealthPercent = v; });
  keys.Bool(g, names.keyDoubleSpeedButtonOn.c_str(), true,
            [](bool v) { holders.prompt.valueDoubleSpeedButtonOn = v; });
  keys.Float(g, names.keyDoubleSpeedEffectDuration.c_str(), 15, kRemotePositive,
             [](float v) { holders.prompt.valueDoubleSpeedEffectDuration = v; });
  keys.Float(g, names.keyDoubleSpeedButtonRemainTime.c_str(), 15, kRemotePositive,
             [](float v) { holders.prompt.valueDoubleSpeedButtonRemainTime = v; });
  // These amounts are not the ones PromptRemoteValues starts with: the third is 600 here and 800
  // there, the fourth 1500 against 1200.
  keys.ListText(g, names.keyCoinAmount.c_str(), "400, 400, 600, 1500, 2000, 4500", RemoteListKind::Int,
                kRemoteNonNegative, [](const std::string& v) { holders.prompt.valueCoinAmount = v; });
}

}  // namespace

// ---------------------------------------------------------------- assets

void RemoteAssets::SetEnemyStatList(const EnemyStatsList* list) {
  // Keeps its own copy, because ApplyEnemyStats passes the address of a list that lives only as
  // long as the callback's argument. Null clears the stored list.
  enemyStatList_ = list ? std::make_shared<const EnemyStatsList>(*list) : nullptr;
}

// Logs the numbers now in the assets, not the stored remote list, so it shows what is in effect.
void RemoteAssets::GetStat() const {
  EnemyStatsList list;
  for (const auto& a : enemyStatSOList) {
    if (!a) continue;
    // Filled by position, so this order has to match that of EnemyStatData.
    list.EnemyStats.push_back({a->Health, a->Speed, a->Damage, a->Level, a->GoldDrop, a->XpDrop});
  }
  nlohmann::json j = list;
  framework::QVDebug::Log(j.dump(4), "yellow");
}

// ---------------------------------------------------------------- registration

std::shared_ptr<RemoteAssets> RegisterRemoteKeys(services::RemoteKeyRegistry& keys) {
  using services::RemoteGroup;
  // The callbacks below capture this pointer by value, so the object lives as long as one of them
  // or the caller holds it.
  auto assets = std::make_shared<RemoteAssets>();

  keys.OnAwake([assets](engine::Engine& e) {
    // A list filled beforehand is kept; only an empty one is loaded from the order asset.
    if (assets->enemyStatSOList.empty()) LoadEnemyStatAssets(e, assets->enemyStatSOList);
    // The store list is optional: its file is looked for before loading, and the weapon callbacks
    // below do nothing while the pointer is null.
    if (!assets->_weaponStoreDataList &&
        std::filesystem::exists(e.assets().Root() / (std::string(RemoteAssets::kWeaponStoreDataListAsset) + ".json")))
      assets->_weaponStoreDataList = e.assets().Load<WeaponStoreDataList>(RemoteAssets::kWeaponStoreDataListAsset);
  });

  // The same values appear as initialisers in Holders and as defaults of the three revive keys, so
  // a change has to be made in all three places.
  keys.BuiltIns([] {
    RemoteValues::SetRwReviveOn(true);
    RemoteValues::SetRwReviveTimer(5);
    RemoteValues::SetRwReviveMinimumLevel(1);
  });

  keys.Bool(RemoteGroup::Revive, "revive-rw_on", true, RemoteValues::SetRwReviveOn);
  keys.Float(RemoteGroup::Revive, "revive-rw_timer", 5, services::kRemotePositive, RemoteValues::SetRwReviveTimer);
  // Player::Start compares the played level with this number: at 1, with revive switched off,
  // level 0 loses its life and level 1 keeps it.
  keys.Int(RemoteGroup::Revive, "revive-rw_minimum-level", 1, services::kRemoteAny,
           RemoteValues::SetRwReviveMinimumLevel);

  // The callback writes to whatever enemyStatSOList holds when it runs, so a list that comes
  // before the assets are loaded changes none of them.
  keys.Json<EnemyStatsList>(RemoteGroup::EnemyStats, "enemy-stat-list", CheckEnemies,
                            [assets](std::optional<EnemyStatsList> list) {
                              // Without a list the enemy assets keep their values.
                              if (list) ApplyEnemyStats(*assets, *list);
                              else assets->SetEnemyStatList(nullptr);
                            });

  RegisterSkillEffects(keys);
  RegisterPrompts(keys);

  keys.Json<WeaponStatDatas>(RemoteGroup::WeaponStats, "weapon-ingame-data-list", CheckWeaponStats,
                             [assets](std::optional<WeaponStatDatas> remote) {
                               // Both are needed: without remote stats, or without a loaded store
                               // list, the weapons keep their numbers.
                               if (remote && assets->_weaponStoreDataList)
                                 assets->_weaponStoreDataList->ApplyRemoteStats(*remote);
                             });
  keys.Json<WeaponPriceDatas>(RemoteGroup::WeaponPrices, "weapon-price-data-list", CheckWeaponPrices,
                              [assets](std::optional<WeaponPriceDatas> remote) {
                                // No list, or an empty one, leaves the prices as they are.
                                if (remote && assets->_weaponStoreDataList && !remote->WeaponPriceDataList.empty())
                                  assets->_weaponStoreDataList->ApplyRemotePrices(*remote);
                              });
  return assets;
}

// ---------------------------------------------------------------- static properties

const PromptRemoteValues& RemoteValues::PromptRemoteValues() { return holders.prompt; }
// A reference into the holder, not a snapshot: it shows later remote changes. To edit, copy it and
// hand the copy to the setter.
const SkillEffectRemoteValues& RemoteValues::SkillEffectRemoteValues() { return holders.skillEffect; }
// Replaces the whole struct, key names included. The registered keys do not change with it, since
// RegisterPrompts took its names from its own default object.
void RemoteValues::SetPromptRemoteValues(const battle::PromptRemoteValues& v) { holders.prompt = v; }
void RemoteValues::SetSkillEffectRemoteValues(const battle::SkillEffectRemoteValues& v) { holders.skillEffect = v; }

bool RemoteValues::RwReviveOn() { return holders.rwReviveOn; }
int RemoteValues::RwReviveMinimumLevel() { return holders.rwReviveMinimumLevel; }
float RemoteValues::RwReviveTimer() { return holders.rwReviveTimer; }
// The three revive setters are passed directly as callbacks above, so their parameter types have
// to fit the Bool, Int and Float registrations.
void RemoteValues::SetRwReviveOn(bool v) { holders.rwReviveOn = v; }
void RemoteValues::SetRwReviveMinimumLevel(int v) { holders.rwReviveMinimumLevel = v; }
void RemoteValues::SetRwReviveTimer(float seconds) { holders.rwReviveTimer = seconds; }

}  // namespace battle
