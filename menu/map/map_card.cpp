/*
 * Copies a card's values into its view, skipping parts that are not set.
 */
#include "menu/map/map_card.h"

namespace menu {

void MapCard::UpdateCardProperties(const std::string& mapName, const std::string& mapDesc,
                                   const std::string& mapSprite, bool unlocked) {
  if (auto* t = mapNameLabel.Get()) t->SetText(mapName);
  if (auto* t = mapDescLabel.Get()) t->SetText(mapDesc);
  if (auto* i = mapImage.Get()) i->SetSprite(mapSprite);
  // The flag is inverted: an unlocked card switches the lock object off.
  if (auto* lock = mapLock.Get()) lock->SetActive(!unlocked);
}

}  // namespace menu
