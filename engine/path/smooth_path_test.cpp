#include "engine/path/smooth_path.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/core/test_support.h"
#include "engine/path/path_cart.h"

using namespace engine;

namespace {

class PathTest : public ::testing::Test {
 protected:
  test::TestEngine e;
  SmoothPath* path = nullptr;
  void SetUp() override {
    GameObject& g = e->CreateObject("path");
    g.transform().SetPosition({10, 0, -5});
    path = g.AddComponent<SmoothPath>();
    // Uneven spacing: uniform normalised distance must not follow the waypoints.
    path->SetWaypoints({{0, 0, 0}, {4, 0, 0}, {12, 0, 0}, {12, 0, 10}, {0, 0, 10}});
  }
};

TEST_F(PathTest, PassesThroughItsWaypointsAndCloses) {
  EXPECT_EQ(path->MaxPos(), 5);
  for (int i = 0; i < 5; ++i) {
    Vector3 p = path->EvaluatePosition(static_cast<float>(i));
    Vector3 w = path->waypoints()[i] + Vector3(10, 0, -5);
    EXPECT_NEAR(Vector3::Distance(p, w), 0, 1e-4f) << i;
  }
  EXPECT_NEAR(Vector3::Distance(path->EvaluatePosition(5), path->EvaluatePosition(0)), 0, 1e-4f);
  EXPECT_NEAR(Vector3::Distance(path->EvaluatePositionAtUnit(1, PathPositionUnits::Normalized),
                                path->EvaluatePositionAtUnit(0, PathPositionUnits::Normalized)),
              0, 1e-4f);
}

TEST_F(PathTest, NormalisedDistanceIsUniformAlongTheLength) {
  float len = path->PathLength();
  EXPECT_GT(len, 40);  // about the polygon's 44
  EXPECT_LT(len, 48);  // Catmull-Rom bulges a little past uneven waypoints
  // Equal steps of normalised distance cover equal lengths.
  const int n = 200;
  float expected = len / n;
  Vector3 prev = path->EvaluatePositionAtUnit(0, PathPositionUnits::Normalized);
  for (int i = 1; i <= n; ++i) {
    Vector3 p = path->EvaluatePositionAtUnit(static_cast<float>(i) / n, PathPositionUnits::Normalized);
    EXPECT_NEAR(Vector3::Distance(prev, p), expected, expected * 0.02f) << i;
    prev = p;
  }
  for (float u : {0.f, 0.13f, 0.5f, 0.99f}) {
    float pu = path->ToNativePathUnits(u, PathPositionUnits::Normalized);
    EXPECT_NEAR(path->FromPathNativeUnits(pu, PathPositionUnits::Normalized), u, 1e-4f);
  }
  EXPECT_NEAR(path->StandardizeUnit(-0.03f, PathPositionUnits::Normalized), 0.97f, 1e-5f);
  EXPECT_NEAR(path->StandardizeUnit(1.25f, PathPositionUnits::Normalized), 0.25f, 1e-5f);
  EXPECT_EQ(path->StandardizeUnit(1.f, PathPositionUnits::Normalized), 0.f);
}

TEST_F(PathTest, ClosestPointAgreesWithBruteForce) {
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> coord(-5, 25);
  for (int trial = 0; trial < 50; ++trial) {
    Vector3 q{coord(rng), coord(rng) * 0.2f, coord(rng) - 10};
    float best = 0, bestD = 1e30f;
    for (int k = 0; k <= 20000; ++k) {
      float pu = 5.f * k / 20000;
      float d = Vector3::Distance(path->EvaluatePosition(pu), q);
      if (d < bestD) {
        bestD = d;
        best = pu;
      }
    }
    float found = path->FindClosestPoint(q);
    float foundD = Vector3::Distance(path->EvaluatePosition(found), q);
    EXPECT_NEAR(foundD, bestD, 1e-3f) << trial;
    // Same place on the path, unless two places are equally near.
    float apart = std::fabs(found - best);
    apart = std::min(apart, 5 - apart);
    if (apart > 0.01f) {
      EXPECT_NEAR(foundD, bestD, 1e-4f) << trial;
    }
  }
  // Normalised: the nearest point to a point on the path is that point.
  Vector3 on = path->EvaluatePositionAtUnit(0.4f, PathPositionUnits::Normalized);
  EXPECT_NEAR(path->FindClosestPointNormalized(on), 0.4f, 1e-3f);
}

TEST_F(PathTest, CartMovesOnGameTimeAndWrapsAtOne) {
  GameObject& g = e->CreateObject("cart");
  auto* cart = g.AddComponent<PathCart>();
  cart->m_Path = path;
  cart->m_Speed = 0.3f;
  e->RunFrames(60 * 4);  // 1.2 loops
  EXPECT_NEAR(cart->m_Position, 0.2f, 1e-3f);
  EXPECT_NEAR(Vector3::Distance(g.transform().position(),
                                path->EvaluatePositionAtUnit(cart->m_Position, PathPositionUnits::Normalized)),
              0, 1e-4f);
  // Faces along the path.
  Vector3 tangent = path->EvaluateTangentAtUnit(cart->m_Position, PathPositionUnits::Normalized).Normalized();
  EXPECT_NEAR(Vector3::Dot(g.transform().forward(), tangent), 1, 1e-3f);

  cart->m_Speed = 0;
  cart->m_Position = -0.03f;  // a follower written behind the seam
  e->Step();
  EXPECT_NEAR(cart->m_Position, 0.97f, 1e-5f);

  e->SetGameTimeScale(0);
  cart->m_Speed = 1;
  e->RunFrames(10);
  EXPECT_NEAR(cart->m_Position, 0.97f, 1e-5f);
}

}  // namespace
