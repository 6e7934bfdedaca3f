#pragma once
// Where the world is seen from: the main camera's position, rotation and lens, or the looks'
// view when the scene has none. Projects the way Camera does, to screen pixels with the
// origin at the lower left.
#include <optional>

#include "engine/core/math.h"

namespace engine {
class Engine;
}

namespace engine::render {

struct LookBook;

struct View {
  Vector3 position;
  Quaternion rotation;
  float fieldOfView = 60;
  bool orthographic = false;
  float orthographicSize = 5;
  float nearClip = 0.3f;
  float farClip = 1000;
  float width = 1, height = 1;  // screen pixels
  bool fromCamera = false;

  // x, y in screen pixels, z the distance in front; empty when not in front of the near plane.
  std::optional<Vector3> Project(Vector3 world) const;
  Vector3 ToView(Vector3 world) const { return rotation.Inverse() * (world - position); }
  // Pixels per world unit at a distance in front.
  float PixelsPerUnit(float depth) const;

  static View Of(const Engine& engine, const LookBook& looks);
};

}  // namespace engine::render
