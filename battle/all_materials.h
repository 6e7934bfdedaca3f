#pragma once
// The status materials of one enemy, in effect order.
#include "engine/anim/material.h"

namespace battle {

struct AllMaterials {
  engine::MaterialPtr Posion;  // poison
  engine::MaterialPtr Shock;
  engine::MaterialPtr Fire;
  engine::MaterialPtr Freeze;
  engine::MaterialPtr Stun;
};

}  // namespace battle
