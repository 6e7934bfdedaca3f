/*
 * Projects the point to viewport space and tests it there; the z test is needed because a point
 * behind the camera can still project inside 0..1.
 */
#include "battle/camera_view.h"

#include "engine/core/engine.h"
#include "engine/path/camera.h"

namespace battle {

bool IsInsideCamera(const engine::Camera& camera, engine::Vector3 position) {
  engine::Vector3 v = camera.WorldToViewportPoint(position);
  return v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1 && v.z > 0;
}

bool IsInsideMainCamera(engine::Engine& engine, engine::Vector3 position) {
  engine::Camera* camera = engine::Camera::main(engine);
  return camera && IsInsideCamera(*camera, position);
}

}  // namespace battle
