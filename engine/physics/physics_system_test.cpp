/*
 * Drives a test engine frame by frame and checks the trigger events, layer rules, world queries,
 * bodies and character controller. Fixture tests place colliders through Make, advance frames with
 * Step or RunFrames, then read the counts that a Counter beside each collider has gathered. The
 * geometry tests need no engine and call the shape functions directly. Two randomised tests
 * compare the fast paths with a slower exhaustive answer, and the last two compare each collider's
 * world shape with one recomputed from its transform after every change.
 */
#include "engine/physics/physics_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/test_support.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

using namespace engine;

namespace {

// Records what one object hears. The log holds the name of the other collider, so a test can tell
// who was reported as well as how often.
struct Counter : Component {
  int enters = 0, exits = 0;
  std::vector<std::string> log;
  void OnTriggerEnter(Collider& c) override {
    ++enters;
    log.push_back("enter:" + c.name());
  }
  void OnTriggerExit(Collider& c) override {
    ++exits;
    log.push_back("exit:" + c.name());
  }
};

// GoogleTest builds a new fixture for each test, so objects, layer settings and the ground plane
// flag set in one test don't reach the next.
class PhysicsTest : public ::testing::Test {
 protected:
  test::TestEngine e;

  // Builds an object with one collider and a Counter, a trigger unless told otherwise. The
  // collider's size stays at its defaults, which the distances in the tests rely on: a sphere
  // reaches 0.5 from its centre, so two of them overlap when closer than 1.
  template <class C = SphereCollider>
  C* Make(const std::string& name, Vector3 at, bool trigger = true, GameObject* parent = nullptr) {
    GameObject& g = e->CreateObject(name, parent);
    g.transform().SetPosition(at);
    C* c = g.AddComponent<C>();
    c->isTrigger = trigger;
    g.AddComponent<Counter>();
    return c;
  }
  // Dereferences without a check, so the collider's object must carry a Counter, as those from
  // Make do.
  static Counter& Of(Collider* c) { return *c->GetComponent<Counter>(); }
};

TEST_F(PhysicsTest, EnterAndExitFireOncePerChangeOfOverlap) {
  auto* weapon = Make("weapon", {0, 0, 0});
  auto* enemy = Make("enemy", {5, 0, 0}, false);
  e->RunFrames(2);
  EXPECT_EQ(Of(weapon).enters, 0);

  // Centres 0.5 apart are within the summed radii of 1, so the pair begins on the first of the
  // five frames. The other four see the same overlap and must add nothing.
  enemy->transform().SetPosition({0.5f, 0, 0});
  e->RunFrames(5);
  EXPECT_EQ(Of(weapon).enters, 1);
  EXPECT_EQ(Of(enemy).enters, 1);
  EXPECT_EQ(Of(weapon).log.front(), "enter:enemy");
  EXPECT_EQ(Of(enemy).log.front(), "enter:weapon");

  enemy->transform().SetPosition({5, 0, 0});
  e->RunFrames(5);
  EXPECT_EQ(Of(weapon).exits, 1);
  EXPECT_EQ(Of(enemy).exits, 1);

  // The earlier contact has ended, so a new overlap has to count as a second enter.
  enemy->transform().SetPosition({0, 0.2f, 0});
  e->Step();
  EXPECT_EQ(Of(weapon).enters, 2);
}

TEST_F(PhysicsTest, TwoSolidCollidersNeverFire) {
  auto* a = Make("a", {0, 0, 0}, false);
  // Centres 0.1 apart surely overlap; the pair is left out only because neither side is a trigger.
  Make("b", {0.1f, 0, 0}, false);
  e->RunFrames(3);
  EXPECT_EQ(Of(a).enters, 0);
}

TEST_F(PhysicsTest, SwitchedOnWhileOverlappingEntersAndSwitchedOffEndsSilently) {
  auto* trap = Make("trap", {0, 0, 0});
  auto* enemy = Make("enemy", {0.2f, 0, 0}, false);
  // Switched off before the first step, so the overlap is there in space but no pair may form.
  enemy->SetEnabled(false);
  e->RunFrames(3);
  EXPECT_EQ(Of(trap).enters, 0);

  enemy->SetEnabled(true);
  e->Step();
  EXPECT_EQ(Of(trap).enters, 1);

  enemy->SetEnabled(false);
  e->RunFrames(3);
  EXPECT_EQ(Of(trap).exits, 0);

  // Off and on again between two steps still counts as a new contact.
  enemy->SetEnabled(true);
  e->Step();
  // The pair exists before and after this toggle, so comparing ids alone would show no change. The
  // enable serials stored with the pair tell the two contacts apart. Enters so far: 1 at first, 2
  // after the step above, 3 after the next.
  enemy->SetEnabled(false);
  enemy->SetEnabled(true);
  e->Step();
  EXPECT_EQ(Of(trap).enters, 3);
  EXPECT_EQ(Of(trap).exits, 0);
}

TEST_F(PhysicsTest, DestroyedOrDeactivatedObjectsGetNoEvents) {
  auto* trap = Make("trap", {0, 0, 0});
  auto* dying = Make("dying", {0.2f, 0, 0}, false);
  auto* hidden = Make("hidden", {-0.2f, 0, 0}, false);
  e->Step();
  // One enter from each solid neighbour. Those two also overlap each other, but as two solids they
  // make no pair.
  ASSERT_EQ(Of(trap).enters, 2);

  e->Destroy(&dying->gameObject());
  hidden->gameObject().SetActive(false);
  e->RunFrames(3);
  EXPECT_EQ(Of(trap).exits, 0);
  EXPECT_EQ(Of(*&hidden).exits, 0);

  // Reactivated while still inside: a fresh enter.
  hidden->gameObject().SetActive(true);
  // Only the hidden object comes back, so the count goes from 2 to 3.
  e->Step();
  EXPECT_EQ(Of(trap).enters, 3);
}

// Destruction is deferred, so the enemy still exists and overlaps the trap while this step runs. A
// pending object must already be left out.
TEST_F(PhysicsTest, DestroyPendingObjectIsIgnoredInTheSameFrame) {
  auto* trap = Make("trap", {0, 0, 0});
  auto* enemy = Make("enemy", {5, 0, 0}, false);
  e->Step();
  enemy->transform().SetPosition({0, 0, 0});
  e->Destroy(&enemy->gameObject());  // destroyed at the end of the next frame
  e->Step();
  EXPECT_EQ(Of(trap).enters, 0);
}

TEST_F(PhysicsTest, DisabledComponentsAreNotCalled) {
  auto* trap = Make("trap", {0, 0, 0});
  Make("enemy", {0.2f, 0, 0}, false);
  // This switches off the Counter, not the collider: the pair is still found, and only the
  // delivery to this component is skipped.
  Of(trap).SetEnabled(false);
  e->Step();
  EXPECT_EQ(Of(trap).enters, 0);
}

TEST_F(PhysicsTest, RigidbodyGathersItsChildrensColliders) {
  GameObject& guardian = e->CreateObject("guardian");
  // Kinematic, so gravity doesn't pull the guardian and its child colliders away from the enemy.
  guardian.AddComponent<Rigidbody>()->isKinematic = true;
  auto* guardianCounter = guardian.AddComponent<Counter>();
  // Two colliders of one body touch each other: no pair.
  auto* blade = Make("blade", {0, 0, 0}, true, &guardian);
  Make("hilt", {0.1f, 0, 0}, true, &guardian);
  // Overlaps both child colliders, at 0.3 from the blade and 0.2 from the hilt. That makes two
  // pairs, blade with enemy and hilt with enemy, from which the three counts below follow.
  auto* enemy = Make("enemy", {0.3f, 0, 0}, false);
  e->Step();
  EXPECT_EQ(Of(blade).enters, 1);         // the collider's own object
  EXPECT_EQ(guardianCounter->enters, 2);  // the body hears both of its colliders
  EXPECT_EQ(Of(enemy).enters, 2);
}

TEST_F(PhysicsTest, LayerMatrixIgnoresPairs) {
  auto& physics = PhysicsSystem::Of(*e);
  auto* a = Make("a", {0, 0, 0});
  auto* b = Make("b", {0.2f, 0, 0});
  a->gameObject().SetLayer(8);
  b->gameObject().SetLayer(9);
  physics.IgnoreLayerCollision(8, 9);
  e->Step();
  EXPECT_EQ(Of(a).enters, 0);
  // Set as (8, 9) and cleared as (9, 8), which works only if the matrix is symmetric. No pair was
  // kept while the layers were ignored, so the next step reports the overlap as new.
  physics.IgnoreLayerCollision(9, 8, false);
  e->Step();
  EXPECT_EQ(Of(a).enters, 1);
}

// A handler that kills what it touches: the victim hears nothing after its death.
struct Killer : Component {
  void OnTriggerEnter(Collider& c) override { c.gameObject().SetActive(false); }
};

// The trap's Killer deactivates the enemy during the trap's own enter. The enemy's count stays 0
// only if the trap's side is served first and the enemy is checked again before its turn. The pair
// then ends without an exit, as the enemy is inactive.
TEST_F(PhysicsTest, HandlerThatDisablesTheOtherSideStopsFurtherDelivery) {
  auto* trap = Make("trap", {0, 0, 0});
  trap->gameObject().AddComponent<Killer>();
  auto* enemy = Make("enemy", {0.2f, 0, 0}, false);
  e->RunFrames(3);
  EXPECT_EQ(Of(enemy).enters, 0);
  EXPECT_EQ(Of(enemy).exits, 0);
}

// Each shape pair, including cases where world boxes overlap but the shapes do not.
TEST(ShapeOverlap, ExactTestsAgreeWithGeometry) {
  auto rot45 = Quaternion::Euler(0, 45, 0);
  // Builds a box from its centre, half extents and rotation; the axes are the rotated unit
  // vectors, so they stay unit length and perpendicular.
  auto box = [](Vector3 c, Vector3 half, Quaternion q = {}) {
    BoxShape b;
    b.center = c;
    b.axis[0] = q * Vector3::right();
    b.axis[1] = q * Vector3::up();
    b.axis[2] = q * Vector3::forward();
    b.half = half;
    return b;
  };
  struct Case {
    const char* name;
    Shape a, b;
    bool overlap;
  };
  // Distances sit close to the limit on either side, and exact touching counts as overlap. The
  // sphere at (1.6, 1.6, 0) is 0.85 from the box corner, just over its radius of 0.8. For the
  // turned box, the sphere at (1.3, 0, 1.3) lies 1.84 out along a face normal, which leaves a gap
  // of 0.84 against a radius of 0.4, although the world boxes overlap. The grazing capsule is
  // 0.071 from the edge with radius 0.08.
  std::vector<Case> cases = {
      {"spheres touching", SphereShape{{0, 0, 0}, 1}, SphereShape{{2, 0, 0}, 1}, true},
      {"spheres apart", SphereShape{{0, 0, 0}, 1}, SphereShape{{2.01f, 0, 0}, 1}, false},
      {"sphere near box corner, outside", SphereShape{{1.6f, 1.6f, 0}, 0.8f}, box({0, 0, 0}, {1, 1, 1}), false},
      {"sphere near box face", SphereShape{{1.7f, 0, 0}, 0.8f}, box({0, 0, 0}, {1, 1, 1}), true},
      {"sphere against turned box", SphereShape{{1.3f, 0, 1.3f}, 0.4f}, box({0, 0, 0}, {1, 1, 1}, rot45), false},
      {"boxes turned apart (aabbs overlap)", box({0, 0, 0}, {1, 1, 1}, rot45), box({2.5f, 0, 0}, {1, 1, 1}), false},
      {"boxes turned touching", box({0, 0, 0}, {1, 1, 1}, rot45), box({2.3f, 0, 0}, {1, 1, 1}), true},
      {"box edge-edge separated",
       box({0, 0, 0}, {1, 1, 1}, Quaternion::Euler(45, 0, 0)), box({0, 2.3f, 2.3f}, {1, 1, 1}, Quaternion::Euler(0, 45, 0)), false},
      {"capsule across box", CapsuleShape{{-3, 0, 0}, {3, 0, 0}, 0.1f}, box({0, 0, 0}, {0.5f, 0.5f, 0.5f}), true},
      {"capsule above box", CapsuleShape{{-3, 0.7f, 0}, {3, 0.7f, 0}, 0.1f}, box({0, 0, 0}, {0.5f, 0.5f, 0.5f}), false},
      {"capsule grazing box corner", CapsuleShape{{-3, 0.55f, 0.55f}, {3, 0.55f, 0.55f}, 0.08f},
       box({0, 0, 0}, {0.5f, 0.5f, 0.5f}), true},
      {"capsules crossing", CapsuleShape{{-1, 0, 0}, {1, 0, 0}, 0.1f}, CapsuleShape{{0, -1, 0.15f}, {0, 1, 0.15f}, 0.1f}, true},
      {"capsules skew apart", CapsuleShape{{-1, 0, 0}, {1, 0, 0}, 0.1f}, CapsuleShape{{0, -1, 0.25f}, {0, 1, 0.25f}, 0.1f}, false},
      {"sphere at capsule end", SphereShape{{0, 1.9f, 0}, 0.5f}, CapsuleShape{{0, -1, 0}, {0, 1, 0}, 0.5f}, true},
      {"sphere beyond capsule end", SphereShape{{0, 2.1f, 0}, 0.5f}, CapsuleShape{{0, -1, 0}, {0, 1, 0}, 0.5f}, false},
  };
  for (auto& c : cases) {
    EXPECT_EQ(shapes::Overlap(c.a, c.b), c.overlap) << c.name;
    // The answer must not depend on which shape comes first.
    EXPECT_EQ(shapes::Overlap(c.b, c.a), c.overlap) << c.name << " (swapped)";
  }
}

// The sweep must find exactly the pairs a test of every pair finds.
TEST_F(PhysicsTest, BroadPhaseAgreesWithTestingEveryPair) {
  // The fixed seed repeats the same scene on every run of a build, so a failing pair can be
  // reproduced.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> pos(-10, 10), size(0.2f, 2), angle(0, 360);
  std::vector<Collider*> all;
  for (int i = 0; i < 150; ++i) {
    GameObject& g = e->CreateObject("c" + std::to_string(i));
    // Heights are squeezed into -2 to 2, which crowds the colliders enough to give plenty of
    // overlaps.
    g.transform().SetPosition({pos(rng), pos(rng) * 0.2f, pos(rng)});
    g.transform().SetRotation(Quaternion::Euler(angle(rng), angle(rng), angle(rng)));
    Collider* c;
    switch (i % 3) {
      case 0: c = g.AddComponent<SphereCollider>(); static_cast<SphereCollider*>(c)->radius = size(rng); break;
      case 1: c = g.AddComponent<BoxCollider>(); static_cast<BoxCollider*>(c)->size = {size(rng), size(rng), size(rng)}; break;
      default: {
        auto* cap = g.AddComponent<CapsuleCollider>();
        cap->radius = size(rng) * 0.5f;
        cap->height = size(rng) * 3;
        cap->direction = static_cast<CapsuleDirection>(i % 3);
        c = cap;
      }
    }
    // With every collider a trigger and no Rigidbody to group them, each geometric overlap must
    // also be a counted pair. The comparison below depends on that.
    c->isTrigger = true;
    all.push_back(c);
  }
  auto& physics = PhysicsSystem::Of(*e);
  // Rounds: the first step, a step where nothing changed (answers of still pairs are kept),
  // one where some colliders moved and others only changed their sizes, and a still one again.
  for (int round = 0; round < 4; ++round) {
    // Changes every fourth collider's size, but moves only every eighth. Collider 4 is resized in
    // place, for example, so a kept answer must be dropped on a change of shape and not just of
    // position.
    if (round == 2)
      for (size_t i = 0; i < all.size(); i += 4) {
        if (auto* b = dynamic_cast<BoxCollider*>(all[i])) b->size = b->size * 2.5f;
        else if (auto* sp = dynamic_cast<SphereCollider*>(all[i])) sp->radius *= 0.3f;
        else if (auto* cap = dynamic_cast<CapsuleCollider*>(all[i])) cap->height *= 3;
        if (i % 8 == 0) all[i]->transform().SetPosition({pos(rng), 0, pos(rng)});
      }
    e->Step();
    size_t expected = 0;
    for (size_t i = 0; i < all.size(); ++i)
      for (size_t j = i + 1; j < all.size(); ++j) {
        // Tests the shapes as they stand now. Nothing moves between the step and this loop, so the
        // result is comparable with what the step saw.
        bool touch = all[i]->Overlaps(*all[j]);
        expected += touch;
        EXPECT_EQ(physics.WereTouching(*all[i], *all[j]), touch) << "round " << round << ": " << i << "," << j;
      }
    // The pair loop above would miss duplicates in the stored list; the total catches them.
    EXPECT_EQ(physics.pairCount(), expected) << "round " << round;
    // Guards against a scene with hardly any overlaps, where both methods would agree trivially.
    EXPECT_GT(expected, 10u);
  }
}

TEST_F(PhysicsTest, QueriesFindCollidersAndTheGround) {
  auto* near = Make("near", {0, 1, 5});
  auto* far = Make<BoxCollider>("far", {0, 1, 10});
  auto& physics = PhysicsSystem::Of(*e);

  RaycastHit hit;
  // The ray runs along z at the height of both objects, so it meets the near sphere's surface at 5
  // - 0.5 = 4.5.
  ASSERT_TRUE(physics.Raycast(Ray({0, 1, 0}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.collider, near);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.z, -1, 1e-4f);

  near->gameObject().SetLayer(3);
  // The mask has every bit set but that of layer 3, so the ray passes the near sphere and stops at
  // the far box's face, 10 - 0.5 = 9.5.
  ASSERT_TRUE(physics.Raycast(Ray({0, 1, 0}, {0, 0, 1}), hit, 100, ~(1 << 3)));
  EXPECT_EQ(hit.collider, far);
  EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);

  // At x = 3 the ray misses both colliders and can only reach the plane.
  ASSERT_TRUE(physics.Raycast(Ray({3, 4, 0}, {0, -1, 0}), hit));
  EXPECT_EQ(hit.collider, nullptr);  // the ground plane
  EXPECT_NEAR(hit.point.y, 0, 1e-5f);
  physics.groundPlane = false;
  EXPECT_FALSE(physics.Raycast(Ray({3, 4, 0}, {0, -1, 0}), hit));

  // The query spans z from 5.4 to 6.6. The near sphere ends at 5.5 and is found; the far box
  // begins at 9.5 and is not.
  auto found = physics.OverlapSphere({0, 1, 6}, 0.6f);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], near);
  // The near sphere is a trigger, so the same query finds nothing once triggers are ignored.
  EXPECT_TRUE(physics.OverlapSphere({0, 1, 6}, 0.6f, kAllLayers, QueryTriggerInteraction::Ignore).empty());
  // Half extent 3 about z = 7.5 covers 4.5 to 10.5, which takes in both objects.
  EXPECT_EQ(physics.OverlapBox({0, 1, 7.5f}, {0.5f, 0.5f, 3}).size(), 2u);
}

TEST_F(PhysicsTest, RaycastHitsCapsuleSideAndCap) {
  auto* cap = Make<CapsuleCollider>("cap", {0, 2, 0});
  auto& physics = PhysicsSystem::Of(*e);
  RaycastHit hit;
  // Aimed at the middle of the straight side, whose surface is at x = -0.5: from -5 that is 4.5.
  ASSERT_TRUE(physics.Raycast(Ray({-5, 2, 0}, {1, 0, 0}), hit));
  EXPECT_EQ(hit.collider, cap);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  ASSERT_TRUE(physics.Raycast(Ray({0, 9, 0}, {0, -1, 0}), hit));
  EXPECT_NEAR(hit.point.y, 3, 1e-4f);  // top of the cap (height 2 about y = 2)
}

TEST_F(PhysicsTest, CharacterControllerStandsOnTheGround) {
  GameObject& g = e->CreateObject("walker");
  g.transform().SetPosition({0, 3, 0});
  auto* cc = g.AddComponent<CharacterController>();
  e->Step();
  // Goes from y = 3 to 2, which leaves the feet at 1, still above the ground.
  cc->Move({1, -1, 0});
  EXPECT_FALSE(cc->isGrounded());
  // Would end at y = -3; the ground stops it with the feet at 0.
  cc->Move({0, -5, 0});
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_NEAR(g.transform().position().y, 1, 1e-5f);  // feet at 0, height 2
  EXPECT_NEAR(g.transform().position().x, 1, 1e-5f);

  cc->groundHeight = 2.f;
  // Even a zero move is resolved against the ground, so raising the ground to 2 lifts the walker
  // to 3.
  cc->Move({0, 0, 0});
  EXPECT_NEAR(g.transform().position().y, 3, 1e-5f);
  cc->Move({0, 1, 0});
  EXPECT_FALSE(cc->isGrounded());

  // SimpleMove takes a speed: 1 unit per second over 120 frames covers 2 units, about two seconds
  // of frame time. The walker starts one unit above the ground and is given no downward input, so
  // SimpleMove itself must bring it down.
  for (int i = 0; i < 120; ++i) {
    cc->SimpleMove({0, 0, 1});
    e->Step();
  }
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_NEAR(g.transform().position().z, 2, 0.05f);
}

TEST_F(PhysicsTest, BodiesFallUnderGravityUntilTheGroundUnlessKinematic) {
  GameObject& rock = e->CreateObject("rock");
  rock.transform().SetPosition({0, 5, 0});
  rock.AddComponent<Rigidbody>();
  GameObject& held = e->CreateObject("held");
  held.transform().SetPosition({0, 5, 0});
  held.AddComponent<Rigidbody>()->isKinematic = true;
  // After about half a second the rock has fallen roughly 1.2 units, so it is checked in mid-air.
  // A fall of 5 units takes about one second, well within the 120 frames that follow.
  e->RunFrames(30);
  float y = rock.transform().position().y;
  EXPECT_LT(y, 5);
  EXPECT_GT(y, 0);
  e->RunFrames(120);
  // The rock has no collider: it is the object's position that is held at the ground height.
  EXPECT_FLOAT_EQ(rock.transform().position().y, 0);
  EXPECT_FLOAT_EQ(held.transform().position().y, 5);
}


TEST(ShapePairs, ACapsuleMeetsABoxExactlyWhenTheSegmentSearchSaysSo) {
  // The search's decision, every step taken: an end within reach, else the searched distance.
  auto searched = [](const BoxShape& box, const CapsuleShape& c) {
    // Compares squared distances, with a small allowance so that rounding doesn't turn a touch
    // into a miss.
    const float reachSq = c.radius * c.radius + 1e-6f;
    for (float t : {0.f, 1.f}) {
      const Vector3 p = c.a + (c.b - c.a) * t;
      if ((shapes::ClosestPointOnBox(box, p) - p).SqrMagnitude() <= reachSq) return true;
    }
    return shapes::SegmentBoxDistanceSq(c.a, c.b, box) <= reachSq;
  };
  std::mt19937 rng(17);
  std::uniform_real_distribution<float> unit(-1, 1), size(0.05f, 3), angle(-180, 180), near(-0.05f, 0.6f);
  int met = 0, apart = 0;
  for (int i = 0; i < 20000; ++i) {
    const Quaternion q = Quaternion::Euler(angle(rng), angle(rng), angle(rng));
    BoxShape box;
    box.center = {unit(rng) * 20, unit(rng) * 2, unit(rng) * 20};
    box.axis[0] = q * Vector3::right();
    box.axis[1] = q * Vector3::up();
    box.axis[2] = q * Vector3::forward();
    box.half = {size(rng), size(rng), size(rng)};
    // A segment beside the box, often just within or just out of reach of a face, edge or corner.
    CapsuleShape c;
    c.radius = size(rng) * 0.3f;
    const Vector3 dir = Vector3{unit(rng), unit(rng), unit(rng)}.Normalized();
    // Half extents stay at or below 3, so no corner is farther than 5.2 from the centre. A point
    // 10 away is therefore outside, and its closest point lies on the surface.
    const Vector3 onSurface = shapes::ClosestPointOnBox(box, box.center + dir * 10.f);
    const Vector3 out = (onSurface - box.center).Normalized();
    // Places the segment's midpoint at about the capsule's radius from that surface point. With
    // radius 0.5 it is 0.475 to 0.8 away; every third case widens the spread tenfold, which adds
    // clear hits and clear misses.
    const Vector3 mid = onSurface + out * (c.radius + near(rng) * c.radius * (i % 3 == 0 ? 10.f : 1.f));
    const Vector3 along = Vector3{unit(rng), unit(rng), unit(rng)} * size(rng);
    c.a = mid - along;
    c.b = mid + along;
    const bool expected = searched(box, c);
    (expected ? met : apart) += 1;
    // Asserts rather than expects, so the run stops at the first disagreement and prints its index
    // instead of up to 20000 failures.
    ASSERT_EQ(shapes::Overlap(box, c), expected) << i;
    ASSERT_EQ(shapes::Overlap(c, box), expected) << i;
  }
  // Both outcomes must be common, or the agreement would say little about one of them.
  EXPECT_GT(met, 1000);
  EXPECT_GT(apart, 1000);
}

}  // namespace

namespace {

TEST_F(PhysicsTest, ABoxsKeptWorldShapeFollowsEveryChangeOfItsPlacementAndValues) {
  GameObject& parent = e->CreateObject("parent");
  BoxCollider* box = Make<BoxCollider>("box", {1, 0, 0}, true, &parent);
  // Recomputes the shape from the live transform and fields, then compares it with what the
  // collider returns. The trace puts the name of the step into any failure. Half extents use
  // absolute values, so a negative size or scale still gives a positive extent.
  auto expect = [&](const std::string& when) {
    const Transform& t = box->transform();
    const Vector3 s = t.lossyScale();
    const BoxShape got = std::get<BoxShape>(box->WorldShape());
    SCOPED_TRACE(when);
    EXPECT_EQ(got.center, t.TransformPoint(box->center));
    EXPECT_EQ(got.axis[0], t.rotation() * Vector3::right());
    EXPECT_EQ(got.axis[2], t.rotation() * Vector3::forward());
    EXPECT_EQ(got.half, Vector3(std::fabs(box->size.x * s.x) * 0.5f, std::fabs(box->size.y * s.y) * 0.5f,
                                std::fabs(box->size.z * s.z) * 0.5f));
  };
  expect("first read");
  // Nothing has changed since the first read, so this covers the answer that is kept rather than
  // built.
  expect("read again");
  // Only the parent changes in these three steps. The box's local values stay as they were, so a
  // kept shape that watched those alone would go stale.
  parent.transform().SetPosition({0, 2, 5});
  expect("parent moved");
  parent.transform().SetRotation(Quaternion::Euler(0, 90, 0));
  expect("parent turned");
  parent.transform().SetLocalScale({2, 1, 3});
  expect("parent scaled");
  // The fields are public and written directly, with no call that could announce the change; the
  // collider has to notice it at the next read.
  box->center = {0, 1, 0};
  expect("centre changed");
  // The parent's scale of (2, 1, 3) still applies, so the x half extent becomes 4 * 2 / 2 = 4.
  box->size = {4, 1, 1};
  expect("size changed");
  GameObject& other = e->CreateObject("other");
  other.transform().SetPosition({-7, 0, 0});
  // The scaled parent no longer applies, so position, rotation and scale must all be taken from
  // the new chain.
  box->transform().SetParent(&other.transform());
  expect("reparented");
  box->transform().SetLocalPosition({0, 0, 1});
  expect("moved itself");
}

TEST_F(PhysicsTest, RoundCollidersKeptWorldShapesFollowEveryChangeOfTheirPlacementAndValues) {
  GameObject& parent = e->CreateObject("parent");
  SphereCollider* sphere = Make<SphereCollider>("sphere", {1, 0, 0}, true, &parent);
  CapsuleCollider* capsule = Make<CapsuleCollider>("capsule", {0, 0, 1}, true, &parent);
  CharacterController* walker = Make<CharacterController>("walker", {-1, 0, 0}, false, &parent);
  auto expect = [&](const std::string& when) {
    SCOPED_TRACE(when);
    const Transform& st = sphere->transform();
    const Vector3 s = st.lossyScale();
    const SphereShape gotSphere = std::get<SphereShape>(sphere->WorldShape());
    EXPECT_EQ(gotSphere.center, st.TransformPoint(sphere->center));
    // A sphere can't stretch, so the largest axis scale decides: scale (2, 1, 3) with radius 0.5
    // gives 1.5.
    EXPECT_EQ(gotSphere.radius,
              std::fabs(sphere->radius) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}));
    // The expected capsules come from the same Build function, called afresh. This checks that the
    // kept shape is up to date, not that the geometry is right.
    const CapsuleShape wantCapsule = CapsuleCollider::Build(capsule->transform(), capsule->center, capsule->radius,
                                                            capsule->height, capsule->direction);
    const CapsuleShape gotCapsule = std::get<CapsuleShape>(capsule->WorldShape());
    EXPECT_EQ(gotCapsule.a, wantCapsule.a);
    EXPECT_EQ(gotCapsule.b, wantCapsule.b);
    EXPECT_EQ(gotCapsule.radius, wantCapsule.radius);
    // A controller's capsule stands along Y, so there is no direction field to pass.
    const CapsuleShape wantWalker = CapsuleCollider::Build(walker->transform(), walker->center, walker->radius,
                                                           walker->height, CapsuleDirection::Y);
    const CapsuleShape gotWalker = std::get<CapsuleShape>(walker->WorldShape());
    EXPECT_EQ(gotWalker.a, wantWalker.a);
    EXPECT_EQ(gotWalker.b, wantWalker.b);
    EXPECT_EQ(gotWalker.radius, wantWalker.radius);
  };
  GameObject& other = e->CreateObject("other");
  other.transform().SetPosition({-7, 0, 0});
  // The steps build on each other: each change applies on top of all earlier ones, so their order
  // matters. The lambdas hold references to the locals above and must run before this test
  // returns.
  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"first read", [] {}},
      {"read again", [] {}},
      {"parent moved", [&] { parent.transform().SetPosition({0, 2, 5}); }},
      {"parent turned", [&] { parent.transform().SetRotation(Quaternion::Euler(0, 90, 30)); }},
      {"parent scaled", [&] { parent.transform().SetLocalScale({2, 1, 3}); }},
      {"centres changed",
       [&] {
         sphere->center = capsule->center = walker->center = {0, 1, 0};
       }},
      {"radii changed", [&] { sphere->radius = capsule->radius = walker->radius = 0.25f; }},
      {"heights changed", [&] { capsule->height = walker->height = 5; }},
      {"capsule turned on its axis", [&] { capsule->direction = CapsuleDirection::Z; }},
      {"reparented",
       [&] {
         // The element type is spelled out because the three pointers have different types, from
         // which a bare braced list couldn't deduce one.
         for (Collider* c : std::initializer_list<Collider*>{sphere, capsule, walker})
           c->transform().SetParent(&other.transform());
       }},
      {"moved themselves",
       [&] {
         for (Collider* c : std::initializer_list<Collider*>{sphere, capsule, walker})
           c->transform().SetLocalPosition({0, 0, 1});
       }},
      {"walker walked", [&] { walker->Move({0.5f, 0, 0}); }},
      {"new parent moved", [&] { other.transform().SetPosition({3, 0, 0}); }},
  };
  // Checks after every single change, so a stale shape is reported at the step that caused it.
  for (const auto& [when, change] : steps) {
    change();
    expect(when);
  }
}

}  // namespace
