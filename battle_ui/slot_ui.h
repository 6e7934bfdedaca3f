#pragma once
// The level screen's holder of the skill slots.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace battle_ui {

class SlotManager;

class SlotUI : public engine::Component {
 public:
  engine::Ref<battle_ui::SlotManager> SlotManager;  // scene
};

}  // namespace battle_ui
