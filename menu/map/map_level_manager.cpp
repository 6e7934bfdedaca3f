/*
 * Keeps the card views in the order they are registered, and unlocks records, views and saved
 * progress together.
 */
#include "menu/map/map_level_manager.h"

#include <algorithm>

#include "framework/saving/last_unlocked_map_index_saver.h"

namespace menu {

void MapLevelManager::AddMapCard(MapCard* mapCard) {
  if (mapCard) mapCardList.emplace_back(mapCard);
}

void MapLevelManager::UnlockAllLevels() {
  if (!mapCardManagerSo) return;
  auto& cards = mapCardManagerSo->mapCardList;
  // The lists can differ in length, so only indexes present in both are touched.
  const std::size_t count = std::min(mapCardList.size(), cards.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (!cards[i]) continue;
    cards[i]->IsUnlocked = true;
    if (MapCard* view = mapCardList[i].Get())
      view->UpdateCardProperties(cards[i]->Name, cards[i]->Description, cards[i]->MapImage, true);
  }
  // The last card before the closing one: 6 cards save index 4.
  framework::LastUnlockedMapIndexSaver::Save(mapCardManagerSo->Count() - 2);
}

}  // namespace menu
