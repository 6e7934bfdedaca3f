#pragma once
// A camera: projection (perspective or orthographic), the mapping between world, viewport
// (0..1 across its rect) and screen (pixels of the engine's screen) and a view-volume test.
// It looks along its object's forward axis. Camera::main is the enabled camera on an object
// tagged "MainCamera" (the highest depth among several).
#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/ray.h"
#include "engine/physics/shapes.h"

namespace engine {

class Engine;

struct Plane {
  Vector3 normal;  // points into the volume
  float distance = 0;
  float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
  static Plane From(Vector3 a, Vector3 b, Vector3 c);  // normal by the left-hand rule a->b->c
};

class Camera : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";
  static Camera* main(const Engine& engine);

  float fieldOfView = 60;  // vertical, degrees
  bool orthographic = false;
  float orthographicSize = 5;  // half the vertical extent
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;  // priority among cameras
  Rect rect{0, 0, 1, 1};  // the part of the screen it draws to, in viewport units
  float aspectOverride = 0;  // 0: from its pixel size
  // Above 0: on a view narrower than this aspect the vertical angle (and an orthographic
  // size) opens so the width seen is the width this aspect would show; a taller phone sees
  // more above and below instead of less at the sides.
  float keepWidthOfAspect = 0;

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  // The vertical angle and the orthographic half height the view uses (keepWidthOfAspect
  // applied).
  float verticalFieldOfView() const;
  float viewOrthographicSize() const;

  // x, y in viewport units (0..1 inside the view), z the distance in front of the camera.
  Vector3 WorldToViewportPoint(Vector3 world) const;
  // x, y in pixels of the screen, z the distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // z: the distance in front of the camera at which the point lies.
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // From the near plane through the point.
  Ray ViewportPointToRay(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector3 screen) const;

  // Left, right, bottom, top, near, far; normals inward.
  std::array<Plane, 6> FrustumPlanes() const;
  bool IsInView(Vector3 world) const;
  bool IsInView(const Aabb& bounds) const;  // false only when wholly outside one plane
};

}  // namespace engine
