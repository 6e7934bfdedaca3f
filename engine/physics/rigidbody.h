#pragma once
// A body: gathers the colliders on its object and its children into one participant of the
// trigger events, and, unless kinematic, moves by its velocity under gravity each physics
// step (resting on the ground plane when there is one). Bodies moved by code or by a parent
// should be kinematic.
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace engine {

class PhysicsSystem;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;
  // How many bodies exist (in any engine): while none does, a collider needs no parent walk
  // to learn that it has none.
  static int Count();

  bool isKinematic = false;
  bool useGravity = true;
  float mass = 1;
  float drag = 0;  // velocity lost per second, as a fraction
  Vector3 velocity{};

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void MovePosition(Vector3 p) { transform().SetPosition(p); }
  Vector3 position() const { return transform().position(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsSystem;
  void Integrate(float dt, const PhysicsSystem& world);
  Vector3 pendingAcceleration_{};  // from forces, used up by the next step
  Vector3 pendingVelocity_{};      // from impulses
  int registryIndex_ = -1;
};

}  // namespace engine
