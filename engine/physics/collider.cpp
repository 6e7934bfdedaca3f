/*
 * Ties a collider's enabled state to the physics registry and supplies the two counters by which a
 * step sees that a collider was switched on again or its shape rebuilt.
 */
#include "engine/physics/collider.h"

#include "engine/core/engine.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {
std::uint64_t g_serial = 0;
std::uint64_t g_shapeVersion = 0;
}  // namespace

void Collider::ShapeRebuilt() const { shapeVersion_ = ++g_shapeVersion; }

Rigidbody* Collider::attachedRigidbody() const {
  return Rigidbody::Count() > 0 ? gameObject().GetComponentInParent<Rigidbody>() : nullptr;
}

int Collider::layer() const { return gameObject().layer(); }

bool Collider::Live() const {
  if (!isActiveAndEnabled()) return false;
  // An ancestor waiting for destruction rules the collider out as well.
  for (const GameObject* g = &gameObject(); g; g = g->parent())
    if (g->destroyPending()) return false;
  return true;
}

void Collider::OnEnable() {
  enableSerial_ = ++g_serial;
  PhysicsSystem::Of(engine()).Register(*this);
}

void Collider::OnDisable() {
  if (auto* s = engine().GetSystem<PhysicsSystem>()) s->Unregister(*this);
}

}  // namespace engine
