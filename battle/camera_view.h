#pragma once
// Whether a world point is inside the main camera's view: viewport point strictly inside
// 0..1 on both axes and in front of the camera. False with no main camera.
#include "engine/core/math.h"

namespace engine {
class Camera;
class Engine;
}  // namespace engine

namespace battle {

bool IsInsideCamera(const engine::Camera& camera, engine::Vector3 position);
bool IsInsideMainCamera(engine::Engine& engine, engine::Vector3 position);

}  // namespace battle
