#pragma once
// Stands where the revive offer goes until that offer is in the build: a death with a life
// left is handled as a declined offer (the camp collapses and the level fails at once), and
// a death without lives collapses the camp as the offer would.
#include "battle/level_screen_hooks.h"
#include "engine/core/component.h"

namespace battle_ui {

class NoReviveOffer : public engine::Component, public battle::IReviveOffer {
 public:
  void InitReviving() override;
  void CollapseMap() override;
};

}  // namespace battle_ui
