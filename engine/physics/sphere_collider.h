#pragma once
#include <cstdint>

#include "engine/physics/collider.h"

namespace engine {

// Radius scaled by the largest axis of the object's scale.
class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
  Shape WorldShape() const override;

 private:
  // The last world shape, given again while the placement, centre and radius stay the same.
  mutable SphereShape kept_{};
  mutable std::uint64_t keptStamp_ = 0;
  mutable Vector3 keptCenter_;
  mutable float keptRadius_ = 0;
};

}  // namespace engine
