#pragma once
// Development scene helpers: cycle the weapon models one at a time, and show a critical
// floating number above the camp. Both are meant for the test scene's buttons.
#include <vector>

#include "engine/anim/material.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace devtools {

class Test : public engine::Component {
 public:
  static constexpr float kNumberPower = 200;

  engine::MaterialPtr m;                                   // data
  std::vector<engine::MaterialPtr> tempMat;                // data
  std::vector<engine::Ref<engine::GameObject>> weaponList;
  int index = 0;
  engine::Ref<engine::ui::Text> worldText;                 // no code reads it

  // Hides the shown model and shows the next one (an empty list does nothing).
  void ChangeNextWeapon();
  // A critical hit's number of power 200, in green, at (0, 5, 0).
  void TestMat();
};

}  // namespace devtools
