#pragma once
// A control that runs its click listeners when pressed and released over it, while it is
// interactable (its own flag and the canvas groups above it).
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<> onClick;

  void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine::ui
