#pragma once
// Makes the map's card views: one per card asset, in list order, under mapCardParent, each
// registered with the MapLevelManager.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "menu/map/map_card_so.h"

namespace menu {

class MapCardSwipe : public engine::Component {
 public:
  std::shared_ptr<MapCardManagerSO> mapCardManager;
  engine::Prefab mapCardTemplate;  // builds one card view (an object with a MapCard)
  engine::Ref<engine::GameObject> mapCardParent;

  void Awake() override;  // the menu runs on game time at normal speed
  void Start() override;
};

}  // namespace menu
