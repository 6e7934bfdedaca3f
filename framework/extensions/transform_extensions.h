#pragma once
// Transform helpers. (No clone: the engine builds objects from builder functions and has no
// copy of a live object; instantiate the object's prefab instead.)
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Transform;
}

namespace framework {

class TransformExtensions {
 public:
  // Set one coordinate of the world position; return the new position.
  static engine::Vector3 ChangeX(engine::Transform& transform, float x);
  static engine::Vector3 ChangeY(engine::Transform& transform, float y);
  static engine::Vector3 ChangeZ(engine::Transform& transform, float z);
  // Destroys (at the end of the frame) every child, or every child not named in ignoreArr.
  static void DestroyChildren(engine::Transform& parent);
  static void DestroyChildren(engine::Transform& parent, const std::vector<std::string>& ignoreArr);
  // The layer of the object and of all its descendants.
  static void SetAllChildrenLayer(engine::Transform& parent, int layer);
  // World position at the origin, no local rotation, local scale 1.
  static void ResetTransformation(engine::Transform& transform);
};

}  // namespace framework
