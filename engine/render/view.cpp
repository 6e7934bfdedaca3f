/*
 * Maps world points to screen pixels for a perspective or an orthographic view. Of gathers the
 * numbers from the main camera or the look book, and the other methods work from that copy alone.
 */
#include "engine/render/view.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/path/camera.h"
#include "engine/render/look_book.h"

namespace engine::render {

std::optional<Vector3> View::Project(Vector3 world) const {
  Vector3 v = ToView(world);
  if (!orthographic && v.z < nearClip) return std::nullopt;
  // Half the visible height, at distance 1 for perspective. With an 800x600 screen and a 90 degree
  // field, a view-space point (0, 1, 2) gives y = 1 / (2 * 1) = 0.5 and lands at pixel (400, 450).
  float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * kDeg2Rad);
  float halfW = halfH * (height > 0 ? width / height : 1);
  float x = orthographic ? v.x / halfW : v.x / (v.z * halfW);
  float y = orthographic ? v.y / halfH : v.y / (v.z * halfH);
  return Vector3{(0.5f + x * 0.5f) * width, (0.5f + y * 0.5f) * height, v.z};
}

float View::PixelsPerUnit(float depth) const {
  if (orthographic) return height / (2 * orthographicSize);
  float halfH = std::tan(fieldOfView * 0.5f * kDeg2Rad);
  // Zero at or behind the eye, where the division would blow up. At 90 degrees, 600 pixels high
  // and depth 3, a unit covers 600 / (2 * 1 * 3) = 100 pixels.
  return depth > 1e-4f ? height / (2 * halfH * depth) : 0;
}

View View::Of(const Engine& engine, const LookBook& looks) {
  View v;
  v.width = static_cast<float>(std::max(1, engine.screenWidth));
  v.height = static_cast<float>(std::max(1, engine.screenHeight));
  if (Camera* cam = Camera::main(engine)) {
    v.position = cam->transform().position();
    v.rotation = cam->transform().rotation();
    v.fieldOfView = cam->verticalFieldOfView();
    v.orthographic = cam->orthographic;
    v.orthographicSize = cam->viewOrthographicSize();
    v.nearClip = cam->nearClipPlane;
    v.farClip = cam->farClipPlane;
    v.fromCamera = true;
    return v;
  }
  v.position = looks.view.position;
  v.rotation = Quaternion::LookRotation(looks.view.lookAt - looks.view.position, Vector3::up());
  v.fieldOfView = looks.view.fieldOfView;
  return v;
}

}  // namespace engine::render
