#pragma once
// The map's scene singleton: the card views made for this opening of the menu, and the debug
// unlock of every level.
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "framework/core/singleton.h"
#include "menu/map/map_card.h"
#include "menu/map/map_card_so.h"

namespace menu {

class MapLevelManager : public framework::Singleton<MapLevelManager> {
 public:
  std::shared_ptr<MapCardManagerSO> mapCardManagerSo;
  std::vector<engine::Ref<MapCard>> mapCardList;

  void Awake() override { mapCardList.clear(); }
  void AddMapCard(MapCard* mapCard);
  // Every card with both a view and an asset unlocked and shown so; "Map_Level" = n - 2.
  void UnlockAllLevels();
};

}  // namespace menu
