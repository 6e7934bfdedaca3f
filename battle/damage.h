#pragma once
// The hit record every source of harm hands to an enemy: weapons, skills, status effects, traps.
#include "engine/core/math.h"

namespace battle {

struct Damage {
  float DamagePower = 0;   // subtracted from the enemy's health
  bool IsCritical = false; // floating numbers show it larger and bold
  engine::Color Color = engine::Color::white();  // colour of the floating number
};

}  // namespace battle
