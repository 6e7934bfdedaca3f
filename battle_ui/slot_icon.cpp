/*
 * Writes a slot's face; both writers skip a missing image, and Start leaves a slot that a skill
 * already holds alone.
 */
#include "battle_ui/slot_icon.h"

#include "engine/ui/image.h"

namespace battle_ui {

void SlotIcon::Start() {
  if (IsOccupied) return;
  if (auto* fill = cooldownImage.Get()) fill->SetFillAmount(0);
  if (auto* icon = skillIcon.Get()) icon->SetSprite("");
}

void SlotIcon::SetCooldownFill(float fill) {
  if (auto* image = cooldownImage.Get()) image->SetFillAmount(fill);
}

}  // namespace battle_ui
