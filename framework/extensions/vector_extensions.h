#pragma once
// Vector arithmetic and angles (degrees).
#include "engine/core/math.h"

namespace framework {

class VectorExtensions {
 public:
  static engine::Vector3 Flattened(engine::Vector3 v) { return {v.x, 0, v.z}; }
  static engine::Vector3 AddX(engine::Vector3 v, float x) { return {v.x + x, v.y, v.z}; }
  static engine::Vector3 AddY(engine::Vector3 v, float y) { return {v.x, v.y + y, v.z}; }
  static engine::Vector3 AddZ(engine::Vector3 v, float z) { return {v.x, v.y, v.z + z}; }
  static engine::Vector3 Abs(engine::Vector3 v);
  static float FlatDistance(engine::Vector3 a, engine::Vector3 b);
  static float ManhattanDistance(engine::Vector3 a, engine::Vector3 b);

  // v turned by angle about the z axis.
  static engine::Vector3 ApplyRotationToVector(engine::Vector3 v, float angle);
  // v turned by the angle of vecRotation (GetAngleFromVectorFloat).
  static engine::Vector3 ApplyRotationToVector(engine::Vector3 v, engine::Vector3 vecRotation);
  // v turned by angle about the y axis.
  static engine::Vector3 ApplyRotationToVectorXZ(engine::Vector3 v, float angle);

  // atan2(y, x) of the direction in [0, 360); a direction of length up to 0.00001 gives 0.
  static float GetAngleFromVectorFloat(engine::Vector3 dir);
  // The same in the x-z plane: atan2(z, x).
  static float GetAngleFromVectorFloatXZ(engine::Vector3 dir);
  // GetAngleFromVectorFloat rounded, halves to even (so it can give 360).
  static int GetAngleFromVector(engine::Vector3 dir);
  // atan2(y, x) in (-180, 180], rounded the same way.
  static int GetAngleFromVector180(engine::Vector3 dir);
};

}  // namespace framework
