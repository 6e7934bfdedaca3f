#pragma once
#include "engine/physics/collider.h"

namespace engine {

// Radius scaled by the largest axis of the object's scale.
class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
  Shape WorldShape() const override;
};

}  // namespace engine
