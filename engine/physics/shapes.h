#pragma once
// World-space trigger shapes and exact overlap tests between them:
//   sphere/sphere, sphere/box, sphere/capsule, capsule/capsule: closest-point distances;
//   box/box: separating-axis test on oriented boxes (15 axes);
//   capsule/box: the distance from the capsule's segment to the box, minimised along the
//   segment (it is convex there), against the capsule's radius.
#include <optional>
#include <variant>

#include "engine/core/math.h"
#include "engine/physics/ray.h"

namespace engine {

struct Aabb {
  Vector3 min, max;
  bool Overlaps(const Aabb& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
           max.z >= o.min.z;
  }
  Vector3 center() const { return (min + max) * 0.5f; }
  Vector3 size() const { return max - min; }
};

struct SphereShape {
  Vector3 center;
  float radius = 0.5f;
};

// An oriented box: centre, three unit axes and the half size along each.
struct BoxShape {
  Vector3 center;
  Vector3 axis[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
  Vector3 half{0.5f, 0.5f, 0.5f};
};

// A sphere swept along the segment a..b.
struct CapsuleShape {
  Vector3 a, b;
  float radius = 0.5f;
};

using Shape = std::variant<SphereShape, BoxShape, CapsuleShape>;

namespace shapes {

Aabb Bounds(const Shape& s);
bool Overlap(const Shape& a, const Shape& b);

Vector3 ClosestPointOnBox(const BoxShape& box, Vector3 p);
Vector3 ClosestPointOnSegment(Vector3 a, Vector3 b, Vector3 p);
float SegmentSegmentDistanceSq(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2);
float SegmentBoxDistanceSq(Vector3 a, Vector3 b, const BoxShape& box);

// Distance along the ray to the first surface point within maxDistance (a ray starting
// inside a shape hits at 0), with the surface normal there.
std::optional<float> Raycast(const Shape& s, const Ray& ray, float maxDistance, Vector3* normal);

}  // namespace shapes
}  // namespace engine
