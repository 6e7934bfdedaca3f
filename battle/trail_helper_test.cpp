/*
 * Checks the mapping from speed to trail length on its own, then the whole motion in a running
 * engine, from detaching to coming to rest.
 */
#include "battle/trail_helper.h"

#include <gtest/gtest.h>

#include "engine/anim/trail_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/test_support.h"

namespace {

TEST(TrailHelperTest, TrailLengthFollowsTheTipSpeed) {
  battle::TrailHelper h;
  struct Case {
    float speed, length;
  } cases[] = {{0, 0}, {8, 0}, {11.5f, 0.25f}, {15, 0.5f}, {40, 0.5f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(h.TrailTimeFor(c.speed), c.length) << c.speed;
  h.refMax = h.refMin;
  EXPECT_FLOAT_EQ(h.TrailTimeFor(100), h.tarMin);
}

TEST(TrailHelperTest, DetachesAndCatchesUpWithTheTip) {
  engine::test::TestEngine e;
  engine::GameObject& weapon = e->CreateObject("Weapon");
  // A scale other than one on the parent makes the reset of the trail's scale visible.
  weapon.transform().SetLocalScale({2, 2, 2});
  engine::GameObject& tip = weapon.CreateChild("Tip");
  engine::GameObject& trailObject = weapon.CreateChild("Trail");
  auto* trail = trailObject.AddComponent<engine::TrailRenderer>();
  auto* helper = trailObject.AddComponent<battle::TrailHelper>();
  helper->tipObject = &tip;
  helper->trailBase = trail;
  e->Step();
  EXPECT_EQ(trailObject.transform().parent(), nullptr);
  EXPECT_EQ(trailObject.transform().localScale(), engine::Vector3::one());

  // A fast swing grows the trail; standing still lets it fall back to nothing.
  tip.transform().SetPosition({6, 0, 0});
  // Six frames are 0.1 s, when the spring moves at roughly 14 units/s after the 6 unit jump, well
  // above refMin.
  e->RunFrames(6);
  EXPECT_GT(trail->time, 0);
  // Three seconds are ten smoothing times, so the speed is far below refMin and the clamp makes
  // the length exactly 0.
  e->RunSeconds(3);
  EXPECT_NEAR(engine::Vector3::Distance(trailObject.transform().position(), tip.transform().position()), 0, 0.01f);
  EXPECT_FLOAT_EQ(trail->time, 0);
}

}  // namespace
