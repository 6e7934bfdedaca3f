/*
 * Holds the longer quaternion conversions: to Euler angles, from a viewing direction, blending,
 * and the angle between two rotations. They expect unit quaternions and guard the inputs where
 * asin, acos or a division would break down.
 */
#include "engine/core/math.h"

namespace engine {

Vector3 Quaternion::EulerAngles() const {
  // Inverse of Euler(): rotation order Z, X, Y.
  float sinx = 2 * (w * x - y * z);
  // Rounding can push the value just past 1, where asin gives NaN.
  sinx = std::clamp(sinx, -1.f, 1.f);
  float ex = std::asin(sinx);
  float ey, ez;
  if (std::fabs(sinx) < 0.9999f) {
    ey = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y));
    ez = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z));
  } else {
    // Near a pitch of 90 degrees up or down, yaw and roll turn about the same axis, so roll is set
    // to 0 and yaw takes both: Euler(90, 30, 10) comes back as about (90, 20, 0).
    ey = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
    ez = 0;
  }
  auto wrap = [](float d) {
    d = std::fmod(d, 360.f);
    // Maps -90 to 270.
    return d < 0 ? d + 360.f : d;
  };
  return {wrap(ex * kRad2Deg), wrap(ey * kRad2Deg), wrap(ez * kRad2Deg)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.Normalized();
  if (f.SqrMagnitude() < kEpsilon) return identity();
  Vector3 r = Vector3::Cross(up, f).Normalized();
  // With the default up, this happens when forward points straight up or down and the cross
  // product vanishes.
  if (r.SqrMagnitude() < kEpsilon) r = Vector3::right();
  Vector3 u = Vector3::Cross(f, r);
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch divides by a value built from a large component, which keeps s well away from
  // zero.
  if (trace > 0) {
    float s = std::sqrt(trace + 1.f) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.f + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.f + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.f + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = std::clamp(t, 0.f, 1.f);
  float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // q and -q are the same rotation; flipping one takes the shorter arc.
  if (d < 0) { b = {-b.x, -b.y, -b.z, -b.w}; d = -d; }
  // For nearly equal rotations sin(th) is close to 0, so a normalised linear blend replaces the
  // division.
  if (d > 0.9995f) {
    Quaternion q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return {q.x / n, q.y / n, q.z / n, q.w / n};
  }
  float th = std::acos(d);
  float sa = std::sin((1 - t) * th) / std::sin(th), sb = std::sin(t * th) / std::sin(th);
  return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The absolute value makes q and -q count as equal, and min keeps acos in its domain.
  float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  return std::acos(std::min(d, 1.f)) * 2 * kRad2Deg;
}

}  // namespace engine
