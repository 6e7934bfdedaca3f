#pragma once
// Opens the map: unlocks the card of a level just won (once the menu guidance is over),
// applies "Map_Level" to the card assets and opens the carousel on the last unlocked card.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_snap.h"
#include "framework/core/value_so.h"
#include "menu/map/map_card_so.h"

namespace menu {

class MapCardInitializer : public engine::Component {
 public:
  engine::Ref<engine::ui::ScrollSnap> scrollSnap;
  std::shared_ptr<MapCardManagerSO> mapCardManagerSo;
  std::shared_ptr<framework::IntSO> currentLevelIndex;  // the selected card, shared by the map

  void Awake() override;
  // Cards 0..n-2 unlocked up to "Map_Level"; the closing card always; the selection there.
  void InitMaps();
};

}  // namespace menu
