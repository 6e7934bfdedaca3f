/*
 * Loads the weapon list and lays remote numbers over it. Two parallel lists, store records and
 * battle records, are matched by index, so loading puts a placeholder where an entry fails and
 * notes its label in unusableEntries. AssetProblem then reports those labels. The remote appliers
 * write through the shared pointers, so other holders of a record see the change.
 */
#include "battle/weapon_store_data_list.h"

#include <algorithm>

#include "battle/weapon_price_datas.h"
#include "battle/weapon_stat_datas.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/assets.h"

namespace battle {
namespace {

template <class T>
void ReadEntries(const nlohmann::json& j, const char* member, std::vector<std::shared_ptr<T>>& out,
                 std::vector<std::string>& unusable) {
  auto it = j.find(member);
  if (it == j.end()) return;
  if (!it->is_array()) {
    engine::log::Warning("json: " + engine::JsonBindWhere() + "member '" + member + "' is not a list; default kept");
    return;
  }
  // The defaults go only once a real list is present; an absent or wrongly typed member leaves
  // them.
  out.clear();
  for (const nlohmann::json& e : *it) {
    std::shared_ptr<T> entry;
    // One element is pushed per entry, so out.size() is the entry's index: the third reads
    // "WeaponStoreDatas entry 2".
    std::string label = std::string(member) + " entry " + std::to_string(out.size());
    if (e.is_string()) {
      // A named entry that fails says so itself, naming its own file.
      label = e.get<std::string>();
      if (engine::Engine::HasCurrent()) entry = engine::Engine::Current().assets().Load<T>(label);
    } else if (e.is_object()) {
      entry = std::make_shared<T>();
      from_json(e, *entry);
      if (std::string problem = AssetProblem(*entry); !problem.empty()) {
        engine::log::Warning("json: " + engine::JsonBindWhere() + label + ": " + problem);
        entry = nullptr;
      }
    }
    // Also catches entries that are neither string nor object, such as a number or null.
    if (!entry) {
      // Keep the slot so both lists stay aligned by weapon.
      unusable.push_back(label);
      entry = std::make_shared<T>();
    }
    out.push_back(std::move(entry));
  }
}

}  // namespace

void from_json(const nlohmann::json& j, WeaponStoreDataList& l) {
  if (!j.is_object()) return;
  // Cleared once for both reads, which append to the same list.
  l.unusableEntries.clear();
  ReadEntries(j, "WeaponStoreDatas", l.WeaponStoreDatas, l.unusableEntries);
  ReadEntries(j, "WeaponInGameStatDataList", l.WeaponInGameStatDataList, l.unusableEntries);
}

std::string AssetProblem(const WeaponStoreDataList& l) {
  // Checked first, because placeholders fill the failed slots and the count checks below could
  // pass.
  if (!l.unusableEntries.empty()) {
    std::string names;
    for (const std::string& n : l.unusableEntries) names += (names.empty() ? "" : ", ") + n;
    return "its entries " + names + " cannot be used";
  }
  if (l.WeaponStoreDatas.empty()) return "WeaponStoreDatas holds no weapon";
  if (l.WeaponStoreDatas.size() != l.WeaponInGameStatDataList.size())
    return std::to_string(l.WeaponStoreDatas.size()) + " WeaponStoreDatas but " +
           std::to_string(l.WeaponInGameStatDataList.size()) + " WeaponInGameStatDataList entries";
  return {};
}

void WeaponStoreDataList::ApplyRemoteStats(const WeaponStatDatas& remote) {
  // Only the overlap is written: with 3 local weapons and 2 remote entries the third keeps its
  // stats. Levels are cut the same way, so their number does not change.
  const std::size_t weapons = std::min(WeaponInGameStatDataList.size(), remote.weaponInGameStatDataList.size());
  for (std::size_t i = 0; i < weapons; ++i) {
    if (!WeaponInGameStatDataList[i]) continue;
    std::vector<WeaponInGameLevel>& levels = WeaponInGameStatDataList[i]->WeaponLevelData;
    const std::vector<WeaponInGameLevelData>& from = remote.weaponInGameStatDataList[i].weaponInGameStatDataList;
    const std::size_t n = std::min(levels.size(), from.size());
    for (std::size_t j = 0; j < n; ++j) {
      levels[j].length = from[j].lenght;
      levels[j].power = from[j].power;
    }
  }
}

void WeaponStoreDataList::ApplyRemotePrices(const WeaponPriceDatas& remote) {
  const std::vector<WeaponPriceData>& entries = remote.WeaponPriceDataList;
  // Must return here, as entries.size() - 1 below would wrap around on an empty list.
  if (entries.empty()) {
    engine::log::Error("ERR (REMOTE): weapon-price-data-list has no entries; prices kept");
    return;
  }
  for (std::size_t i = 0; i < WeaponStoreDatas.size(); ++i) {
    if (!WeaponStoreDatas[i]) continue;
    // Weapons past the end share the last entry: with 3 entries, weapons 3 and 4 both take entry
    // 2.
    const std::size_t e = std::min(i, entries.size() - 1);
    if (entries[e].WeaponPriceList.empty()) {
      engine::log::Error("ERR (REMOTE): weapon-price-data-list entry " + std::to_string(e) +
                         " has no prices; " + WeaponStoreDatas[i]->weaponName + " keeps its own");
      continue;
    }
    // Unlike the stats, the whole list is replaced, so the number of store levels can change.
    WeaponStoreDatas[i]->weaponPriceList = entries[e].WeaponPriceList;
  }
}

}  // namespace battle
