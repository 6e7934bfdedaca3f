#pragma once
#include <cstdint>

#include "engine/physics/collider.h"

namespace engine {

enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

// A sphere of `radius` swept along the local axis `direction`; `height` includes both caps.
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2;
  CapsuleDirection direction = CapsuleDirection::Y;
  Shape WorldShape() const override;

  // The world shape of a capsule with these values on a transform (the character controller
  // uses it too).
  static CapsuleShape Build(const Transform& t, Vector3 center, float radius, float height, CapsuleDirection dir);

 private:
  // The last world shape, given again while the placement and values stay the same.
  mutable CapsuleShape kept_{};
  mutable std::uint64_t keptStamp_ = 0;
  mutable Vector3 keptCenter_;
  mutable float keptRadius_ = 0, keptHeight_ = 0;
  mutable CapsuleDirection keptDirection_ = CapsuleDirection::Y;
};

}  // namespace engine
