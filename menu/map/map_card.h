#pragma once
// The view of one map card: its title, text, picture and lock.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace menu {

class MapCard : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> mapNameLabel;
  engine::Ref<engine::ui::Text> mapDescLabel;
  engine::Ref<engine::ui::Image> mapImage;
  engine::Ref<engine::GameObject> mapLock;

  // The lock shows exactly when the card is locked.
  void UpdateCardProperties(const std::string& mapName, const std::string& mapDesc, const std::string& mapSprite,
                            bool unlocked);
};

}  // namespace menu
