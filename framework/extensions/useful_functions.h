#pragma once
// Geometry and small conversions (angles in degrees). Helpers that need a physics body are
// with the physics code.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Canvas;
}

namespace framework {

class UsefulFunctions {
 public:
  // dot(value - a, b - a) / |b - a|^2 clamped to 0..1; 0 (the start) when a and b coincide.
  static float VectorInverseLerp(engine::Vector3 a, engine::Vector3 b, engine::Vector3 value);
  static engine::Vector3 GetQuadraticCurvePoint(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2);

  // The launch of an oblique throw from `from` that peaks `maxHeight` above it and lands on
  // targetPos, under the vertical gravity gravityY (negative). Zero (logged) when no such
  // flight exists (no gravity, or a target above the peak).
  struct ObliqueLaunchResult {
    engine::Vector3 velocity;
    float flightTime = 0;
  };
  static ObliqueLaunchResult ObliqueLaunch(engine::Vector3 from, engine::Vector3 targetPos, float maxHeight,
                                           float gravityY = -9.81f);
  // The `resolution` + 1 points of that flight, for a line to draw.
  static std::vector<engine::Vector3> ObliquePathPoints(engine::Vector3 from, engine::Vector3 targetPos,
                                                        float maxHeight, int resolution, float gravityY = -9.81f);

  // (value - min1)(max2 - min2) / (max1 - min1) + min2, not clamped; min2 when min1 == max1.
  static float Map(float value, float min1, float max1, float min2, float max2);

  // Month as a 0-based index: 1 -> "February" .. 11 -> "December"; anything else "January".
  static std::string GetMonthName(int month);
  static std::string GetMonthNameShort(int month);
  static engine::Color GetRedGreenColor(float value);
  // f x 100 rounded half to even, then "%" when includeSign.
  static std::string GetPercentString(float f, bool includeSign);

  // `count` points at `distance` from position, starting straight up (or at `direction`)
  // and turning about z by 360 / count degrees (integer division). None for count <= 0.
  static std::vector<engine::Vector3> GetPositionListAround(engine::Vector3 position, float distance, int count);
  static std::vector<engine::Vector3> GetPositionListAround(engine::Vector3 position, float distance, int count,
                                                            engine::Vector3 direction);
  // Rings k = 0, 1, .. at (k + 1) x ringDistance, ring k with ringCounts[k] points.
  static std::vector<engine::Vector3> GetPositionListAround(engine::Vector3 position, float ringDistance,
                                                            const std::vector<int>& ringCounts);
  // Ring k at ringDistances[k] with ringCounts[k] points (as many rings as both lists have).
  static std::vector<engine::Vector3> GetPositionListAround(engine::Vector3 position,
                                                            const std::vector<float>& ringDistances,
                                                            const std::vector<int>& ringCounts);
  static std::vector<engine::Vector3> GetPositionListAlongDirection(engine::Vector3 position, engine::Vector3 direction,
                                                                    float step, int count);
  // Including the start: count points from start to end (one point: the start). Otherwise
  // count points spaced |end - start| / count from one step after the start to the end.
  static std::vector<engine::Vector3> GetPositionListAlongAxis(engine::Vector3 start, engine::Vector3 end, int count,
                                                               bool includeStart);

  static engine::Vector3 GetVectorFromAngle(int angle);
  static engine::Vector3 GetVectorFromAngle(float angle);
  static bool Is01(float a) { return a > 0 && a < 1; }
  // Where the main camera shows `t`, relative to the canvas centre in the canvas's units;
  // the centre (logged) with no main camera.
  static engine::Vector2 WorldToCanvasPosition(const engine::Transform& t, engine::ui::Canvas& canvas);
};

}  // namespace framework
