// World shapes of the three collider kinds.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"

namespace engine {

namespace {
// The sign of a mirrored scale is dropped, so sizes built from it stay positive.
Vector3 AbsScale(const Transform& t) {
  Vector3 s = t.lossyScale();
  return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}
// Bits are compared, not values: a NaN matches itself and so does not force a rebuild on each
// call, while 0 and -0 differ and cost one extra rebuild.
bool SameBits(const Vector3& a, const Vector3& b) { return std::memcmp(&a, &b, sizeof(Vector3)) == 0; }
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof(float)) == 0; }
}  // namespace

Shape SphereCollider::WorldShape() const {
  const Transform& t = transform();
  const std::uint64_t stamp = t.placementStamp();
  // The stamp is the transform's. Radius is a plain field that can be written without touching the
  // transform, so it and the centre are checked separately.
  if (stamp == keptStamp_ && SameBits(center, keptCenter_) && SameBits(radius, keptRadius_)) return kept_;
  Vector3 s = AbsScale(t);
  kept_ = SphereShape{t.TransformPoint(center), std::fabs(radius) * std::max({s.x, s.y, s.z})};
  keptStamp_ = stamp;
  ShapeRebuilt();
  keptCenter_ = center;
  keptRadius_ = radius;
  return kept_;
}

Shape BoxCollider::WorldShape() const {
  const Transform& t = transform();
  const std::uint64_t stamp = t.placementStamp();
  if (stamp == keptStamp_ && SameBits(center, keptCenter_) && SameBits(size, keptSize_)) return kept_;
  Quaternion q = t.rotation();
  Vector3 s = AbsScale(t);
  BoxShape b;
  b.center = t.TransformPoint(center);
  b.axis[0] = q * Vector3::right();
  b.axis[1] = q * Vector3::up();
  b.axis[2] = q * Vector3::forward();
  // Half extents along the box's own axes: a size of 2 under a scale of 3 gives 3.
  b.half = {std::fabs(size.x) * s.x * 0.5f, std::fabs(size.y) * s.y * 0.5f, std::fabs(size.z) * s.z * 0.5f};
  kept_ = b;
  keptStamp_ = stamp;
  ShapeRebuilt();
  keptCenter_ = center;
  keptSize_ = size;
  return b;
}

CapsuleShape CapsuleCollider::Build(const Transform& t, Vector3 c, float r, float h, CapsuleDirection dir) {
  Vector3 s = AbsScale(t);
  int d = static_cast<int>(dir);
  float along = (&s.x)[d];
  // The larger of the two scales across the axis; for y (1) the modulo picks indices 2 and 0.
  float across = std::max((&s.x)[(d + 1) % 3], (&s.x)[(d + 2) % 3]);
  float wr = std::fabs(r) * across;
  // Height includes both round ends, so the radius comes off each half: radius 0.5, height 2 and
  // scale (1, 3, 2) along y give wr 1 and half 2. A height below the diameter stops at 0, which
  // leaves a sphere.
  float half = std::max(0.f, std::fabs(h) * along * 0.5f - wr);
  Vector3 axisLocal = d == 0 ? Vector3::right() : d == 1 ? Vector3::up() : Vector3::forward();
  Vector3 axis = t.rotation() * axisLocal;
  Vector3 mid = t.TransformPoint(c);
  return {mid - axis * half, mid + axis * half, wr};
}

Shape CapsuleCollider::WorldShape() const {
  const Transform& t = transform();
  const std::uint64_t stamp = t.placementStamp();
  if (stamp == keptStamp_ && SameBits(center, keptCenter_) && SameBits(radius, keptRadius_) &&
      SameBits(height, keptHeight_) && direction == keptDirection_)
    return kept_;
  kept_ = Build(t, center, radius, height, direction);
  keptStamp_ = stamp;
  ShapeRebuilt();
  keptCenter_ = center;
  keptRadius_ = radius;
  keptHeight_ = height;
  keptDirection_ = direction;
  return kept_;
}

}  // namespace engine
