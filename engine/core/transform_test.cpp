/*
 * Checks the kept world values of Transform against values recomputed from the local ones after a
 * series of changes. One tree, r > a > {b > c, d}, and a second root, s, go through the steps in
 * order, each starting from what the previous one left kept. After each step the listed objects
 * are compared and c's placement stamp is checked for having moved or stayed. A last pass compares
 * all objects again.
 */
#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/test_support.h"

using namespace engine;

namespace {

// The world values worked out afresh up the parent chain, as an uncached read does.
Vector3 ChainPosition(const Transform& t) {
  // Uses only local values and parent links, so a stale kept value cannot leak into the expected
  // result.
  Vector3 v = t.localPosition();
  for (const Transform* p = t.parent(); p; p = p->parent())
    v = p->localPosition() + p->localRotation() * Vector3::Scale(p->localScale(), v);
  return v;
}
Quaternion ChainRotation(const Transform& t) {
  // Parents multiply on the left, since quaternion products depend on order.
  Quaternion q = t.localRotation();
  for (const Transform* p = t.parent(); p; p = p->parent()) q = p->localRotation() * q;
  return q;
}
Vector3 ChainScale(const Transform& t) {
  Vector3 s = t.localScale();
  for (const Transform* p = t.parent(); p; p = p->parent()) s = Vector3::Scale(s, p->localScale());
  return s;
}

TEST(TransformCache, KeptWorldValuesFollowEveryChangeOfTheObjectAnAncestorOrTheParent) {
  test::TestEngine e;
  GameObject& r = e->CreateObject("r");
  GameObject& a = r.CreateChild("a");
  GameObject& b = a.CreateChild("b");
  GameObject& c = b.CreateChild("c");
  GameObject& d = a.CreateChild("d");
  GameObject& s = e->CreateObject("s");
  const std::vector<GameObject*> all{&r, &a, &b, &c, &d, &s};
  // The turned and unevenly scaled a sits above moved objects, so a missed drop there gives
  // visibly different positions below it.
  r.transform().SetLocalPosition({1, 2, 3});
  a.transform().SetLocalRotation(Quaternion::Euler(10, 70, -5));
  a.transform().SetLocalScale({2, 1.5f, 0.5f});
  b.transform().SetLocalPosition({0.3f, -1, 4});
  c.transform().SetLocalPosition({-2, 0.25f, 1});
  c.transform().SetLocalRotation(Quaternion::Euler(0, -30, 15));
  d.transform().SetLocalPosition({5, 5, -5});
  s.transform().SetLocalPosition({-7, 0, 9});
  s.transform().SetLocalRotation(Quaternion::Euler(0, 180, 0));

  struct Step {
    std::string what;
    std::function<void()> change;
    std::vector<GameObject*> read;  // what is read (and kept) before the next step
    bool movesDeepest;              // c's chain changed: its placement stamp must move
  };
  // The order matters. After a turns, only c is read, so b holds no current position or rotation
  // when r turns next; that drop must still pass through b to reach c. Later steps move b to the
  // other root and back, then change s, which must no longer affect c.
  const std::vector<Step> steps{
      {"everything read", [] {}, all, false},
      {"the root moves", [&] { r.transform().SetLocalPosition({4, -1, 0}); }, all, true},
      {"a middle object turns; only the deepest is read",
       [&] { a.transform().SetLocalRotation(Quaternion::Euler(0, 20, 40)); }, {&c}, true},
      {"the root turns while the deepest alone is kept", [&] { r.transform().Rotate({0, 45, 0}); }, {&c, &d}, true},
      {"a middle object scales", [&] { a.transform().SetLocalScale({1, 3, 1}); }, all, true},
      {"the deepest moves in world space", [&] { c.transform().SetPosition({1, 1, 1}); }, all, true},
      {"a branch moves under the other root, its local values kept",
       [&] { b.transform().SetParent(&s.transform(), false); }, {&c}, true},
      {"the other root moves", [&] { s.transform().SetLocalPosition({0, 3, 0}); }, all, true},
      {"the branch comes back, its world place kept", [&] { b.transform().SetParent(&a.transform(), true); }, all,
       true},
      {"the old parent of the branch scales", [&] { s.transform().SetLocalScale({2, 2, 2}); }, all, false},
      {"a sibling branch looks somewhere", [&] { d.transform().LookAt({9, 9, 9}); }, all, false},
      {"a middle object takes angles", [&] { a.transform().SetLocalEulerAngles({5, 6, 7}); }, {&b}, true},
      {"the deepest becomes a root", [&] { c.transform().SetParent(nullptr); }, all, true},
      {"its old root moves", [&] { r.transform().SetLocalPosition({0, 0, 0}); }, all, false},
  };
  for (const Step& step : steps) {
    // Reading the stamp also keeps it. Without this read a change would have nothing to drop, and
    // the comparison below would have no starting number.
    const std::uint64_t before = c.transform().placementStamp();
    step.change();
    for (GameObject* g : step.read) {
      const Transform& t = g->transform();
      // No tolerance is given, because both sides apply the same operations in the same order.
      EXPECT_EQ(t.position(), ChainPosition(t)) << step.what << ": " << g->name();
      EXPECT_EQ(t.rotation(), ChainRotation(t)) << step.what << ": " << g->name();
      EXPECT_EQ(t.lossyScale(), ChainScale(t)) << step.what << ": " << g->name();
    }
    // Checked both ways: a change outside c's chain, such as d turning, must leave the stamp
    // alone.
    EXPECT_EQ(c.transform().placementStamp() != before, step.movesDeepest) << step.what;
  }
  // The last step read all objects, so these reads come from kept values, which must match as
  // well.
  for (GameObject* g : all) {
    const Transform& t = g->transform();
    EXPECT_EQ(t.position(), ChainPosition(t)) << g->name();
    EXPECT_EQ(t.rotation(), ChainRotation(t)) << g->name();
    EXPECT_EQ(t.lossyScale(), ChainScale(t)) << g->name();
  }
}

}  // namespace
