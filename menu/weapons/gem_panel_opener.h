#pragma once
// On a card's full-blueprint and disabled buttons: a press short of blueprints says how many
// are missing; otherwise (short of gems) it opens the gem offer popup.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"

namespace menu {

class WeaponStore;

class GemPanelOpener : public engine::Component, public engine::ui::IPointerDownHandler {
 public:
  engine::Ref<WeaponStore> weaponStore;

  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OpenGemPanel();
  // "You need {0} cards to {1}!" with the missing count and "upgrade" or "unlock".
  void BlueprintWarning(int neededBlueprintCount, bool unlocked);
};

}  // namespace menu
