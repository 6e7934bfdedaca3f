/*
 * Releases leftover pauses on opening, then fills the carousel with one view per record and
 * registers the views with MapLevelManager.
 */
#include "menu/map/map_card_swipe.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "menu/map/map_card.h"
#include "menu/map/map_level_manager.h"

namespace menu {

// The menu runs whatever the level left held.
void MapCardSwipe::Awake() { engine().ReleaseScenePauses(); }

// Runs in Start because the lock state shown here is written to the records by
// MapCardInitializer::Awake.
void MapCardSwipe::Start() {
  if (!mapCardManager || !mapCardTemplate || !mapCardParent) {
    engine::log::Error("MapCardSwipe: no card list, template or parent; the map shows no cards");
    return;
  }
  MapLevelManager* levels = MapLevelManager::Instance();
  int index = 0;
  for (const auto& card : mapCardManager->mapCardList) {
    engine::GameObject& view =
        engine().Instantiate(mapCardTemplate, mapCardParent.Get(), "MapCard_" + std::to_string(index++));
    MapCard* mapCard = view.GetComponent<MapCard>();
    // The view already exists at this point, so a null record still takes a page but stays blank.
    if (!mapCard || !card) continue;
    mapCard->UpdateCardProperties(card->Name, card->Description, card->MapImage, card->IsUnlocked);
    if (levels) levels->AddMapCard(mapCard);
  }
}

}  // namespace menu
