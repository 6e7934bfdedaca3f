/*
 * Pins down the numeric edge cases of UsefulFunctions with hand-computed values: empty ranges,
 * clamping, whole-degree turns, rounding ties and the thrown-object path. Most tests call the
 * static helpers directly and share nothing but ExpectNear. The launch test also creates a
 * TestEngine and captures the log, because a launch with no solution reports a warning as well as
 * returning zero.
 */
#include "framework/extensions/useful_functions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/test_support.h"

namespace framework {
namespace {

using engine::Vector3;

// Compares one axis at a time, so a failure shows which component is off. The default tolerance
// absorbs float trigonometry; pass a wider eps for longer calculations.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(UsefulFunctionsTest, EmptyRangesGiveTheStartInsteadOfDividingByZero) {
  EXPECT_FLOAT_EQ(UsefulFunctions::Map(5, 2, 2, 10, 20), 10);
  EXPECT_FLOAT_EQ(UsefulFunctions::VectorInverseLerp({1, 1, 1}, {1, 1, 1}, {4, 0, 0}), 0);
  // One point that includes the start leaves no gap to divide the length by, so the result must be
  // the start itself.
  auto one = UsefulFunctions::GetPositionListAlongAxis({1, 0, 0}, {5, 0, 0}, 1, true);
  ASSERT_EQ(one.size(), 1u);
  ExpectNear(one[0], {1, 0, 0});
  EXPECT_TRUE(UsefulFunctions::GetPositionListAlongAxis({0, 0, 0}, {5, 0, 0}, 0, false).empty());
  EXPECT_TRUE(UsefulFunctions::GetPositionListAround({0, 0, 0}, 1, 0).empty());
  for (float v : {UsefulFunctions::Map(1, 0, 0, 3, 4), UsefulFunctions::VectorInverseLerp({}, {}, {})})
    EXPECT_TRUE(std::isfinite(v));
}

TEST(UsefulFunctionsTest, MapAndInverseLerp) {
  EXPECT_FLOAT_EQ(UsefulFunctions::Map(5, 0, 10, 100, 200), 150);
  EXPECT_FLOAT_EQ(UsefulFunctions::Map(20, 0, 10, 0, 1), 2);  // not clamped
  // The dot product is 2.5 * 10 = 25 over a squared length of 100, giving 0.25; the sideways
  // offset of 3 has no effect.
  EXPECT_FLOAT_EQ(UsefulFunctions::VectorInverseLerp({0, 0, 0}, {10, 0, 0}, {2.5f, 3, 0}), 0.25f);
  EXPECT_FLOAT_EQ(UsefulFunctions::VectorInverseLerp({0, 0, 0}, {10, 0, 0}, {-4, 0, 0}), 0);
  EXPECT_FLOAT_EQ(UsefulFunctions::VectorInverseLerp({0, 0, 0}, {10, 0, 0}, {14, 0, 0}), 1);
}

TEST(UsefulFunctionsTest, PositionsAlongAnAxis) {
  auto without = UsefulFunctions::GetPositionListAlongAxis({0, 0, 0}, {10, 0, 0}, 5, false);
  ASSERT_EQ(without.size(), 5u);
  // Without the start the spacing is 10 / 5 = 2, so the points run 2, 4, .. 10.
  for (int i = 0; i < 5; ++i) ExpectNear(without[i], {2.f * (i + 1), 0, 0});
  auto with = UsefulFunctions::GetPositionListAlongAxis({0, 0, 0}, {10, 0, 0}, 5, true);
  ASSERT_EQ(with.size(), 5u);
  // With the start, five points leave four gaps of 10 / 4 = 2.5, and both ends are included.
  for (int i = 0; i < 5; ++i) ExpectNear(with[i], {2.5f * i, 0, 0});
  auto along = UsefulFunctions::GetPositionListAlongDirection({1, 1, 0}, {0, 3, 0}, 2, 3);
  ASSERT_EQ(along.size(), 3u);
  // The direction's length of 3 must not count: the third point lies two steps of 2 from the
  // position, at y = 1 + 4 = 5.
  ExpectNear(along[2], {1, 5, 0});
}

TEST(UsefulFunctionsTest, PositionsAroundTurnByWholeDegrees) {
  auto seven = UsefulFunctions::GetPositionListAround({0, 0, 0}, 2, 7);
  ASSERT_EQ(seven.size(), 7u);
  ExpectNear(seven[0], {0, 2, 0});
  const float a = 51 * engine::kDeg2Rad;  // 360 / 7 in integers
  // The turn is counterclockwise, so the second point moves from straight up towards negative x.
  ExpectNear(seven[1], {-2 * std::sin(a), 2 * std::cos(a), 0});
  auto rings = UsefulFunctions::GetPositionListAround({0, 0, 0}, 1.5f, std::vector<int>{1, 2});
  ASSERT_EQ(rings.size(), 3u);
  ExpectNear(rings[0], {0, 1.5f, 0});
  // Index 2 is the second point of ring 1: radius 2 * 1.5 = 3, turned 180 degrees from the top.
  ExpectNear(rings[2], {0, -3, 0});
  // The third count has no matching distance, so it adds no points.
  auto listed = UsefulFunctions::GetPositionListAround({0, 0, 0}, std::vector<float>{1, 4}, std::vector<int>{1, 1, 1});
  ASSERT_EQ(listed.size(), 2u);
  ExpectNear(listed[1], {0, 4, 0});
  auto fromRight = UsefulFunctions::GetPositionListAround({1, 0, 0}, 1, 4, {1, 0, 0});
  // Four points turn by 90 degrees each: the first is at {2, 0, 0}, the second directly above the
  // centre.
  ExpectNear(fromRight[1], {1, 1, 0});
}

TEST(UsefulFunctionsTest, SmallConversions) {
  // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true ties and go to the even
  // neighbours 12 and 38.
  EXPECT_EQ(UsefulFunctions::GetPercentString(0.125f, true), "12%");
  EXPECT_EQ(UsefulFunctions::GetPercentString(0.375f, false), "38");
  EXPECT_EQ(UsefulFunctions::GetPercentString(1.5f, true), "150%");
  EXPECT_EQ(UsefulFunctions::GetMonthName(1), "February");
  EXPECT_EQ(UsefulFunctions::GetMonthName(11), "December");
  EXPECT_EQ(UsefulFunctions::GetMonthName(0), "January");
  EXPECT_EQ(UsefulFunctions::GetMonthName(12), "January");
  EXPECT_EQ(UsefulFunctions::GetMonthName(-4), "January");
  EXPECT_EQ(UsefulFunctions::GetMonthNameShort(8), "Sep");
  EXPECT_EQ(UsefulFunctions::GetRedGreenColor(0.25f), (engine::Color{1, 0.5f, 0, 1}));
  EXPECT_EQ(UsefulFunctions::GetRedGreenColor(0.75f), (engine::Color{0.5f, 1, 0, 1}));
  EXPECT_TRUE(UsefulFunctions::Is01(0.5f));
  EXPECT_FALSE(UsefulFunctions::Is01(0));
  EXPECT_FALSE(UsefulFunctions::Is01(1));
  ExpectNear(UsefulFunctions::GetVectorFromAngle(90), {0, 1, 0});
  // At t = 0.5 the weights are 0.25, 0.5 and 0.25, so the curve reaches only half the control
  // point's height.
  ExpectNear(UsefulFunctions::GetQuadraticCurvePoint(0.5f, {0, 0, 0}, {1, 2, 0}, {2, 0, 0}), {1, 1, 0});
}

TEST(UsefulFunctionsTest, ObliqueLaunchPeaksAtTheHeightAndLandsOnTheTarget) {
  engine::test::TestEngine e;
  Vector3 from{0, 0, 0}, target{6, 1, 3};
  auto path = UsefulFunctions::ObliquePathPoints(from, target, 4, 100);
  ASSERT_EQ(path.size(), 101u);
  ExpectNear(path.front(), from);
  ExpectNear(path.back(), target, 1e-3f);
  float peak = 0;
  for (Vector3 p : path) peak = std::max(peak, p.y);
  // The path is sampled, so its highest point can fall slightly short of the true peak; the
  // tolerance allows for that.
  EXPECT_NEAR(peak, 4, 0.01f);
  engine::log::Capture log;
  auto none = UsefulFunctions::ObliqueLaunch(from, {0, 9, 0}, 4);  // above the peak
  EXPECT_EQ(none.flightTime, 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ObliqueLaunch"));
}

}  // namespace
}  // namespace framework
