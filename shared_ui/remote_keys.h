#pragma once
// The shared interface's remote keys: the chance and count range of each chest's card rows,
// and the chest card tables (data assets) the remote reader writes them into.
#include <memory>
#include <vector>

#include "shared_ui/chests/card_probability_so.h"

namespace services {
class RemoteKeyRegistry;
}

namespace shared_ui {

// What one reader holds and writes: the values as read, and the card tables (its scene
// setting, taken from the built-in assets in the reader's Awake when the scene left it empty).
struct RemoteAssets {
  static constexpr const char* kCommonChestCardsAsset = "chests/common_chest_cards";
  static constexpr const char* kRareChestCardsAsset = "chests/rare_chest_cards";
  static constexpr const char* kEpicChestCardsAsset = "chests/epic_chest_cards";

  std::vector<std::shared_ptr<shared_ui::CardProbabilitySO>> _cardProbabilitySos;  // common, rare, epic chest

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
};

// Registers the card keys and the card tables; the registry keeps them alive with the reader.
std::shared_ptr<RemoteAssets> RegisterRemoteKeys(services::RemoteKeyRegistry& keys);

}  // namespace shared_ui
