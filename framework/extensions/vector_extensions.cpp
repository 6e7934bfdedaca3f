/*
 * Computes distances, rotations and direction angles for vectors, in degrees. The angle functions
 * normalise the direction, take atan2 and, except for the signed variant, pass the result through
 * Wrap360. Rotating by a vector first turns that vector into an angle, so only its x-y direction
 * matters.
 */
#include "framework/extensions/vector_extensions.h"

#include <cmath>

namespace framework {
using engine::Vector3;

namespace {
// Into [0, 360): a tiny negative angle plus 360 can round to 360 in floats.
float Wrap360(float a) {
  // One turn is enough because atan2 gives -180 to 180. For -0.000001 the sum rounds to 360, and
  // the second test brings it to 0.
  if (a < 0) a += 360;
  if (a >= 360) a -= 360;
  return a;
}
}  // namespace

Vector3 VectorExtensions::Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

float VectorExtensions::FlatDistance(Vector3 a, Vector3 b) {
  float dx = a.x - b.x, dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

float VectorExtensions::ManhattanDistance(Vector3 a, Vector3 b) {
  return std::fabs(a.x - b.x) + std::fabs(a.y - b.y) + std::fabs(a.z - b.z);
}

Vector3 VectorExtensions::ApplyRotationToVector(Vector3 v, float angle) {
  return engine::Quaternion::Euler(0, 0, angle) * v;
}

Vector3 VectorExtensions::ApplyRotationToVector(Vector3 v, Vector3 vecRotation) {
  return ApplyRotationToVector(v, GetAngleFromVectorFloat(vecRotation));
}

// Runs against GetAngleFromVectorFloatXZ: +z, at angle 90 there, turned by 90 lands on +x, at
// angle 0.
Vector3 VectorExtensions::ApplyRotationToVectorXZ(Vector3 v, float angle) {
  return engine::Quaternion::Euler(0, angle, 0) * v;
}

float VectorExtensions::GetAngleFromVectorFloat(Vector3 dir) {
  Vector3 n = dir.Normalized();
  return Wrap360(std::atan2(n.y, n.x) * engine::kRad2Deg);
}

float VectorExtensions::GetAngleFromVectorFloatXZ(Vector3 dir) {
  Vector3 n = dir.Normalized();
  return Wrap360(std::atan2(n.z, n.x) * engine::kRad2Deg);
}

int VectorExtensions::GetAngleFromVector(Vector3 dir) {
  // Rounding comes after wrapping, so 359.994 ends as 360, not 0.
  return static_cast<int>(engine::math::RoundHalfEven(GetAngleFromVectorFloat(dir)));
}

int VectorExtensions::GetAngleFromVector180(Vector3 dir) {
  Vector3 n = dir.Normalized();
  return static_cast<int>(engine::math::RoundHalfEven(std::atan2(n.y, n.x) * engine::kRad2Deg));
}

}  // namespace framework
