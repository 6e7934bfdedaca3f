/*
 * Checks the carts' motion on a built level by stepping frames: speed and direction after taps,
 * the wrap of the hero's position, the followers' gaps, and stopping and restarting through the
 * dolly manager. Positions are fractions of a closed loop, so most comparisons go through the
 * small helpers below instead of plain subtraction. Tests that need a fixed position first clear
 * CanMove and set the speed to 0, then step one frame so that LateUpdate places the followers and
 * refreshes PlayerPathPosition.
 */
#include "battle/patrol_movement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/guardian_animator.h"
#include "battle/testing/patrol_level.h"
#include "battle/weapon.h"
#include "engine/anim/animator.h"
#include "engine/path/path_cart.h"

using battle::PatrolMovement;
using battle::PatrolState;
using battle::RotateTurn;
using battle::testing::PatrolLevel;

namespace {

// A tiny negative input can round to exactly 1 here. OnLoop tolerates that, since a difference of
// 1 gives a loop distance of 0.
float Wrapped(float p) { return p - std::floor(p); }

// Distance between two normalised positions on the loop.
float OnLoop(float a, float b) {
  // The shorter way round: 0.98 and 0.01 differ by 0.97, so the result is 0.03.
  const float d = std::fabs(Wrapped(a) - Wrapped(b));
  return std::min(d, 1 - d);
}

// Distance along the loop from b forward to a (both normalised).
float Behind(float a, float b) { return Wrapped(a - b); }

// A spacing of 0 is the state before any purchase; the first fellow opens it. The speed is the
// negated base speed because the patrol starts counter-clockwise with no boost.
TEST(PatrolMovementTest, StartsWithTheHeroAloneAndNoSpacing) {
  PatrolLevel level;
  EXPECT_EQ(level.Carts(), 1);
  EXPECT_EQ(level.Cart(0).gameObject().name(), "Cart0");
  EXPECT_NE(level.Rider(0), nullptr);
  EXPECT_FLOAT_EQ(level.Movement().PathInterval, 0);
  EXPECT_EQ(PatrolMovement::DollyWaypointLength, static_cast<float>(level.camp.waypoints.size()));
  EXPECT_EQ(level.Movement().RotateTurnEnum(), RotateTurn::CounterClockWise);
  EXPECT_FLOAT_EQ(level.Movement().TotalSpeed(), -level.camp.movement.guardSpeed);
}

TEST(PatrolMovementTest, TapSpeedsUpAndReversesAndTheBoostDecays) {
  PatrolLevel level;
  PatrolMovement& m = level.Movement();
  const float base = level.camp.movement.guardSpeed;
  const float before = level.Cart(0).Position();
  level.RunSeconds(0.5f);
  // Measured from the new position forward to the old one. At 0.06 laps per second, half a second
  // backwards gives about 0.03, while running forwards would give about 0.97.
  EXPECT_LT(Behind(before, level.Cart(0).Position()), 0.5f) << "counter-clockwise runs backwards along the path";

  m.Tap();
  EXPECT_EQ(m.RotateTurnEnum(), RotateTurn::Clockwise);
  // Read before the next step, while the tap's full increase is still there; the step then starts
  // the decay.
  EXPECT_FLOAT_EQ(m.speedIndicator, level.camp.movement.tapIncrease);
  level.e->Step();
  EXPECT_GT(m.TotalSpeed(), base);
  EXPECT_FLOAT_EQ(level.Cart(0).Cart()->m_Speed, m.TotalSpeed());

  const float boosted = m.TotalSpeed();
  // By default a tap adds 0.2 and 0.35 is lost per second, so the boost lasts about 0.57 s: some
  // is left after 0.3 s, and none after two more seconds.
  level.RunSeconds(0.3f);
  EXPECT_LT(m.TotalSpeed(), boosted);
  level.RunSeconds(2);
  EXPECT_FLOAT_EQ(m.speedIndicator, 0);
  EXPECT_FLOAT_EQ(m.TotalSpeed(), base);

  m.Tap();
  level.e->Step();
  // The second tap reverses again, so the boost now has to make the speed more negative than the
  // base.
  EXPECT_LT(m.TotalSpeed(), -base);
}

TEST(PatrolMovementTest, ATapAtAFullIndicatorIsClampedByTheNextFrame) {
  PatrolLevel level;
  PatrolMovement& m = level.Movement();
  m.speedIndicator = 1;
  m.Tap();
  // The overshoot is visible until Update runs, so code reading the indicator right after a tap
  // may see a value above 1.
  EXPECT_GT(m.speedIndicator, 1);
  level.e->Step();
  EXPECT_LE(m.speedIndicator, 1);
  // A full indicator gives base plus the whole range, 0.06 + 0.12 = 0.18 by default; the sign
  // depends on the direction and is left out.
  EXPECT_NEAR(std::fabs(m.TotalSpeed()), level.camp.movement.guardSpeed + level.camp.movement.guardSpeedIncrementalRange,
              0.01f);
}

// The direction reaches each rider through the dolly manager. Mirror is false for
// counter-clockwise and true for clockwise, for the hero and the fellow alike.
TEST(PatrolMovementTest, TapTurnsEveryGuardian) {
  PatrolLevel level;
  level.AddFellow();
  auto mirror = [&](int i) {
    return level.Rider(i)->GuardianAnimator()->Animator()->GetBool("Mirror");
  };
  EXPECT_FALSE(mirror(0));
  EXPECT_FALSE(mirror(1));
  level.Movement().Tap();
  EXPECT_TRUE(mirror(0));
  EXPECT_TRUE(mirror(1));
  level.Movement().Tap();
  EXPECT_FALSE(mirror(1));
}

TEST(PatrolMovementTest, HeroCartStaysWithinZeroToOneOverManyLapsBothWays) {
  PatrolLevel level;
  PatrolMovement& m = level.Movement();
  // Six seconds each way at 0.9 laps per second is over five laps per direction, which leaves room
  // above the eight crossings required at the end.
  m.guardSpeed = 0.9f;  // more than half a lap per second, so the seam is crossed often
  int seams = 0;
  float last = PatrolMovement::PlayerPathPosition;
  for (int frame = 0; frame < 60 * 12; ++frame) {
    if (frame == 60 * 6) m.Tap();  // and back the other way
    level.e->Step();
    const float p = PatrolMovement::PlayerPathPosition;
    ASSERT_GE(p, 0.f) << "frame " << frame;
    ASSERT_LT(p, 1.f) << "frame " << frame;
    ASSERT_FLOAT_EQ(p, level.Cart(0).Position());
    // One frame covers only about 0.015 of a lap, so a jump of more than half can only be the wrap
    // between 1 and 0.
    seams += std::fabs(p - last) > 0.5f;
    last = p;
  }
  EXPECT_GE(seams, 8);
}

TEST(PatrolMovementTest, HeroPositionWrittenPastTheEndsIsBroughtBack) {
  PatrolLevel level;
  level.Movement().CanMove = false;
  level.Movement().SetTotalSpeed(0);
  // An exact end, more than one lap, a negative so small that adding 1 rounds to 1, and an
  // ordinary negative. They should land on 0, 0.25, 0 and 0.75.
  for (float written : {1.0f, 2.25f, -1e-9f, -0.25f}) {
    // Written straight to the path cart, past the DollyCart setter, so the correction has to come
    // from the spacing step.
    level.Cart(0).Cart()->m_Position = written;
    level.e->Step();
    EXPECT_GE(PatrolMovement::PlayerPathPosition, 0.f) << written;
    EXPECT_LT(PatrolMovement::PlayerPathPosition, 1.f) << written;
    // Compared around the loop because 1.0 and 0 are the same point.
    EXPECT_NEAR(OnLoop(PatrolMovement::PlayerPathPosition, written), 0, 1e-6f) << written;
  }
}

TEST(PatrolMovementTest, FollowersTrailAtTheirIntervalAcrossTheSeam) {
  PatrolLevel level;
  for (int i = 0; i < 3; ++i) level.AddFellow();
  ASSERT_EQ(level.Carts(), 4);
  level.RunSeconds(0.5f);  // the spacing tween has ended
  PatrolMovement& m = level.Movement();
  EXPECT_FLOAT_EQ(m.PathInterval, PatrolMovement::kPathInterval);

  m.CanMove = false;
  m.SetTotalSpeed(0);
  level.Cart(0).SetPosition(0.02f);
  level.e->Step();
  // 0.02 - 0.05 is -0.03, which is written unwrapped and reads back as 0.97; the next carts
  // continue from there in steps of 0.05.
  EXPECT_NEAR(level.Cart(1).Position(), 0.97f, 1e-5f);
  EXPECT_NEAR(level.Cart(2).Position(), 0.92f, 1e-5f);
  EXPECT_NEAR(level.Cart(3).Position(), 0.87f, 1e-5f);

  // Running across the seam in both directions keeps every gap.
  m.CanMove = true;
  for (int frame = 0; frame < 240; ++frame) {
    // The reversal halfway must not change the order: the followers still sit behind the hero by
    // path position, even when the patrol runs towards them.
    if (frame == 120) m.Tap();
    level.e->Step();
    for (int i = 1; i < 4; ++i)
      ASSERT_NEAR(Behind(level.Cart(i - 1).Position(), level.Cart(i).Position()), 0.05f, 1e-4f)
          << "cart " << i << " frame " << frame;
  }
}

// Two rewards multiply the speed by four, and a single deactivation must bring back the speed
// recorded at Start, not half of the current one.
TEST(PatrolMovementTest, SpeedRewardDoublesAndAlwaysReturnsToTheStartSpeed) {
  PatrolLevel level;
  PatrolMovement& m = level.Movement();
  const float base = m.guardSpeed;
  m.ActivateSpeedReward(5, nullptr);
  m.ActivateSpeedReward(5, nullptr);
  EXPECT_FLOAT_EQ(m.guardSpeed, base * 4);
  m.DeActivateSpeedReward();
  EXPECT_FLOAT_EQ(m.guardSpeed, base);
}

TEST(PatrolMovementTest, DistanceToThePlayerHasNoWrapAtTheSeam) {
  PatrolLevel level;
  level.Movement().CanMove = false;
  level.Movement().SetTotalSpeed(0);
  level.Cart(0).SetPosition(0.98f);
  level.e->Step();
  EXPECT_NEAR(PatrolMovement::GetNormalizedDistanceToPlayer(0.9f), 0.08f, 1e-5f);
  // Across the seam the plain difference is 0.97, although the loop distance is only 0.03. Callers
  // comparing near the start of the path have to allow for that.
  EXPECT_NEAR(PatrolMovement::GetNormalizedDistanceToPlayer(0.01f), 0.97f, 1e-5f);
  // A point on the path maps back to about where it lies (path units over waypoints).
  const engine::Vector3 onPath = level.Cart(0).CartPosition();
  EXPECT_NEAR(PatrolMovement::GetNormalizedDistanceOnPath(onPath), 0.98f, 0.02f);
}

TEST(PatrolMovementTest, PatrolAnimationsStopAndRestartTheCarts) {
  PatrolLevel level;
  level.AddFellow();
  battle::DollyManager& d = *level.Dolly();
  // Losing must clear CanMove as well as the speed, or the next Update would set the carts moving
  // again.
  d.KillGuardians();
  EXPECT_FALSE(level.Movement().CanMove);
  EXPECT_FLOAT_EQ(level.Movement().TotalSpeed(), 0);
  EXPECT_FALSE(level.Rider(1)->Weapon()->gameObject().activeSelf());
  // Half a second at the base speed would move the cart about 0.03 laps, so an equal position
  // shows that it really stands still.
  const float still = level.Cart(0).Position();
  level.RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(level.Cart(0).Position(), still);
  EXPECT_EQ(level.Rider(1)->GuardianAnimator()->Animator()->triggerLog().back(), "Lose");

  // Reviving has to undo each part of the stop: movement, the hidden weapons and, through the next
  // Update, the speed.
  d.ReviveGuardians();
  EXPECT_TRUE(level.Movement().CanMove);
  EXPECT_TRUE(level.Rider(0)->Weapon()->gameObject().activeSelf());
  level.RunSeconds(0.2f);
  EXPECT_NE(level.Cart(0).Position(), still);

  // Saving stops the carts in the same way but ends on the winning animation, so the two stops
  // differ in the last trigger sent.
  d.SaveGuardiansAnim();
  EXPECT_FALSE(level.Movement().CanMove);
  EXPECT_EQ(level.Rider(0)->GuardianAnimator()->Animator()->triggerLog().back(), "Win");
}

}  // namespace
