#pragma once
// The face of a skill slot: the obtained skill's icon and, for a cooldown skill, a fill image
// showing the share of its period that is left.
#include "battle/skills/skill_slots.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine::ui {
class Image;
}

namespace battle_ui {

class SlotIcon : public engine::Component, public battle::ISkillSlotIcon {
 public:
  engine::Ref<engine::ui::Image> skillIcon;
  engine::Ref<engine::ui::Image> cooldownImage;
  bool IsOccupied = false;

  // Empty face (no fill, no sprite), unless a skill took the slot before this first frame.
  void Start() override;
  void SetCooldownFill(float fill) override;
};

}  // namespace battle_ui
