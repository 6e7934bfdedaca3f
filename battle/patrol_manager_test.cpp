/*
 * Runs the patrol's state machine end to end on a real level built by PatrolLevel, stepping the
 * engine so that walks, jumps and merge tweens play out. Tests push a state with SetCurrentState
 * or Merge, let enough time pass, then compare carts, riders and GuardianList, which have to agree
 * once the patrol is Running again. Cart 0 carries the hero, so fellows and merge indices start at
 * 1. The waits are tied to the tween lengths, and longer tweens would need longer waits.
 */
#include "battle/patrol_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/guardian_animator.h"
#include "battle/testing/patrol_level.h"
#include "battle/weapon.h"
#include "engine/anim/animator.h"
#include "engine/anim/trail_renderer.h"
#include "engine/core/log.h"

using battle::Guardian;
using battle::PatrolManager;
using battle::PatrolState;
using battle::testing::PatrolLevel;

namespace {

// Merge levels of the riders after the hero.
std::vector<int> FellowLevels(PatrolLevel& level) {
  // A cart without a rider yields -1, which no expected list contains, so a fellow still walking
  // fails the comparison instead of crashing it.
  std::vector<int> out;
  for (int i = 1; i < level.Carts(); ++i) out.push_back(level.Rider(i) ? level.Rider(i)->MergeLevel() : -1);
  return out;
}

// The merge button must have been told its state at least once by now, because entering Running
// reports to it even when the hero is alone and nothing can merge.
TEST(PatrolManagerTest, TheHeroRidesCartZeroAndIsThePlayers) {
  PatrolLevel level;
  Guardian* hero = level.Rider(0);
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(level.ThePlayer().PlayerGuardian(), hero);
  EXPECT_EQ(hero->MergeLevel(), 0);
  EXPECT_EQ(hero->GuardianLevel(), 0);
  EXPECT_NE(hero->Weapon(), nullptr);
  ASSERT_EQ(level.Patrol().GuardianList.size(), 1u);
  EXPECT_EQ(level.Patrol().CurrentState(), PatrolState::Running);
  EXPECT_GE(level.screen->mergeButtonStates, 1);
}

TEST(PatrolManagerTest, ABoughtFellowWalksToThePitStopAndBoardsItsCart) {
  PatrolLevel level;
  PatrolManager& p = level.Patrol();
  int added = 0, running = 0;
  p.OnAddingStateEnter.Subscribe([&] { ++added; });
  p.OnRunningStateEnter.Subscribe([&] { ++running; });
  // Both lines are needed to hold the cart: without CanMove = false the next Update would write a
  // new speed, and without the zero speed the path cart would keep running at its last one.
  level.Movement().CanMove = false;  // hold the hero away from the pit stop for now
  level.Movement().SetTotalSpeed(0);
  level.Cart(0).SetPosition(0.5f);   // the far side of the camp
  level.e->Step();

  p.SetCurrentState(PatrolState::Adding);
  EXPECT_EQ(added, 1);
  // The cart and the list entry exist as soon as Adding is entered, while the rider slot stays
  // empty until the jump. Code that walks the carts during Adding must therefore expect a null
  // rider.
  ASSERT_EQ(level.Carts(), 2);
  EXPECT_EQ(level.Rider(1), nullptr) << "the cart waits for its rider";
  ASSERT_EQ(p.GuardianList.size(), 2u);
  Guardian* fellow = p.GuardianList[1].Get();
  EXPECT_NEAR(engine::Vector3::Distance(fellow->transform().position(), level.camp.spawnPoint), 0, 1e-4f);
  EXPECT_EQ(fellow->GuardianAnimator()->Animator()->triggerLog().back(), "Idle");

  // The walk lasts addingDuration; the extra 0.1 s keeps the check clear of the tween's last
  // frame.
  level.RunSeconds(level.camp.patrol.addingDuration + 0.1f);
  EXPECT_NEAR(engine::Vector3::Distance(fellow->transform().position(), level.camp.walkingPoint), 0, 1e-3f);
  // With the hero held on the far side, the new cart cannot reach the pit stop either, so two more
  // seconds show that boarding waits for distance and not for a timer.
  level.RunSeconds(2);
  EXPECT_EQ(p.CurrentState(), PatrolState::Adding) << "its cart has not passed the pit stop";
  EXPECT_FALSE(p.IsCloseToPit(&level.Cart(1)));

  level.Movement().CanMove = true;
  // Releasing the hero lets the new cart come round. At the default base speed of 0.06 laps per
  // second a whole lap takes about 17 seconds, hence the large limit.
  ASSERT_TRUE(level.e->RunUntil([&] { return p.CurrentState() == PatrolState::Running; }, 60 * 30));
  EXPECT_TRUE(p.IsCloseToPit(&level.Cart(1)));
  EXPECT_EQ(level.Rider(1), fellow);
  EXPECT_EQ(fellow->transform().parent(), &level.Cart(1).transform());
  EXPECT_EQ(fellow->MergeLevel(), 1);
  EXPECT_EQ(fellow->GuardianAnimator()->Animator()->triggerLog().back(), "Run");
  EXPECT_EQ(running, 1);
  // The fellow is parented to the cart when the state returns to Running, but the jump still has
  // to bring its local position to zero. It takes a third of jumpDuration, about 0.33 s by
  // default.
  level.RunSeconds(0.5f);  // the jump has landed
  EXPECT_NEAR(fellow->transform().localPosition().Magnitude(), 0, 1e-3f);
}

// Hero plus six fellows make seven carts, one below the default capacity of 8. Entering Adding
// creates the eighth cart at once, so CanAdd turns false before that fellow has boarded and a
// second purchase cannot slip in during the walk.
TEST(PatrolManagerTest, ThePatrolHoldsAtMostItsCapacityWalkingFellowIncluded) {
  PatrolLevel level;
  PatrolManager& p = level.Patrol();
  for (int i = 0; i < 6; ++i) level.AddFellow();
  ASSERT_EQ(level.Carts(), 7);
  EXPECT_TRUE(p.CanAdd());
  p.SetCurrentState(PatrolState::Adding);  // the eighth is still walking
  EXPECT_EQ(level.Carts(), 8);
  EXPECT_FALSE(p.CanAdd());
  level.e->RunUntil([&] { return p.CurrentState() == PatrolState::Running; }, 600);
  EXPECT_FALSE(p.CanAdd());
}

TEST(PatrolManagerTest, ThreeEqualFellowsInARowMergeIntoOneOfTheNextLevel) {
  PatrolLevel level;
  PatrolManager& p = level.Patrol();
  int merging = 0;
  p.OnMergingStateEnter.Subscribe([&] { ++merging; });
  level.AddFellow();
  level.AddFellow();
  EXPECT_FALSE(p.CanMerge);
  level.AddFellow();
  ASSERT_TRUE(p.CanMerge);
  // Index 1 is the first fellow's cart, so the run covers carts 1, 2 and 3; the hero at 0 is not
  // part of it.
  EXPECT_EQ(p.MergingIndex, 1);
  EXPECT_EQ(p.MergingLevel, 1);
  // Lets the spacing tween finish first, because the merge copies PathInterval as its starting gap
  // and the later comparison expects the full one.
  level.RunSeconds(0.5f);

  p.Merge();
  EXPECT_EQ(p.CurrentState(), PatrolState::Merging);
  EXPECT_EQ(merging, 1);
  // About half of the 0.3 s merge: carts 2 and 3 share one tweened value, so their intervals
  // shrink together. The further 0.3 s below passes the end of the tween.
  level.RunSeconds(0.15f);
  EXPECT_LT(level.Cart(3).Interval, level.Movement().PathInterval) << "closing up";
  EXPECT_FLOAT_EQ(level.Cart(4 - 1).Interval, level.Cart(2).Interval);
  level.RunSeconds(0.3f);

  EXPECT_EQ(p.CurrentState(), PatrolState::Running);
  ASSERT_EQ(level.Carts(), 2);
  EXPECT_EQ(FellowLevels(level), std::vector<int>{2});
  EXPECT_EQ(p.GuardianList.size(), 2u);
  EXPECT_EQ(level.Rider(1)->GuardianLevel(), 1);
  // Taking off the floor makes the gap right across the seam: positions 0.02 and 0.97 differ by
  // -0.95, which becomes 0.05.
  const float gap = level.Cart(0).Position() - level.Cart(1).Position();
  EXPECT_NEAR(gap - std::floor(gap), level.Movement().PathInterval, 1e-4f) << "the survivor stands where the first was";
  EXPECT_FALSE(p.CanMerge);
  level.RunSeconds(0.2f);
  EXPECT_EQ(p.Guardians().size(), 2u) << "the merged guardians are gone";
}

// One fellow cannot form a run of three, so CanMerge is false and Merge has to return without
// touching the state or the carts.
TEST(PatrolManagerTest, MergeIsIgnoredUnlessRunningWithAMergeFound) {
  PatrolLevel level;
  PatrolManager& p = level.Patrol();
  level.AddFellow();
  p.Merge();
  EXPECT_EQ(p.CurrentState(), PatrolState::Running);
  EXPECT_EQ(level.Carts(), 2);
}

// Covers a run at the front, in the middle and at the end, a longer run, and equal levels that are
// not adjacent. For 3, 2, 2, 2, 2 the answer is index 2 and level 2: the first three of the four
// are taken and the last is left over.
TEST(PatrolManagerTest, MergeDetectionFindsTheFirstRunOfThree) {
  PatrolLevel level;
  PatrolManager& p = level.Patrol();
  for (int i = 0; i < 5; ++i) level.AddFellow();
  struct Case {
    std::vector<int> levels;
    bool merge;
    int index, mergeLevel;
  } cases[] = {
      {{1, 1, 1, 2, 3}, true, 1, 1},
      {{2, 1, 1, 1, 1}, true, 2, 1},
      {{1, 1, 2, 1, 1}, false, 0, 0},
      {{3, 2, 2, 2, 2}, true, 2, 2},
      {{1, 2, 3, 3, 3}, true, 3, 3},
  };
  for (const Case& c : cases) {
    // Levels are set directly on the riders of carts 1 to 5, so one patrol serves every case
    // without buying or merging.
    for (int i = 0; i < 5; ++i) level.Rider(i + 1)->SetLevelProperties(c.levels[static_cast<std::size_t>(i)]);
    // Cleared so that a result left by the previous case cannot satisfy this one.
    p.MergingIndex = 0;
    p.MergingLevel = 0;
    engine::log::Capture log;
    EXPECT_EQ(p.CheckForMerge(), c.merge);
    if (c.merge) {
      EXPECT_EQ(p.MergingIndex, c.index);
      EXPECT_EQ(p.MergingLevel, c.mergeLevel);
    } else {
      EXPECT_TRUE(log.Contains("Merge FALSE"));
    }
  }
}

TEST(PatrolManagerTest, MergedFellowRewardInsertsAnotherAndLaterFellowsBoardAtOnce) {
  PatrolLevel level;
  PatrolManager& p = level.Patrol();
  for (int i = 0; i < 3; ++i) level.AddFellow();
  ASSERT_TRUE(p.CanMerge);
  // Set explicitly so that the change to 200 below can only come from the reward.
  p.pitStopDistance = 3.5f;

  p.AddNewMergedGuardian();
  level.e->Step();
  EXPECT_FLOAT_EQ(p.pitStopDistance, 200);
  ASSERT_EQ(level.Carts(), 5);
  // The reward consumes nobody: a fellow one level above the found run goes in at the merge
  // position, and the three level-1 fellows move back one cart each.
  EXPECT_EQ(FellowLevels(level), (std::vector<int>{2, 1, 1, 1}));
  EXPECT_EQ(p.GuardianList.size(), 5u);

  // A bought fellow now boards right after its walk.
  p.SetCurrentState(PatrolState::Adding);
  // Only the walk is waited for. With the pit stop distance at 200 the cart counts as close
  // wherever it is, so boarding follows without a lap.
  level.RunSeconds(p.addingDuration + 0.1f);
  EXPECT_EQ(p.CurrentState(), PatrolState::Running);
  EXPECT_EQ(level.Carts(), 6);
}

TEST(PatrolManagerTest, MergedFellowRewardWaitsForRunning) {
  PatrolLevel level;
  PatrolManager& p = level.Patrol();
  for (int i = 0; i < 3; ++i) level.AddFellow();
  p.Merge();
  p.AddNewMergedGuardian();  // during the merge
  // Still the four carts from before: the merge has not removed its two yet, and the reward has
  // not inserted its own while the state is Merging.
  EXPECT_EQ(level.Carts(), 4);
  level.RunSeconds(0.6f);
  EXPECT_EQ(p.CurrentState(), PatrolState::Running);
  // The merge left hero + a level-2 fellow; the reward then inserted another level-2 one.
  EXPECT_EQ(FellowLevels(level), (std::vector<int>{2, 2}));
}

TEST(PatrolManagerTest, TrailsAreOffWhileMerging) {
  PatrolLevel level;
  PatrolManager& p = level.Patrol();
  for (int i = 0; i < 3; ++i) level.AddFellow();
  p.Merge();
  // Checked in the same frame as Merge, so the trails must go off on entering the state and not on
  // a later update.
  for (Guardian* g : p.Guardians()) EXPECT_FALSE(g->Weapon()->TrailRenderer()->enabled());
  level.RunSeconds(0.6f);
  for (Guardian* g : p.Guardians()) {
    EXPECT_TRUE(g->Weapon()->TrailRenderer()->enabled());
    // Coming back means more than enabling the renderer: its time must also be the weapon's own
    // TrailTime again.
    EXPECT_FLOAT_EQ(g->Weapon()->TrailRenderer()->time, g->Weapon()->TrailTime);
  }
}

TEST(PatrolManagerTest, AnUnknownStateIsLoggedAndIgnored) {
  PatrolLevel level;
  engine::log::Capture log;
  // A cast can produce a value that names no state. It must be rejected before it is stored, or
  // CurrentState would return it to everyone who asks.
  level.Patrol().SetCurrentState(static_cast<PatrolState>(7));
  EXPECT_EQ(level.Patrol().CurrentState(), PatrolState::Running);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "out of range"));
}

}  // namespace
