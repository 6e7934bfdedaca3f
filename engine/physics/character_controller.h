#pragma once
// A walking body: Move(delta) displaces it and keeps its feet on the ground plane (the
// physics ground height, or its own when set); isGrounded reports feet on the ground after
// the last move. It is an upright capsule for the trigger events (not a trigger itself).
#include <cstdint>
#include <optional>

#include "engine/physics/collider.h"

namespace engine {

enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };

class CharacterController : public Collider {
 public:
  float height = 2;
  float radius = 0.5f;
  float skinWidth = 0.08f;
  std::optional<float> groundHeight;  // empty: the physics ground plane

  // Refused (logged) while the controller is disabled or its object inactive.
  CollisionFlags Move(Vector3 motion);
  // Horizontal speed per second, with gravity of its own while in the air.
  CollisionFlags SimpleMove(Vector3 speed);
  bool isGrounded() const { return grounded_; }
  Vector3 velocity() const { return velocity_; }

  Shape WorldShape() const override;

 private:
  float Ground() const;
  bool grounded_ = false;
  Vector3 velocity_{};
  float fallSpeed_ = 0;
  // The last world shape, given again while the placement and values stay the same.
  mutable CapsuleShape kept_{};
  mutable std::uint64_t keptStamp_ = 0;
  mutable Vector3 keptCenter_;
  mutable float keptRadius_ = 0, keptHeight_ = 0;
};

}  // namespace engine
