#pragma once
// Base of the trigger shapes. A collider counts for its own object and, when a Rigidbody sits
// on it or on an ancestor, for that body's object too: the body gathers its children's
// colliders, and colliders of one body never pair with each other. A subclass that overrides
// OnEnable or OnDisable calls these as well: they register the collider with the physics.
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/physics/shapes.h"

namespace engine {

class Rigidbody;
class PhysicsSystem;

class Collider : public Component {
 public:
  Vector3 center{};  // local offset of the shape
  bool isTrigger = false;

  // The shape as it stands in the world now (position, rotation and scale of the object).
  virtual Shape WorldShape() const = 0;
  Aabb bounds() const { return shapes::Bounds(WorldShape()); }
  bool Overlaps(const Collider& other) const { return shapes::Overlap(WorldShape(), other.WorldShape()); }

  Rigidbody* attachedRigidbody() const;
  int layer() const;
  // Takes part in physics: enabled, on an active object, not being destroyed.
  bool Live() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // A collider that keeps its world shape calls this whenever it builds it anew.
  void ShapeRebuilt() const;

 private:
  friend class PhysicsSystem;
  int registryIndex_ = -1;
  mutable std::uint64_t shapeVersion_ = 0;  // 0: not kept, so never the same as before
  std::uint64_t sweptVersion_ = 0;          // the version the last step saw
  std::uint64_t enableSerial_ = 0;  // a new value each time it is switched on
};

}  // namespace engine
