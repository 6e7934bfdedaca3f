/*
 * Changes transforms and the objects below them. The coordinate setters copy the world position,
 * change one part and write it back; the child helpers go through the transform's game object,
 * which owns the list of children.
 */
#include "framework/extensions/transform_extensions.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace framework {
using engine::Transform;
using engine::Vector3;

Vector3 TransformExtensions::ChangeX(Transform& transform, float x) {
  Vector3 p = transform.position();
  p.x = x;
  transform.SetPosition(p);
  return p;
}

Vector3 TransformExtensions::ChangeY(Transform& transform, float y) {
  Vector3 p = transform.position();
  p.y = y;
  transform.SetPosition(p);
  return p;
}

Vector3 TransformExtensions::ChangeZ(Transform& transform, float z) {
  Vector3 p = transform.position();
  p.z = z;
  transform.SetPosition(p);
  return p;
}

// An empty ignore list spares no child.
void TransformExtensions::DestroyChildren(Transform& parent) { DestroyChildren(parent, {}); }

void TransformExtensions::DestroyChildren(Transform& parent, const std::vector<std::string>& ignoreArr) {
  engine::GameObject& owner = parent.gameObject();
  // Only direct children are compared by name. The loop can walk the live list because Destroy
  // takes effect at the end of the frame.
  for (const auto& child : owner.children())
    if (std::find(ignoreArr.begin(), ignoreArr.end(), child->name()) == ignoreArr.end())
      owner.engine().Destroy(child.get());
}

void TransformExtensions::SetAllChildrenLayer(Transform& parent, int layer) {
  engine::GameObject& owner = parent.gameObject();
  owner.SetLayer(layer);
  // Each call sets its own object's layer first, so the recursion ends at objects without
  // children.
  for (const auto& child : owner.children()) SetAllChildrenLayer(child->transform(), layer);
}

void TransformExtensions::ResetTransformation(Transform& transform) {
  // World position, so under a moved parent the local position becomes non-zero.
  transform.SetPosition(Vector3::zero());
  transform.SetLocalRotation(engine::Quaternion::identity());
  transform.SetLocalScale(Vector3::one());
}

}  // namespace framework
