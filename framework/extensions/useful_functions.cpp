/*
 * Small stateless helpers: curve and launch maths, range mapping, text for months and percentages,
 * lists of points on rings and lines, and the canvas position of a world point. Most work on their
 * arguments alone; the canvas one also needs the engine's main camera. The ring overloads all end
 * in the one that takes a direction, and ObliquePathPoints samples the flight that ObliqueLaunch
 * solves. Input with no answer gives an empty or zero result.
 */
#include "framework/extensions/useful_functions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/path/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/extensions/vector_extensions.h"

namespace framework {
using engine::Vector3;

// Projects value on the line from a to b and gives the fraction covered, clamped to 0..1. From (0,
// 0, 0) to (10, 0, 0), the point (3, 5, 0) gives 30 / 100 = 0.3; the sideways 5 has no effect.
float UsefulFunctions::VectorInverseLerp(Vector3 a, Vector3 b, Vector3 value) {
  Vector3 ab = b - a;
  float len2 = ab.SqrMagnitude();
  // With a equal to b the division below would be 0 / 0.
  if (len2 == 0) return 0;
  return engine::math::Clamp01(Vector3::Dot(value - a, ab) / len2);
}

Vector3 UsefulFunctions::GetQuadraticCurvePoint(float t, Vector3 p0, Vector3 p1, Vector3 p2) {
  float u = 1 - t;
  // The three weights sum to 1: at t 0.5 they are 0.25, 0.5 and 0.25. The curve starts at p0 and
  // ends at p2, and p1 only pulls it. t is not clamped.
  return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

UsefulFunctions::ObliqueLaunchResult UsefulFunctions::ObliqueLaunch(Vector3 from, Vector3 targetPos, float maxHeight,
                                                                    float gravityY) {
  const float g = gravityY;
  const float h = maxHeight;
  // Squares of the rise and fall times, from h = g * t * t / 2; maxHeight is measured from the
  // start point. With gravity -10, height 5 and a target level with the start, both are 1, so the
  // flight takes 2 s and the upward speed is 10.
  const float up = -2 * h / g;
  const float down = 2 * (targetPos.y - from.y - h) / g;
  // Must come before the roots. A negative `down` means that the target is above the peak; the
  // negated comparisons also catch NaN.
  if (!(g < 0) || !(h >= 0) || up < 0 || down < 0) {
    engine::log::Warning("UsefulFunctions.ObliqueLaunch: no flight reaches the target under this height");
    return {};
  }
  const float t = std::sqrt(up) + std::sqrt(down);
  // Height 0 to a target at the same level takes no time and would divide by zero below. A NaN
  // time stops here too.
  if (!(t > 0)) return {};
  Vector3 v{(targetPos.x - from.x) / t, 0, (targetPos.z - from.z) / t};
  v += Vector3::up() * std::sqrt(-2 * g * h);
  return {v, t};
}

std::vector<Vector3> UsefulFunctions::ObliquePathPoints(Vector3 from, Vector3 targetPos, float maxHeight,
                                                        int resolution, float gravityY) {
  std::vector<Vector3> out;
  ObliqueLaunchResult launch = ObliqueLaunch(from, targetPos, maxHeight, gravityY);
  // A launch that failed has no flight time, so the path is empty.
  if (launch.flightTime <= 0 || resolution <= 0) return out;
  const Vector3 gravity{0, gravityY, 0};
  // Both ends count, so there are resolution + 1 points.
  for (int k = 0; k <= resolution; ++k) {
    float s = launch.flightTime * static_cast<float>(k) / static_cast<float>(resolution);
    out.push_back(from + launch.velocity * s + gravity * (s * s / 2));
  }
  return out;
}

float UsefulFunctions::Map(float value, float min1, float max1, float min2, float max2) {
  if (max1 == min1) return min2;
  // Not clamped: from 0..10 to 0..100, 5 gives 50 and 15 gives 150. Reversed ranges work too.
  return (value - min1) * (max2 - min2) / (max1 - min1) + min2;
}

std::string UsefulFunctions::GetMonthName(int month) {
  static const char* names[] = {"January", "February", "March",     "April",   "May",      "June",
                                "July",    "August",   "September", "October", "November", "December"};
  return names[month >= 1 && month <= 11 ? month : 0];
}

// Every name has at least three letters, so May stays whole.
std::string UsefulFunctions::GetMonthNameShort(int month) { return GetMonthName(month).substr(0, 3); }

// Red at 0, yellow at 0.5, green at 1: 0.25 gives (1, 0.5, 0) and 0.75 gives (0.5, 1, 0). Expects
// 0..1, as nothing is clamped here.
engine::Color UsefulFunctions::GetRedGreenColor(float value) {
  if (value <= 0.5f) return {1, 2 * value, 0, 1};
  return {1 - 2 * (value - 0.5f), 1, 0, 1};
}

// Halves go to the even number: 0.125 gives 12 and 0.375 gives 38.
std::string UsefulFunctions::GetPercentString(float f, bool includeSign) {
  // Through double: 0.125f * 100 is exactly 12.5 there, as the rule expects.
  long long v = static_cast<long long>(engine::math::RoundHalfEven(static_cast<double>(f) * 100.0));
  return std::to_string(v) + (includeSign ? "%" : "");
}

std::vector<Vector3> UsefulFunctions::GetPositionListAround(Vector3 position, float distance, int count) {
  return GetPositionListAround(position, distance, count, Vector3::up());
}

std::vector<Vector3> UsefulFunctions::GetPositionListAround(Vector3 position, float distance, int count,
                                                            Vector3 direction) {
  std::vector<Vector3> out;
  if (count <= 0) return out;
  // Whole degrees: a count of 4 gives turns of 0, 90, 180 and 270.
  const int step = 360 / count;
  for (int i = 0; i < count; ++i) {
    Vector3 dir = VectorExtensions::ApplyRotationToVector(direction, static_cast<float>(step * i));
    // direction is not normalised here, so its length scales the distance.
    out.push_back(position + dir * distance);
  }
  return out;
}

std::vector<Vector3> UsefulFunctions::GetPositionListAround(Vector3 position, float ringDistance,
                                                            const std::vector<int>& ringCounts) {
  std::vector<Vector3> out;
  for (std::size_t k = 0; k < ringCounts.size(); ++k) {
    // Ring k lies at (k + 1) times the distance: distance 2 with counts {4, 8} gives 4 points at
    // 2, then 8 at 4. The centre itself is not added.
    auto ring = GetPositionListAround(position, ringDistance * static_cast<float>(k + 1), ringCounts[k]);
    out.insert(out.end(), ring.begin(), ring.end());
  }
  return out;
}

std::vector<Vector3> UsefulFunctions::GetPositionListAround(Vector3 position, const std::vector<float>& ringDistances,
                                                            const std::vector<int>& ringCounts) {
  std::vector<Vector3> out;
  // The shorter list decides; entries without a partner are ignored.
  const std::size_t rings = std::min(ringDistances.size(), ringCounts.size());
  for (std::size_t k = 0; k < rings; ++k) {
    auto ring = GetPositionListAround(position, ringDistances[k], ringCounts[k]);
    out.insert(out.end(), ring.begin(), ring.end());
  }
  return out;
}

std::vector<Vector3> UsefulFunctions::GetPositionListAlongDirection(Vector3 position, Vector3 direction, float step,
                                                                    int count) {
  std::vector<Vector3> out;
  const Vector3 unit = direction.Normalized();
  // The first point is position itself: step 2 and count 3 give distances 0, 2 and 4.
  for (int i = 0; i < count; ++i) out.push_back(position + unit * (step * static_cast<float>(i)));
  return out;
}

std::vector<Vector3> UsefulFunctions::GetPositionListAlongAxis(Vector3 start, Vector3 end, int count,
                                                               bool includeStart) {
  std::vector<Vector3> out;
  if (count <= 0) return out;
  const Vector3 dir = (end - start).Normalized();
  const float length = (end - start).Magnitude();
  if (includeStart) {
    // One point has no gap, and count - 1 would divide by zero.
    if (count == 1) return {start};
    const float spacing = length / static_cast<float>(count - 1);
    for (int i = 0; i < count; ++i) out.push_back(start + dir * (spacing * static_cast<float>(i)));
  } else {
    // The start is left out but the end is still reached: length 10 and count 5 give 2, 4, 6, 8
    // and 10, against gaps of 2.5 with the start included.
    const float spacing = length / static_cast<float>(count);
    for (int i = 1; i <= count; ++i) out.push_back(start + dir * (spacing * static_cast<float>(i)));
  }
  return out;
}

// The cast selects the float overload; without it this would call itself forever.
Vector3 UsefulFunctions::GetVectorFromAngle(int angle) { return GetVectorFromAngle(static_cast<float>(angle)); }

Vector3 UsefulFunctions::GetVectorFromAngle(float angle) {
  float a = angle * engine::kDeg2Rad;
  // Degrees in the XY plane: 0 points along +x, 90 along +y.
  return {std::cos(a), std::sin(a), 0};
}

engine::Vector2 UsefulFunctions::WorldToCanvasPosition(const engine::Transform& t, engine::ui::Canvas& canvas) {
  const engine::Camera* cam = engine::Camera::main(canvas.engine());
  if (!cam) {
    engine::log::Warning("UsefulFunctions.WorldToCanvasPosition: no main camera");
    return {};
  }
  const Vector3 viewport = cam->WorldToViewportPoint(t.position());
  const engine::Vector2 size = canvas.rectTransform().size();
  // Viewport coordinates start at a corner, canvas ones at the centre, hence the half size taken
  // off: 0.75 on a width of 800 gives 600 - 400 = 200.
  return {viewport.x * size.x - size.x * 0.5f, viewport.y * size.y - size.y * 0.5f};
}

}  // namespace framework
