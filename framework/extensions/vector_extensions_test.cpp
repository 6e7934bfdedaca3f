/*
 * Checks the angle and rotation conventions of VectorExtensions on directions whose answers are
 * known by hand. The angle cases concentrate on the seam at 0 and 360 degrees, where wrapping and
 * rounding interact.
 */
#include "framework/extensions/vector_extensions.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

using engine::Vector3;

TEST(VectorExtensionsTest, AnglesFromDirections) {
  // The angle is about -0.0057 degrees: wrapped it is 359.994 and rounds to 360, while the signed
  // variant below rounds it straight to 0.
  EXPECT_EQ(VectorExtensions::GetAngleFromVector({1, -0.0001f, 0}), 360);
  EXPECT_EQ(VectorExtensions::GetAngleFromVector180({1, -0.0001f, 0}), 0);
  EXPECT_NEAR(VectorExtensions::GetAngleFromVectorFloat({1, -0.0001f, 0}), 359.994f, 1e-3f);
  EXPECT_EQ(VectorExtensions::GetAngleFromVector({0, 1, 0}), 90);
  EXPECT_EQ(VectorExtensions::GetAngleFromVector({-1, 0, 0}), 180);
  EXPECT_EQ(VectorExtensions::GetAngleFromVector({0, -1, 0}), 270);
  EXPECT_EQ(VectorExtensions::GetAngleFromVector180({0, -1, 0}), -90);
  // Without the short-vector cutoff this diagonal would give 45.
  EXPECT_EQ(VectorExtensions::GetAngleFromVector({0.000001f, 0.000001f, 0}), 0);  // too short: zero
  // The large y takes no part: x = 0 and z = 1 alone make 90.
  EXPECT_NEAR(VectorExtensions::GetAngleFromVectorFloatXZ({0, 5, 1}), 90, 1e-4f);
  EXPECT_NEAR(VectorExtensions::GetAngleFromVectorFloatXZ({0, 0, -1}), 270, 1e-4f);
}

TEST(VectorExtensionsTest, RotationsAndDistances) {
  Vector3 r = VectorExtensions::ApplyRotationToVector(Vector3{1, 0, 0}, 90.f);
  EXPECT_NEAR(r.x, 0, 1e-5f);
  EXPECT_NEAR(r.y, 1, 1e-5f);
  // The vector {-1, 0, 0} stands for an angle of 180, which flips +x to -x.
  Vector3 byVec = VectorExtensions::ApplyRotationToVector(Vector3{1, 0, 0}, Vector3{-1, 0, 0});
  EXPECT_NEAR(byVec.x, -1, 1e-5f);
  Vector3 xz = VectorExtensions::ApplyRotationToVectorXZ({0, 0, 1}, 90);
  EXPECT_NEAR(xz.x, 1, 1e-5f);
  EXPECT_NEAR(xz.z, 0, 1e-5f);
  EXPECT_EQ(VectorExtensions::Flattened({1, 2, 3}), (Vector3{1, 0, 3}));
  EXPECT_EQ(VectorExtensions::Abs({-1, 2, -3}), (Vector3{1, 2, 3}));
  EXPECT_EQ(VectorExtensions::AddY({1, 2, 3}, 5), (Vector3{1, 7, 3}));
  // The heights 9 and -9 are ignored, leaving a 3-4-5 triangle.
  EXPECT_FLOAT_EQ(VectorExtensions::FlatDistance({0, 9, 0}, {3, -9, 4}), 5);
  EXPECT_FLOAT_EQ(VectorExtensions::ManhattanDistance({0, 0, 0}, {1, -2, 3}), 6);
}

}  // namespace
}  // namespace framework
