#pragma once
#include "engine/physics/collider.h"

namespace engine {

// An oriented box: it turns with its object and scales per axis.
class BoxCollider : public Collider {
 public:
  Vector3 size{1, 1, 1};
  Shape WorldShape() const override;
};

}  // namespace engine
