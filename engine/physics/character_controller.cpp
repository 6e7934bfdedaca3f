/*
 * Moves a capsule by a given step and holds its feet on a flat ground height; Move looks at no
 * other collider. SimpleMove turns a speed into such a step and adds a fall speed, relying on the
 * grounded flag the last Move left.
 */
#include "engine/physics/character_controller.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_system.h"

namespace engine {

float CharacterController::Ground() const {
  if (groundHeight) return *groundHeight;
  auto* s = engine().GetSystem<PhysicsSystem>();
  if (!s) return 0;
  // Minus infinity stands for no ground: Move's finite test then skips the clamp.
  return s->groundPlane ? s->groundHeight : -std::numeric_limits<float>::infinity();
}

CollisionFlags CharacterController::Move(Vector3 motion) {
  if (!isActiveAndEnabled()) {
    log::Warning("CharacterController.Move called on an inactive controller", name());
    return CollisionFlags::None;
  }
  Transform& t = transform();
  Vector3 before = t.position();
  Vector3 p = before + motion;
  // Feet: the bottom of the capsule, in world height.
  float scaleY = std::fabs(t.lossyScale().y);
  // With center.y 0, height 2 and scale 1 this is -1, so on ground 0 the object rests at y 1.
  float footOffset = center.y * scaleY - height * scaleY * 0.5f;
  float ground = Ground();
  CollisionFlags flags = CollisionFlags::None;
  grounded_ = false;
  if (std::isfinite(ground)) {
    float foot = p.y + footOffset;
    if (foot < ground) {
      p.y = ground - footOffset;
      flags = CollisionFlags::Below;
      grounded_ = true;
    } else if (foot <= ground + skinWidth && motion.y <= 0) {
      // Near enough to stand: p.y is kept, and rising motion is left out so a jump can leave the
      // ground.
      flags = CollisionFlags::Below;
      grounded_ = true;
    }
  }
  t.SetPosition(p);
  float dt = engine().time().deltaTime;
  velocity_ = dt > 0 ? (p - before) / dt : Vector3{};
  return flags;
}

CollisionFlags CharacterController::SimpleMove(Vector3 speed) {
  float dt = engine().time().deltaTime;
  auto* s = engine().GetSystem<PhysicsSystem>();
  float g = s ? s->gravity.y : -9.81f;
  // Uses the flag from the previous Move; speed.y is ignored.
  fallSpeed_ = grounded_ ? 0.f : fallSpeed_ + g * dt;
  auto flags = Move({speed.x * dt, fallSpeed_ * dt, speed.z * dt});
  if (grounded_) fallSpeed_ = 0;
  return flags;
}

Shape CharacterController::WorldShape() const {
  const Transform& t = transform();
  const std::uint64_t stamp = t.placementStamp();
  // Compares bits, so an unchanged NaN still matches, while 0 against -0 merely causes a rebuild.
  auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; };
  if (stamp == keptStamp_ && same(center, keptCenter_) && same(radius, keptRadius_) && same(height, keptHeight_))
    return kept_;
  kept_ = CapsuleCollider::Build(t, center, radius, height, CapsuleDirection::Y);
  keptStamp_ = stamp;
  ShapeRebuilt();
  keptCenter_ = center;
  keptRadius_ = radius;
  keptHeight_ = height;
  return kept_;
}

}  // namespace engine
