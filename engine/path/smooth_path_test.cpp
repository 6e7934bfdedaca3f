#include "engine/path/smooth_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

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

// A cart that stands still is not placed again, but whatever moves its path, changes the
// path's waypoints or moves the cart's own object puts it back on the path at the next frame.
TEST_F(PathTest, AStandingCartFollowsEveryChangeOfItsPathAndOfItsOwnObject) {
  GameObject& g = e->CreateObject("cart");
  auto* cart = g.AddComponent<PathCart>();
  cart->m_Path = path;
  cart->m_Position = 0.3f;
  auto onPath = [&] {
    return Vector3::Distance(g.transform().position(),
                             path->EvaluatePositionAtUnit(cart->m_Position, PathPositionUnits::Normalized)) < 1e-4f;
  };
  e->Step();
  const Vector3 first = g.transform().position();
  ASSERT_TRUE(onPath());
  e->RunFrames(3);
  EXPECT_EQ(g.transform().position(), first);

  path->transform().SetPosition({-20, 3, 7});
  e->Step();
  EXPECT_TRUE(onPath()) << "after its path moved";
  EXPECT_NE(g.transform().position(), first);

  path->SetWaypoints({{0, 0, 0}, {6, 0, 0}, {6, 0, 6}, {0, 0, 6}});
  e->Step();
  EXPECT_TRUE(onPath()) << "after the waypoints changed";

  g.transform().SetPosition({100, 100, 100});
  g.transform().SetRotation(Quaternion::Euler(0, 90, 0));
  e->Step();
  EXPECT_TRUE(onPath()) << "after its object was moved by hand";
  const Vector3 tangent = path->EvaluateTangentAtUnit(cart->m_Position, PathPositionUnits::Normalized).Normalized();
  EXPECT_NEAR(Vector3::Dot(g.transform().forward(), tangent), 1, 1e-3f);

  cart->SetCartPosition(0.6f);
  EXPECT_TRUE(onPath()) << "placed at once when set";
}

// The whole-path search as a scan of every sample does it: the first nearest sample, then
// a golden-section refinement between its neighbours that evaluates every point.
float ScanClosest(const SmoothPath& path, Vector3 q, int steps) {
  const float max = path.MaxPos(), step = 1.f / static_cast<float>(steps);
  auto dist2 = [&](float pu) { return (path.EvaluatePosition(pu) - q).SqrMagnitude(); };
  float best = 0, bestD = dist2(0);
  const int count = static_cast<int>(std::round(max * static_cast<float>(steps)));
  for (int k = 1; k <= count; ++k) {
    const float pu = 0 + static_cast<float>(k) * step;
    if (const float d = dist2(pu); d < bestD) {
      bestD = d;
      best = pu;
    }
  }
  float lo = best - step, hi = best + step;
  if (!path.m_Looped) {
    lo = std::max(lo, 0.f);
    hi = std::min(hi, max);
  }
  // Golden-section steps, every point evaluated.
  constexpr float g = 0.6180339887f;
  float x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
  float f1 = dist2(x1), f2 = dist2(x2);
  for (int i = 0; i < 40 && hi - lo > 0; ++i) {
    if (f1 <= f2) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - g * (hi - lo);
      f1 = dist2(x1);
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + g * (hi - lo);
      f2 = dist2(x2);
    }
  }
  const float mid = (lo + hi) * 0.5f;
  if (dist2(mid) < bestD) best = mid;
  return path.StandardizeUnit(best, PathPositionUnits::PathUnits);
}

TEST_F(PathTest, TheClosestPointFromNearbyAndFarQueriesIsTheOneAScanOfEverySampleGives) {
  // Placed under a turned, scaled parent, so the kept samples must follow the whole chain.
  GameObject& holder = e->CreateObject("holder");
  holder.transform().SetLocalRotation(Quaternion::Euler(0, 35, 0));
  holder.transform().SetLocalScale({1.5f, 1, 0.75f});
  path->gameObject().transform().SetParent(&holder.transform());
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> jump(-10, 30), walk(-0.4f, 0.4f);
  Vector3 q{5, 0, 0};
  auto expectScan = [&](const std::string& when, int steps) {
    for (int i = 0; i < 150; ++i) {
      // Mostly small moves, as an enemy walks; now and then anywhere (the search starts far off).
      if (i % 25 == 0)
        q = {jump(rng), jump(rng) * 0.1f, jump(rng) - 10};
      else
        q = q + Vector3{walk(rng), 0, walk(rng)};
      EXPECT_EQ(path->FindClosestPoint(q, 0, -1, steps), ScanClosest(*path, q, steps)) << when << " query " << i;
    }
  };
  expectScan("placed", 30);
  expectScan("another density beside it", 10);
  holder.transform().SetPosition({3, 1, -2});
  expectScan("after the parent moved", 30);
  path->gameObject().transform().SetLocalRotation(Quaternion::Euler(0, -60, 0));
  expectScan("after the path's own object turned", 30);
  path->SetWaypoints({{0, 0, 0}, {6, 0, 1}, {9, 0, 7}, {3, 0, 12}, {-4, 0, 6}, {-2, 0, 2}});
  expectScan("after new waypoints", 30);
  path->m_Looped = false;
  expectScan("opened", 30);
}

TEST_F(PathTest, OfEquallyNearSamplesTheClosestPointIsTheFirstAsTheScanFindsIt) {
  // A square loop: turning it a quarter maps each segment's samples exactly onto the next one's,
  // so the centre and the diagonals are equally near to several samples.
  path->gameObject().transform().SetPosition({0, 0, 0});
  path->SetWaypoints({{1, 0, 1}, {1, 0, -1}, {-1, 0, -1}, {-1, 0, 1}});
  // Asked first near the last corner, so the search starts from a late sample.
  for (Vector3 q : {Vector3{-1.2f, 0, 1.1f}, Vector3{0, 0, 0}, Vector3{-1, 0, 1}, Vector3{0, 0, 0}, Vector3{0, 5, 0},
                    Vector3{1, 0, 1}, Vector3{0, 0, 0.5f}, Vector3{-0.5f, 0, 0}, Vector3{0, 0, 0}})
    EXPECT_EQ(path->FindClosestPoint(q, 0, -1, 30), ScanClosest(*path, q, 30)) << q.x << "," << q.y << "," << q.z;
  const float nan = std::nanf("");
  EXPECT_EQ(path->FindClosestPoint({nan, 0, 0}, 0, -1, 30), ScanClosest(*path, {nan, 0, 0}, 30));
}

TEST_F(PathTest, TheClosestPointLiesInItsBracketWhereverACallerStartsItsSearch) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> anywhere(-8, 24), walk(-0.5f, 0.5f);
  std::size_t walker = 0, stranger = 140;  // two callers' own starts; the second far off
  Vector3 q{4, 0, 3};
  for (bool looped : {true, false}) {
    path->m_Looped = looped;
    for (int i = 0; i < 200; ++i) {
      q = i % 20 == 0 ? Vector3{anywhere(rng), 0, anywhere(rng) - 5} : q + Vector3{walk(rng), 0, walk(rng)};
      float lo = 0, hi = 0, lo2 = 0, hi2 = 0, lo3 = 0, hi3 = 0;
      path->ClosestPointBracket(q, 30, lo, hi);
      path->ClosestPointBracket(q, 30, lo2, hi2, &walker);
      path->ClosestPointBracket(q, 30, lo3, hi3, &stranger);
      const float at = path->FindClosestPoint(q, 0, -1, 30);
      SCOPED_TRACE(std::string(looped ? "looped" : "open") + " query " + std::to_string(i));
      EXPECT_EQ(lo, lo2);
      EXPECT_EQ(hi, hi2);
      EXPECT_EQ(lo, lo3);
      EXPECT_EQ(hi, hi3);
      EXPECT_EQ(walker, stranger);
      // The answer before the wrap: on a closed path an answer past the end reads from its start.
      const float unwrapped = looped && at < lo - 1e-3f ? at + path->MaxPos() : at;
      EXPECT_GE(unwrapped, lo - 1e-4f);
      EXPECT_LE(unwrapped, hi + 1e-4f);
      EXPECT_NEAR(hi - lo, looped || (lo > 0 && hi < path->MaxPos()) ? 2.f / 30 : hi - lo, 1e-5f);
    }
  }
}

}  // namespace
