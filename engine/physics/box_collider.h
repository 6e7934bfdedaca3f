#pragma once
#include <cstdint>

#include "engine/physics/collider.h"

namespace engine {

// An oriented box: it turns with its object and scales per axis.
class BoxCollider : public Collider {
 public:
  Vector3 size{1, 1, 1};
  Shape WorldShape() const override;

 private:
  // The last world shape, given again while the placement, centre and size stay the same
  // (most boxes are fences and props that never move).
  mutable Shape kept_;
  mutable std::uint64_t keptStamp_ = 0;
  mutable Vector3 keptCenter_, keptSize_;
};

}  // namespace engine
