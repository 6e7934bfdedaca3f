/*
 * Gathers forces between steps and turns them into velocity and position when Integrate runs,
 * which empties both accumulators each time. Enabling registers the body with the physics system
 * and disabling removes it.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/physics/physics_system.h"

namespace engine {

namespace {
int g_bodies = 0;
}

Rigidbody::Rigidbody() { ++g_bodies; }
Rigidbody::~Rigidbody() { --g_bodies; }
int Rigidbody::Count() { return g_bodies; }

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  float m = mass > kEpsilon ? mass : 1.f;
  switch (mode) {
    case ForceMode::Force: pendingAcceleration_ += force / m; break;
    case ForceMode::Acceleration: pendingAcceleration_ += force; break;
    case ForceMode::Impulse: pendingVelocity_ += force / m; break;
    case ForceMode::VelocityChange: pendingVelocity_ += force; break;
  }
}

void Rigidbody::Integrate(float dt, const PhysicsSystem& world) {
  // Forces queued while kinematic are dropped, so they can't burst out once the flag is cleared.
  if (isKinematic) {
    pendingAcceleration_ = pendingVelocity_ = {};
    return;
  }
  Vector3 a = pendingAcceleration_;
  if (useGravity) a += world.gravity;
  velocity += pendingVelocity_ + a * dt;
  pendingAcceleration_ = pendingVelocity_ = {};
  // The clamp keeps strong drag from reversing the motion: drag 100 at dt 0.02 gives 1 - 2, raised
  // to 0.
  if (drag > 0) velocity *= std::max(0.f, 1.f - drag * dt);
  if (velocity.SqrMagnitude() < 1e-12f) return;
  Vector3 p = transform().position() + velocity * dt;
  if (world.groundPlane && p.y < world.groundHeight) {
    p.y = world.groundHeight;
    if (velocity.y < 0) velocity.y = 0;
  }
  transform().SetPosition(p);
}

void Rigidbody::OnEnable() { PhysicsSystem::Of(engine()).Register(*this); }

void Rigidbody::OnDisable() {
  // Unlike Of, this lookup doesn't create the system just to leave it.
  if (auto* s = engine().GetSystem<PhysicsSystem>()) s->Unregister(*this);
}

}  // namespace engine
