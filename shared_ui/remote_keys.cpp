/*
 * Registers the remotely set card chances and count ranges of three chests and copies the checked
 * values into the card tables. One table, kCards, drives it all: each row ties three remote keys
 * to three RemoteAssets fields and their built-in values. Values first land in the shared
 * RemoteAssets, then steps repair empty ranges and chances without a positive sum, and a last step
 * fills the tables. The callbacks share ownership of that object with the caller, so it lives as
 * long as any of them.
 */
#include "shared_ui/remote_keys.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/assets.h"
#include "framework/extensions/to_text.h"
#include "services/remote/remote_key_registry.h"

namespace shared_ui {
namespace {

// One card row of one chest. The pointers to members let a single loop write to differently named
// fields. The built-in values serve twice: as the defaults given at registration and as the
// fallback when a check rejects what was read.
struct CardKeys {
  const char* possibility;
  const char* range;
  const char* rangeMax;
  float RemoteAssets::* chance;
  int RemoteAssets::* min;
  int RemoteAssets::* max;
  float defChance;
  int defMin;
  int defMax;
};

using A = RemoteAssets;
// Chest by chest (common, rare, epic), card row by row (common, rare, epic).
const CardKeys kCards[9] = {
    {"common_chest_common_card_possibility", "common_chest_common_card_range", "common_chest_common_card_range_max",
     &A::CommonChestCommonCardPossibility, &A::CommonChestCommonCardPRange, &A::CommonChestCommonCardPRangeMax, 0.8f,
     4, 6},
    {"common_chest_rare_card_possibility", "common_chest_rare_card_range", "common_chest_rare_card_range_max",
     &A::CommonChestRareCardPossibility, &A::CommonChestRareCardRange, &A::CommonChestRareCardRangeMax, 0.15f, 1, 4},
    {"common_chest_epic_card_possibility", "common_chest_epic_card_range", "common_chest_epic_card_range_max",
     &A::CommonChestEpicCardPossibility, &A::CommonChestEpicCardRange, &A::CommonChestEpicCardRangeMax, 0.05f, 1, 2},
    {"rare_chest_common_card_possibility", "rare_chest_common_card_range", "rare_chest_common_card_range_max",
     &A::RareChestCommonCardPossibility, &A::RareChestCommonCardRange, &A::RareChestCommonCardRangeMax, 0.15f, 4, 6},
    {"rare_chest_rare_card_possibility", "rare_chest_rare_card_range", "rare_chest_rare_card_range_max",
     &A::RareChestRareCardPossibility, &A::RareChestRareCardRange, &A::RareChestRareCardRangeMax, 0.7f, 2, 4},
    {"rare_chest_epic_card_possibility", "rare_chest_epic_card_range", "rare_chest_epic_card_range_max",
     &A::RareChestEpicCardPossibility, &A::RareChestEpicCardRange, &A::RareChestEpicCardRangeMax, 0.15f, 1, 2},
    {"epic_chest_common_card_possibility", "epic_chest_common_card_range", "epic_chest_common_card_range_max",
     &A::EpicChestCommonCardPossibility, &A::EpicChestCommonCardRange, &A::EpicChestCommonCardRangeMax, 0.1f, 4, 6},
    {"epic_chest_rare_card_possibility", "epic_chest_rare_card_range", "epic_chest_rare_card_range_max",
     &A::EpicChestRareCardPossibility, &A::EpicChestRareCardRange, &A::EpicChestRareCardRangeMax, 0.3f, 1, 4},
    {"epic_chest_epic_card_possibility", "epic_chest_epic_card_range", "epic_chest_epic_card_range_max",
     &A::EpicChestEpicCardPossibility, &A::EpicChestEpicCardRange, &A::EpicChestEpicCardRangeMax, 0.6f, 1, 2},
};

// Same chest order as kCards; used only in the warning text.
constexpr const char* kChestNames[3] = {"common", "rare", "epic"};

// Shares that sum to 0 would make every draw of the chest find no card: the chest keeps its
// built-in shares.
void KeepDrawableChances(RemoteAssets& a, std::size_t chest) {
  // Each chest owns three neighbouring rows, so chest 2 starts at row 6.
  const CardKeys* rows = &kCards[chest * 3];
  double sum = 0;
  for (std::size_t row = 0; row < 3; ++row) sum += a.*rows[row].chance;
  // Any positive sum is accepted, so the shares need not add up to 1. Shares of 0, 0 and 0.3 pass
  // unchanged.
  if (sum > 0) return;
  std::string builtIn;
  for (std::size_t row = 0; row < 3; ++row) {
    // All three shares are replaced together, so the chest gets its complete built-in set.
    a.*rows[row].chance = rows[row].defChance;
    builtIn += (row > 0 ? ", " : "") + framework::ToText(rows[row].defChance);
  }
  engine::log::Warning(std::string("remote: the ") + kChestNames[chest] +
                       " chest's card possibilities sum to 0 (no draw would find a card); its built-in " +
                       builtIn + " are kept");
}

// The values as read into the card tables, row by row.
void SetupCardProp(RemoteAssets& a) {
  // The second bound covers a list with fewer than three tables, such as one still empty because
  // the awake callback has not run.
  for (std::size_t chest = 0; chest < 3 && chest < a._cardProbabilitySos.size(); ++chest) {
    if (!a._cardProbabilitySos[chest]) continue;
    std::vector<shared_ui::CardProbability>& rows = a._cardProbabilitySos[chest]->cardProbability;
    for (std::size_t row = 0; row < 3; ++row) {
      // A short table is reported and left at its size; no rows are added.
      if (row >= rows.size()) {
        engine::log::Warning("remote: chest card table " + std::to_string(chest) + " has no row " +
                             std::to_string(row) + "; nothing written there");
        continue;
      }
      // The rare row of the epic chest is 2 * 3 + 1 = 7, whose built-in chance is 0.3 with counts
      // 3 at most.
      const CardKeys& k = kCards[chest * 3 + row];
      rows[row].Percentage = a.*k.chance;
      rows[row].MinCount = a.*k.min;
      rows[row].MaxCount = a.*k.max;
    }
  }
}

}  // namespace

// Sets up the callbacks and returns the object they write to, so the caller sees later remote
// values through the same pointer.
std::shared_ptr<RemoteAssets> RegisterRemoteKeys(services::RemoteKeyRegistry& keys) {
  using services::RemoteGroup;
  auto assets = std::make_shared<RemoteAssets>();

  keys.OnAwake([assets](engine::Engine& e) {
    // Tables that are already set are kept. The load order, common, rare, epic, must match kCards,
    // because SetupCardProp pairs tables and rows by position.
    if (assets->_cardProbabilitySos.empty())
      for (const char* name : {RemoteAssets::kCommonChestCardsAsset, RemoteAssets::kRareChestCardsAsset,
                               RemoteAssets::kEpicChestCardsAsset})
        assets->_cardProbabilitySos.push_back(e.assets().Load<shared_ui::CardProbabilitySO>(name));
  });

  // The callbacks keep a pointer or reference to the row itself. That holds because kCards has
  // static storage; rows in a local array would be gone when they run.
  for (const CardKeys& k : kCards) {
    keys.Float(RemoteGroup::ChestCards, k.possibility, k.defChance, services::kRemoteShare,
               [assets, &k](float v) { (*assets).*k.chance = v; });
    keys.Int(RemoteGroup::ChestCards, k.range, k.defMin, services::kRemoteNonNegative,
             [assets, &k](int v) { (*assets).*k.min = v; });
    keys.Int(RemoteGroup::ChestCards, k.rangeMax, k.defMax, services::kRemotePositive,
             [assets, &k](int v) { (*assets).*k.max = v; });
    // The two bounds arrive through separate keys, so they can only be compared in a step of their
    // own. For the common card of the common chest, 6..6 is rejected and both bounds return to
    // 4..6, which gives counts of 4 or 5.
    keys.Step(RemoteGroup::ChestCards, [assets, &k] {
      // These are references into the shared object, so the assignments below change the stored
      // values.
      int& min = (*assets).*k.min;
      int& max = (*assets).*k.max;
      if (max > min) return;
      // Counts run from min to max - 1: an empty range would name no count at all.
      engine::log::Warning(std::string("remote: '") + k.range + "'/'" + k.rangeMax + "' = " + std::to_string(min) +
                           ".." + std::to_string(max) +
                           " rejected (the bound must exceed the smallest count); keeping " +
                           std::to_string(k.defMin) + ".." + std::to_string(k.defMax));
      min = k.defMin;
      max = k.defMax;
    });
  }
  for (std::size_t chest = 0; chest < 3; ++chest)
    keys.Step(RemoteGroup::ChestCards, [assets, chest] { KeepDrawableChances(*assets, chest); });
  // Registered after the checks and in its own group, since SetupCardProp copies values as they
  // stand; copying before the checks would put rejected values into the tables.
  keys.Step(RemoteGroup::ChestCardTables, [assets] { SetupCardProp(*assets); });
  return assets;
}

}  // namespace shared_ui
