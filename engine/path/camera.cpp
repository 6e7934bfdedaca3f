/*
 * Maps points between world, viewport and screen space and builds the view volume from the same
 * mapping. WorldToViewportPoint and ViewportToWorldPoint are inverses that share one half-height
 * and half-width calculation; the screen variants only add the rect's pixel offset and size. Rays
 * and frustum planes are derived from ViewportToWorldPoint, so a change to the projection there
 * carries over to picking and culling, but WorldToViewportPoint must be changed to match.
 */
#include "engine/path/camera.h"

#include <cmath>

#include "engine/core/engine.h"

namespace engine {

Plane Plane::From(Vector3 a, Vector3 b, Vector3 c) {
  Vector3 n = Vector3::Cross(b - a, c - a).Normalized();
  // The distance is chosen so that `a`, and with it the whole plane, evaluates to 0.
  return {n, -Vector3::Dot(n, a)};
}

// Returns null when no camera qualifies. The comparison is strict, so among equal depths the first
// one found wins.
Camera* Camera::main(const Engine& engine) {
  Camera* best = nullptr;
  for (Camera* c : engine.FindObjectsOfType<Camera>())
    if (c->isActiveAndEnabled() && c->gameObject().CompareTag(kMainCameraTag) && !c->gameObject().destroyPending() &&
        (!best || c->depth > best->depth))
      best = c;
  return best;
}

// Rounded to the nearest pixel: half of a 1081-pixel screen gives 541.
int Camera::pixelWidth() const { return static_cast<int>(std::lround(engine().screenWidth * rect.width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(engine().screenHeight * rect.height)); }

float Camera::aspect() const {
  if (aspectOverride > 0) return aspectOverride;
  int h = pixelHeight();
  // The fallback of 1 avoids dividing by zero when the view has no height.
  return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.f;
}

namespace {
// How much wider the view must open on a narrower screen (1 when it need not).
float WidthKeeping(float keepAspect, float aspect) {
  // With keepAspect 0.75 on a view of aspect 0.5 the factor is 1.5: an orthographic size of 5
  // becomes 7.5, and the half width 7.5 * 0.5 = 3.75 equals 5 * 0.75.
  return keepAspect > 0 && aspect > 0 && aspect < keepAspect ? keepAspect / aspect : 1.f;
}
}  // namespace

float Camera::verticalFieldOfView() const {
  const float k = WidthKeeping(keepWidthOfAspect, aspect());
  if (k == 1.f) return fieldOfView;
  // The factor applies to the tangent of the half angle, since that is what is proportional to the
  // visible height. 60 degrees with a factor of 1.5 opens to about 82, not 90.
  return 2 * std::atan(std::tan(fieldOfView * 0.5f * kDeg2Rad) * k) * kRad2Deg;
}

float Camera::viewOrthographicSize() const { return orthographicSize * WidthKeeping(keepWidthOfAspect, aspect()); }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Transform& t = transform();
  // Into camera space, where z is the depth along the forward axis. Scale plays no part.
  Vector3 v = t.rotation().Inverse() * (world - t.position());
  float halfH = orthographic ? viewOrthographicSize() : std::tan(verticalFieldOfView() * 0.5f * kDeg2Rad);
  float halfW = halfH * aspect();
  if (orthographic) return {0.5f + v.x / halfW * 0.5f, 0.5f + v.y / halfH * 0.5f, v.z};
  // A point in the camera's own plane has no projection; it gets the view's centre and depth 0
  // instead of a division by almost zero.
  if (std::fabs(v.z) < 1e-9f) return {0.5f, 0.5f, 0};
  // Behind the camera z is negative and x and y come out mirrored, so callers have to check z
  // before using them.
  return {0.5f + v.x / (v.z * halfW) * 0.5f, 0.5f + v.y / (v.z * halfH) * 0.5f, v.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 vp) const {
  float px = rect.x * engine().screenWidth, py = rect.y * engine().screenHeight;
  return {px + vp.x * pixelWidth(), py + vp.y * pixelHeight(), vp.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  float px = rect.x * engine().screenWidth, py = rect.y * engine().screenHeight;
  // At least one pixel, so an empty view does not divide by zero. On a 1000-pixel screen with
  // rect.x and rect.width at 0.5, x = 750 gives (750 - 500) / 500 = 0.5.
  float w = static_cast<float>(std::max(1, pixelWidth())), h = static_cast<float>(std::max(1, pixelHeight()));
  return {(s.x - px) / w, (s.y - py) / h, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
  const Transform& t = transform();
  float halfH = orthographic ? viewOrthographicSize() : std::tan(verticalFieldOfView() * 0.5f * kDeg2Rad);
  float halfW = halfH * aspect();
  // Maps 0..1 to -1..1 around the centre: with a half width of 10, a viewport x of 0.75 gives 5.
  // Perspective then scales this by depth.
  float sx = (vp.x * 2 - 1) * halfW, sy = (vp.y * 2 - 1) * halfH;
  Vector3 local = orthographic ? Vector3{sx, sy, vp.z} : Vector3{sx * vp.z, sy * vp.z, vp.z};
  return t.position() + t.rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 vp) const {
  Vector3 nearPoint = ViewportToWorldPoint({vp.x, vp.y, nearClipPlane});
  if (orthographic) return Ray(nearPoint, transform().forward());
  // In perspective, points with the same viewport x and y lie on one line through the camera, so a
  // second point one unit deeper gives the direction.
  Vector3 farPoint = ViewportToWorldPoint({vp.x, vp.y, nearClipPlane + 1});
  return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

std::array<Plane, 6> Camera::FrustumPlanes() const {
  auto at = [&](float x, float y, float z) { return ViewportToWorldPoint({x, y, z}); };
  float n = nearClipPlane, f = farClipPlane;
  // The digits are viewport x and y: n10 is the near corner at the bottom right.
  Vector3 n00 = at(0, 0, n), n10 = at(1, 0, n), n01 = at(0, 1, n), n11 = at(1, 1, n);
  Vector3 f00 = at(0, 0, f), f10 = at(1, 0, f), f01 = at(0, 1, f), f11 = at(1, 1, f);
  std::array<Plane, 6> p = {Plane::From(n00, n01, f01), Plane::From(n10, f10, f11), Plane::From(n00, f00, f10),
                            Plane::From(n01, n11, f11), Plane::From(n00, n10, n11), Plane::From(f00, f01, f11)};
  // Turn every normal inward, whatever the winding gave.
  Vector3 inside = at(0.5f, 0.5f, (n + f) * 0.5f);
  // Negating both normal and distance keeps the same plane and only swaps its sides. The reference
  // point is the view's centre midway between near and far.
  for (auto& pl : p)
    if (pl.GetDistanceToPoint(inside) < 0) pl = {-pl.normal, -pl.distance};
  return p;
}

bool Camera::IsInView(Vector3 world) const {
  Vector3 v = WorldToViewportPoint(world);
  return v.z >= nearClipPlane && v.z <= farClipPlane && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

bool Camera::IsInView(const Aabb& b) const {
  for (const Plane& pl : FrustumPlanes()) {
    // The box corner furthest along the normal.
    Vector3 pv{pl.normal.x >= 0 ? b.max.x : b.min.x, pl.normal.y >= 0 ? b.max.y : b.min.y,
               pl.normal.z >= 0 ? b.max.z : b.min.z};
    // If even this corner is behind the plane, the whole box is. A box near a frustum edge can
    // pass all six tests while lying outside, so true means "possibly visible".
    if (pl.GetDistanceToPoint(pv) < 0) return false;
  }
  return true;
}

}  // namespace engine
