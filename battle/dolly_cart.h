#pragma once
// One cart on the camp path. Its engine path cart (normalised units on the patrol's path)
// holds the position and speed the patrol reads and writes.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class PathCart;
}

namespace battle {

class Guardian;

class DollyCart : public engine::Component {
 public:
  // The guardian riding the cart; empty while a new fellow still walks to it.
  engine::Ref<Guardian> AttachedGuardian;
  // Own distance behind the cart ahead, used only while merging.
  float Interval = 0;

  engine::PathCart* Cart();
  // Normalised position along the path, and moving it (placed at once).
  float Position();
  void SetPosition(float position);
  // Where the cart stands in the world.
  engine::Vector3 CartPosition() const;

 private:
  engine::Ref<engine::PathCart> _cart;
};

}  // namespace battle
