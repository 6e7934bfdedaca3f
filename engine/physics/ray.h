#pragma once
// A ray and what a ray cast reports.
#include "engine/core/math.h"

namespace engine {

class Collider;

struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};  // unit length
  Ray() = default;
  Ray(Vector3 o, Vector3 d) : origin(o), direction(d.Normalized()) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  Collider* collider = nullptr;  // null for the ground plane
};

}  // namespace engine
